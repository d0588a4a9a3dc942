/*
 * Checks that the settings of custom fields in a stored template follow the definitions of items
 * and customers when those are moved, deleted or renamed. The fixture defines three fields for
 * both rows, lays out a template and stores it under one name. Redefine replaces the definitions
 * of one row, has the template fixed against the earlier table and reads it back, so a test sees
 * what was stored. Other tests change the definitions or damage the record directly, to see how
 * reading, renaming and lookups cope.
 */
#include "host/company/records.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr char kName[] = "Custom";
// The number stays with a definition when it moves to another position, so {kFinish, kGrade,
// kColor} is a swap and not three renames.
const CustomFieldDefinition kColor{0, "Colour"};
const CustomFieldDefinition kGrade{1, "Grade"};
const CustomFieldDefinition kFinish{2, "Finish"};

/// Customers and items have three custom fields each: the first is on screen, the second unused, the third printed.
class CustomFields : public StyleFixture
{
protected:
    CustomFields()
    {
        // The definitions must be in place before the template is used, because reading switches
        // off custom fields that have none.
        for (const CustomFieldRow row : {CustomFieldRow::Item, CustomFieldRow::Customer})
            CCustomFieldDefs::SetDefinitions(row, {kColor, kGrade, kFinish});
        style = NewTemplate();
        for (const STYLE_FIELDS id : {CUSTFLDBOX1, CUSTFLD1})
            Field(*style, id).SetIsOnScreen(true);
        // The title differs from the definition's own "Finish", so a test can tell settings that
        // moved along from a title taken afresh from the definition.
        for (const STYLE_FIELDS id : {CUSTFLDBOX3, CUSTFLD3}) {
            Field(*style, id).SetIsPrinted(true);
            Field(*style, id).SetScreenTitle("Our finish");
        }
        // Order and widths are settled after the fields are switched on and before the store, so
        // that the stored template holds the finished layout.
        style->m_SetOrderAndWidthDefaults();
        style->SetAttributesDefaults(true);
        MarkAsDesigned(*style);
        StoreTemplate(*style, kName);
    }

    /// Changes the definitions as the host does, and gives the stored template afterwards.
    StylePtr Redefine(CustomFieldRow row, const std::vector<CustomFieldDefinition>& definitions)
    {
        // A copy taken before the change: the fix needs the earlier table to find out which
        // position each definition came from.
        const CustomFieldTable before = CCustomFieldDefs::GetTable();
        CCustomFieldDefs::SetDefinitions(row, definitions);
        style->FixCustomFieldsOnForm(row == CustomFieldRow::Item ? GetItemListPtr() : GetNameListPtr(), before, kName,
                                     row);
        // Read from storage, so the result shows what was written and not what the style object
        // holds in memory.
        return ReadTemplate(kName);
    }

    MessageRecorder messages;
    StylePtr style;
};

// The pairs are the ends of unbroken runs of ids. Customer positions 0 to 6 are 12 to 18, 7 to 11
// are 104 to 108 and 12 to 14 are 123 to 125; item positions 0 to 4 are 23 to 27 and 5 to 14 are
// 109 to 118.
TEST(CustomFieldIds, MapBothWays)
{
    for (const auto& [position, id] : {std::pair{0, 12}, {6, 18}, {7, 104}, {11, 108}, {12, 123}, {14, 125}}) {
        EXPECT_EQ(CFormStyle::GetNameCustomFieldID(position), id);
        EXPECT_EQ(CFormStyle::GetNameCustomFieldOffset(static_cast<STYLE_FIELDS>(id)), position);
    }
    for (const auto& [position, id] : {std::pair{0, 23}, {4, 27}, {5, 109}, {14, 118}}) {
        EXPECT_EQ(CFormStyle::GetItemCustomFieldID(position), id);
        EXPECT_EQ(CFormStyle::GetItemCustomFieldOffset(static_cast<STYLE_FIELDS>(id)), position);
    }
    EXPECT_FALSE(CFormStyle::IsNameCustomField(OTHER1) || CFormStyle::IsItemCustomField(CLASS));
}

