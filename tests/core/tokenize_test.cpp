/*
 * Checks that leading, trailing and adjacent delimiters add no token, down to a text made of
 * nothing else.
 */
#include "core/tokenize.h"

#include <gmock/gmock.h>

TEST(TokenizeString, SplitsAtAnyDelimiterAndGivesNoEmptyToken)
{
    EXPECT_THAT(TokenizeString(",,a b,;c", ",;"), testing::ElementsAre("a b", "c"));
    EXPECT_THAT(TokenizeString(",;,", ",;"), testing::IsEmpty());
}
