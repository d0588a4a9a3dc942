/*
 * Drives ValidateOverlapFlds, which asks the user about overlapping fields and, when told to
 * twice, puts the default layout back. Place sets up a conflict by printing, moving and locking a
 * field, Validate takes the edit data from the template and runs the check, and the recorder both
 * supplies the user's answers and keeps the ids of the questions. A true result means that the
 * layout was repaired.
 */
#include "host/company/preferences.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr int kOverlapMessage = 15069;
constexpr int kUseDefaultLayout = 3;

class OverlapCheck : public StyleFixture
{
protected:
    bool Validate()
    {
        StyleEditTag edit;
        style->GetStyleData(edit);
        return style->ValidateOverlapFlds(edit);
    }

    void Place(STYLE_FIELDS id, const D_RECT& rect)
    {
        Field(*style, id).SetIsPrinted(true);
        Field(*style, id).ChangeEntry(EntrySide::Data, 0, [&](CPrintResInfo& entry) { entry.SetRect(rect); });
        Field(*style, id).SetLockedState(true);
    }

    D_RECT RectOf(STYLE_FIELDS id) const { return Field(*style, id).GetDataRes(0).GetRect(); }

    MessageRecorder messages;
    StylePtr style = NewTemplate();
};

TEST_F(OverlapCheck, NoFieldOfTheDefaultLayoutOverlapsAnother)
{
    for (const int taxModel : {0, 1, 2}) {
        ChangePreferences([&](Preferences& preferences) {
            preferences.salesTax = taxModel > 0;
            preferences.extendedTax = taxModel > 1;
        });
        // The template is built again after the preferences change, so that its default layout is
        // the one for this tax model.
        style = NewTemplate();
        for (FormField* field : style->GetFieldManager().GetFields()) {
            if (!field->GetIsPrinted())
                continue;
            // Locking one field at a time ties a question to that field, and emptying the recorded
            // ids below keeps it from being blamed on the next one.
            field->SetLockedState(true);
            Validate();
            field->SetLockedState(false);
            EXPECT_THAT(std::exchange(messages.ids, {}), IsEmpty())
                << "field " << field->GetID() << ", tax " << taxModel;
        }
    }
}

TEST_F(OverlapCheck, NothingChangesUnlessTheUserAgreesTwice)
{
    Place(DATE, RectOf(BILLTO));
    // With no answer queued the check stops after the overlap question. Choosing the default
    // layout brings a second question, with id 0, and answering that with 0 still leaves
    // everything in place, hence three ids in all.
    for (const std::deque<int>& answers : {std::deque<int>{}, {kUseDefaultLayout, 0}}) {
        messages.answers = answers;
        EXPECT_FALSE(Validate());
        EXPECT_EQ(RectOf(DATE), RectOf(BILLTO));
    }
    EXPECT_THAT(messages.ids, ElementsAre(kOverlapMessage, kOverlapMessage, 0));
}

TEST_F(OverlapCheck, TouchingFieldsAndEntryLevelFormsAreNotQuestioned)
{
    const D_RECT billTo = RectOf(BILLTO);
    // Rounds down to a multiple of 360 and goes to the last unit before the next one. A left edge
    // of 1000 would give 720 + 359 = 1079, an overlap of 79 units that must still count as
    // touching.
    const std::int32_t sameHundredth = billTo.left / 360 * 360 + 359;
    Place(DATE, {0, billTo.top, sameHundredth, billTo.bottom});
    EXPECT_FALSE(Validate());

    Place(DATE, billTo);
    style->InitializeFieldVisibility();
    EXPECT_FALSE(Validate());
    EXPECT_THAT(messages.ids, IsEmpty());
}

TEST_F(OverlapCheck, TheRepairRestoresTheDefaultLayoutAndKeepsTheSizeOfTheLogo)
{
    const D_RECT date = RectOf(DATE);
    Place(DATE, RectOf(BILLTO));
    // This size, 30000 by 6000, has to outlive the repair, whereas DATE must return to the
    // rectangle saved before it was moved.
    Place(LOGO, {100000, 100000, 130000, 106000});
    dynamic_cast<FormTextField&>(Field(*style, TEXT)).AddTextField({}, "Added");
    style->SetHasBeenToLayoutEditor(true);

    messages.answers = {kUseDefaultLayout, 1};
    ASSERT_TRUE(Validate());
    EXPECT_EQ(RectOf(DATE), date);
    EXPECT_EQ(RectOf(LOGO).Width(), 30000);
    EXPECT_EQ(RectOf(LOGO).Height(), 6000);
    EXPECT_FALSE(style->IsFieldPrinted(TEXT));
    EXPECT_FALSE(style->GetHasBeenToLayoutEditor() || Field(*style, DATE).GetLockedState());
    EXPECT_TRUE(FontCountsMatchEntries(*style));
}

} // namespace