TEST_F(CustomFields, SettingsFollowDefinitionsThatAreSwapped)
{
    // Finish moves from position 2 to 0 and Colour from 0 to 2, so the first box must now be
    // printed and off screen, the third the reverse.
    const StylePtr stored = Redefine(CustomFieldRow::Customer, {kFinish, kGrade, kColor});
    EXPECT_EQ(Field(*stored, CUSTFLDBOX1).GetScreenTitle(), "Our finish");
    EXPECT_TRUE(stored->IsFieldPrinted(CUSTFLDBOX1) && !Field(*stored, CUSTFLDBOX1).GetIsOnScreen());
    EXPECT_TRUE(Field(*stored, CUSTFLDBOX3).GetIsOnScreen() && !stored->IsFieldPrinted(CUSTFLDBOX3));
    // Just the customers were redefined, so the item column keeps its title.
    EXPECT_EQ(Field(*stored, CUSTFLD1).GetScreenTitle(), "Colour");

    // Being on screen is enough to count as in use; Colour is not printed.
    EXPECT_TRUE(style->m_CustomFieldInUse(GetNameListPtr(), kColor.dictIndex, CustomFieldRow::Customer));
    EXPECT_FALSE(style->m_CustomFieldInUse(GetNameListPtr(), kGrade.dictIndex, CustomFieldRow::Customer));
}

TEST_F(CustomFields, TheLastDefinitionKeepsItsSettingsAndItsPlaceWhenAnEarlierOneIsDeleted)
{
    // Taken before the definitions change, as Finish will move from CUSTFLD3 to CUSTFLD2.
    const D_RECT place = Field(*style, CUSTFLD3).GetDataRes(0).GetRect();
    const StylePtr stored = Redefine(CustomFieldRow::Item, {kGrade, kFinish});
    // Colour's screen setting goes with its definition, and Grade, now first, was unused, so
    // CUSTFLD1 is not among the columns.
    EXPECT_THAT(ColumnOrder(*stored), ElementsAre(ITEM, DESC, CUSTFLD2, QTY, RATE, AMOUNT));
    EXPECT_TRUE(stored->IsFieldPrinted(CUSTFLD2));
    EXPECT_EQ(Field(*stored, CUSTFLD2).GetScreenTitle(), "Our finish");
    EXPECT_NEAR(Field(*stored, CUSTFLD2).GetDataRes(0).GetRect().left, place.left, 5);
    EXPECT_NEAR(Field(*stored, CUSTFLD2).GetDataRes(0).GetRect().right, place.right, 5);
}

TEST_F(CustomFields, ADefinitionDeletedInPlaceLeavesTheSettingsOfTheOnesAfterIt)
{
    for (const CustomFieldRow row : {CustomFieldRow::Item, CustomFieldRow::Customer}) {
        // The empty definition holds position 1 open, so Finish stays at position 2 and its
        // settings must not move.
        const StylePtr stored = Redefine(row, {kColor, {}, kFinish});
        const bool items = row == CustomFieldRow::Item;
        const FormField& finish = Field(*stored, items ? CUSTFLD3 : CUSTFLDBOX3);
        EXPECT_TRUE(finish.GetIsPrinted()) << items;
        EXPECT_EQ(finish.GetScreenTitle(), "Our finish") << items;
        EXPECT_TRUE(Field(*stored, items ? CUSTFLD1 : CUSTFLDBOX1).GetIsOnScreen()) << items;
        EXPECT_FALSE(stored->m_FieldInUse(items ? CUSTFLD2 : CUSTFLDBOX2)) << items;
    }
    EXPECT_THAT(ColumnOrder(*ReadTemplate(kName)), ElementsAre(ITEM, DESC, CUSTFLD1, CUSTFLD3, QTY, RATE, AMOUNT));
}

