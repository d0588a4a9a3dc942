/*
 * Checks that custom fields keep their positions when a field before or between them has been
 * deleted: in the company file, in a stored template, on the printed invoice and in the
 * customization window. The fixture's constructor opens a company with such gaps and then stores a
 * template under kMine that uses both free and used positions, and the tests read that template
 * back. The last test stands outside the fixture because it needs no company to be open.
 */
#include "core/fields/old_record.h"
#include "forms/sales/sales_custom_fields.h"
#include "host/company/company_file.h"
#include "host/company/custom_fields.h"
#include "host/company/names.h"
#include "support/customize_fixture.h"
#include "support/form_printing.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The second item field and the first customer field have been deleted; the fields after them kept their places.
constexpr char kFieldsWithGaps[] = R"(
    "customFields": {"items": ["Colour", null, "Grade"], "customers": [null, "Route"]},
    "customers": [{"name": "Birch Cafe", "address": ["4 Quay Street"], "fields": {"Route": "North"}}],
    "items": [{"name": "Shelf", "type": "inventory", "fields": {"Colour": "Red", "Grade": "Prime"}}])";

class CustomFieldGaps : public CustomizeFixture
{
protected:
    CustomFieldGaps()
    {
        UsePreferences("{}", kFieldsWithGaps);
        const StylePtr style = NewTemplate();
        // CUSTFLD2 and CUSTFLDBOX1 belong to the free positions. They are switched on all the
        // same, so that reading the template has something to drop.
        for (const STYLE_FIELDS id : {CUSTFLD1, CUSTFLD2, CUSTFLD3, CUSTFLDBOX1, CUSTFLDBOX2}) {
            Field(*style, id).SetIsOnScreen(true);
            Field(*style, id).SetIsPrinted(true);
        }
        style->m_SetOrderAndWidthDefaults();
        StoreTemplate(*style, kMine);
    }
};

TEST_F(CustomFieldGaps, AFreePositionBetweenUsedOnesIsKeptInTheCompanyFile)
{
    // Reopening makes the table come from the file instead of from what the constructor left in
    // memory.
    TheCompany().Reopen();
    const CustomFieldTable table = CCustomFieldDefs::GetTable();
    // A used position holds its own index and a free one -1. Items at 0 and 2 therefore give 0,
    // -1, 2, and -1 again for the position that was never defined.
    EXPECT_THAT(std::vector(table[0].begin(), table[0].begin() + 4), ElementsAre(0, -1, 2, -1));
    EXPECT_THAT(std::vector(table[1].begin(), table[1].begin() + 3), ElementsAre(-1, 1, -1));
    // An item's index may carry the dictionary offset and comes back without it.
    EXPECT_EQ(CCustomFieldDefs::CustomDictIndexInUse(2 + kItemDictionaryOffset), 2);
    EXPECT_EQ(CCustomFieldDefs::CustomDictIndexInUse(kNoCustomField, CustomFieldRow::Customer), kNoCustomField);
    EXPECT_EQ(CCustomFieldDefs::GetNameCustomDictLabel(1), "Route");

    // Deleting the last one in place leaves nothing free behind it.
    auto items = CCustomFieldDefs::GetDefinitions(CustomFieldRow::Item);
    // Position 1 is free already, so clearing position 2 leaves two free positions at the end.
    // Both go, and "Colour" remains alone.
    items.at(2) = {};
    ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(CustomFieldRow::Item, items));
    TheCompany().Reopen();
    EXPECT_THAT(CCustomFieldDefs::GetDefinitions(CustomFieldRow::Item),
                ElementsAre(testing::Field(&CustomFieldDefinition::label, "Colour")));
}

TEST_F(CustomFieldGaps, ATemplateDropsOnlyTheFieldsOfFreePositionsAndPrintsTheOthers)
{
    const LogRecorder log;
    const StylePtr read = ReadTemplate(kMine);
    // One line is logged for the whole template, although two fields are dropped from it.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("custom fields that are not available")));
    EXPECT_FALSE(read->m_FieldInUse(CUSTFLD2) || read->m_FieldInUse(CUSTFLDBOX1));
    EXPECT_TRUE(read->m_FieldInUse(CUSTFLD1) && read->m_FieldInUse(CUSTFLD3) && read->m_FieldInUse(CUSTFLDBOX2));
    // The index counts positions from 0 with the gaps included: item 2 is CUSTFLD3 and customer 1
    // is CUSTFLDBOX2.
    EXPECT_TRUE(read->m_CustomFieldInUse(GetItemListPtr(), 2, CustomFieldRow::Item));
    EXPECT_TRUE(read->m_CustomFieldInUse(GetNameListPtr(), 1, CustomFieldRow::Customer));

    const PrintedPage page = PrintInvoice();
    EXPECT_THAT(page.LineOf("Oak"), AllOf(HasSubstr("Red"), HasSubstr("Prime")));
    EXPECT_TRUE(page.Contains("North"));
}

TEST_F(CustomFieldGaps, TheWindowsHideTheRowsOfFreePositions)
{
    InAdditional([](ScriptedForm& window) {
        // Checked before a tab is selected, so the window has to open on the tab with the box
        // rows.
        EXPECT_FALSE(window.IsVisible(RowOf(CUSTFLDBOX1).print));
        EXPECT_TRUE(window.IsVisible(RowOf(CUSTFLDBOX2).print));
        EXPECT_EQ(window.Text(RowOf(CUSTFLDBOX2).label), "Route");
        window.SelectTab(FieldTab::kColumns);
        EXPECT_EQ(window.Text(RowOf(CUSTFLD1).label), "Colour");
        EXPECT_FALSE(window.IsVisible(RowOf(CUSTFLD2).print));
        EXPECT_EQ(window.Text(RowOf(CUSTFLD3).label), "Grade");
        // A position that was never defined is hidden just like a deleted one.
        EXPECT_FALSE(window.IsVisible(RowOf(CUSTFLD4).print));
        window.Click(FormButton::kCancel);
    });
}

TEST(OldCustomFields, StayAsTheyAreWhileNoCompanyHasListsToLookIn)
{
    // A company left open by an earlier test would give the fields lists to look in and make the
    // checks below meaningless.
    ASSERT_FALSE(VTCompanyFile::Current());
    const LogRecorder log;
    FormCustomBoxField box(0, CustomFieldRow::Customer);
    FormCustomColumnField column(0);
    for (FormField* field : std::initializer_list<FormField*>{&box, &column}) {
        field->SetScreenTitle("Kept");
        field->SetIsOnScreen(true);
    }
    column.SetOrder(4);

    // An empty record: if it were applied, the title, the screen setting and the order given above
    // would be lost.
    const CustomStyleTag54 old{};
    box.GetEdlistData54(old);
    column.GetEdlistData54(old);
    EXPECT_EQ(box.GetScreenTitle(), "Kept");
    EXPECT_TRUE(box.GetIsOnScreen());
    EXPECT_EQ(column.GetScreenTitle(), "Kept");
    EXPECT_EQ(column.GetOrder(), 4);
    // The box looks in the name list and the column in the item list, and each missing list is
    // logged.
    EXPECT_THAT(log.lines, AllOf(Contains(HasSubstr("EdListTypeToList(EL_NAME)->hView")),
                                 Contains(HasSubstr("EdListTypeToList(EL_ITEM)->hView"))));
}

} // namespace
