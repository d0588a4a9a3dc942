#include "support/customize_fixture.h"

#include <gmock/gmock.h>

namespace {

using Escape = CustomizeFixture;
using FormButton::kCancel;

// Esc is the windows' Cancel button: the change is dropped, without a question, as Cancel drops it.
TEST_F(Escape, EscInEitherCustomizationWindowDropsTheChangeAsCancelDoes)
{
    const Bytes before = StoredRecord(kMine);
    const Script changeAndEscape[] = {
        [](ScriptedForm& window) {
            window.Click(CompanyControl::kFax);
            window.PressKey(FormKey::Escape);
        },
        [](ScriptedForm& window) {
            window.Type(RowOf(TERMS).title, "Payable");
            window.PressKey(FormKey::Escape);
        },
    };
    EXPECT_EQ(InBasic(changeAndEscape[0]), kCancel);
    EXPECT_EQ(InAdditional(changeAndEscape[1]), kCancel);
    EXPECT_EQ(StoredRecord(kMine), before);
    EXPECT_THAT(m_User.Messages(), testing::IsEmpty());
}

} // namespace