TEST_F(CustomFields, PrintedColumnsKeepTheirPlacesInADesignedTableWhenTheirDefinitionsAreSwapped)
{
    StyleEditTag edit;
    // Grade is printed too, so that two printed columns change places. The template is stored
    // again because the fixture stored it without this column.
    Field(*style, CUSTFLD2).SetIsPrinted(true);
    style->m_OrderAndWidthAdjust(nullptr, edit, Column(*style, CUSTFLD2), false);
    StoreTemplate(*style, kName);
    const D_RECT finish = Field(*style, CUSTFLD3).GetDataRes(0).GetRect();

    const StylePtr stored = Redefine(CustomFieldRow::Item, {kColor, kFinish, kGrade});
    // Finish is now CUSTFLD2 and must stand where it stood as CUSTFLD3, not where Grade was.
    EXPECT_NEAR(Field(*stored, CUSTFLD2).GetDataRes(0).GetRect().left, finish.left, 5);
}

TEST_F(CustomFields, ReadingSwitchesOffFieldsWithoutADefinitionAndClosesTheTable)
{
    // The definitions are cut without fixing the template, so the stored record still uses fields
    // that have none.
    for (const CustomFieldRow row : {CustomFieldRow::Item, CustomFieldRow::Customer})
        CCustomFieldDefs::SetDefinitions(row, {kColor});
    const LogRecorder log;
    const StylePtr read = ReadTemplate(kName);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("custom fields that are not available")));
    EXPECT_FALSE(read->m_FieldInUse(CUSTFLDBOX3) || read->m_FieldInUse(CUSTFLD3));
    EXPECT_TRUE(read->m_FieldInUse(CUSTFLDBOX1));
    // DESC and QTY touch, so the printed column that was switched off left no gap between them.
    EXPECT_EQ(Field(*read, DESC).GetDataRes(0).GetRect().right, Field(*read, QTY).GetDataRes(0).GetRect().left);
}

TEST_F(CustomFields, ARenameIsStoredUnlessTheTitleIsTheSameOrTheTemplateInUse)
{
    const auto rename = [&](std::string_view label) {
        return style->m_CustomFieldChangeLabel(GetItemListPtr(), kGrade.dictIndex, CustomFieldRow::Item, kName, label);
    };
    // "GRADE" differs from the present title "Grade" in case alone and counts as the same, so
    // nothing is stored.
    EXPECT_FALSE(rename("GRADE"));
    EXPECT_TRUE(rename("Quality"));
    OtherUser other;
    // The other user's lock makes the next rename fail, and "Quality" must remain in storage.
    other.LockTemplate(kName);
    EXPECT_FALSE(rename("Class"));
    EXPECT_EQ(Field(*ReadTemplate(kName), CUSTFLD2).GetScreenTitle(), "Quality");
}

TEST_F(CustomFields, ATemplateThatCannotBeReadIsNotOverwritten)
{
    // Three bytes written over the record behind the style's back, which cannot be read as a
    // template.
    const Bytes damaged(3, std::byte{1});
    DBRecord(DBRecordType::Template, style->GetSpecifiedStyle()->GetStyleRecNum()).Write(damaged);

    EXPECT_FALSE(
        style->m_CustomFieldChangeLabel(GetItemListPtr(), kGrade.dictIndex, CustomFieldRow::Item, kName, "New"));
    EXPECT_THROW(Redefine(CustomFieldRow::Item, {kFinish}), std::runtime_error);
    // One message for the rename and one for the redefinition.
    EXPECT_THAT(messages.ids, ElementsAre(387, 387));
    EXPECT_EQ(StoredRecord(kName), damaged);
}

TEST_F(CustomFields, ATemplateThatCannotBeReadAnswersFromWhatItHolds)
{
    DBRecord(DBRecordType::Template, style->GetSpecifiedStyle()->GetStyleRecNum()).Write(Bytes(3, std::byte{1}));

    // The style object in memory still has the fixture's settings: Colour on screen, Grade unused,
    // Finish third. The answers come from there, with one message for each of the three questions.
    EXPECT_TRUE(style->m_CustomFieldInUse(GetNameListPtr(), kColor.dictIndex, CustomFieldRow::Customer));
    EXPECT_FALSE(style->m_CustomFieldInUse(GetItemListPtr(), kGrade.dictIndex, CustomFieldRow::Item));
    EXPECT_EQ(style->m_FindCustomFieldDirect(GetItemListPtr(), 2, kName, true), CUSTFLD3);
    EXPECT_THAT(messages.ids, ElementsAre(387, 387, 387));
}

} // namespace
