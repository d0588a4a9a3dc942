#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, AFixedSizeNameIsCutAtACharacterBoundary)
{
    char name[5];
    CopyToBuffer(name, "abc€");
    EXPECT_EQ(TextOfBuffer(name), "abc");
    CopyToBuffer(name, "a€z");
    EXPECT_EQ(TextOfBuffer(name), "a€");
}

TEST(Text, ALoadedPatternTakesItsValuesAsPlainText)
{
    EXPECT_EQ(Util::Substitute("%s: %2.2ld%% of %s%n %s", {"%s", "7", "all"}), "%s: 7% of all%n ");
    EXPECT_EQ(Util::Substitute("100%", {"x"}), "100%");
}

TEST(Text, AFormattedTextHoldsEveryValueHoweverLong)
{
    const std::string name(300, 'x');
    EXPECT_EQ(Util::Format("%s-%d-%s", name.c_str(), 42, "end"), name + "-42-end");
    EXPECT_EQ(Util::Format("plain"), "plain");
}

TEST(Text, CaseIsChangedAndIgnoredBeyondAscii)
{
    EXPECT_EQ(Util::MakeMixedcase("P.O. NO / VENDOR'S GRÖSSE"), "P.O. No / Vendor's Grösse");
    EXPECT_EQ(Util::CompareStrings("École", "éCOLE"), 0);
    EXPECT_LT(Util::CompareStrings("apple", "Banana"), 0);
    EXPECT_NE(Util::CompareStrings("a", "A", Util::Case::Exact), 0);
}

} // namespace
