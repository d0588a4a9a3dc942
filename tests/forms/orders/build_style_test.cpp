/*
 * Tests the template for assembly builds: the order of its fields, what it prints, how its columns
 * are numbered and how it follows changes to custom fields. Each test starts from a small company
 * with two builds and the default template read from it. Printing goes through Print, which checks
 * the layout as well. The tests of custom fields store a prepared template first, change the
 * definitions and read it again, since the stored template is what a change has to reach.
 */
#include "forms/orders/build_style.h"

#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "support/form_printing.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// Build 701 fills in bin, serial number and memo, while 702 leaves them out and builds nothing.
// The glue has a description but no item or quantity.
constexpr char kBuilds[] = R"(
    "preferences": {"sites": true, "bins": true, "lotNumbers": true},
    "customFields": {"items": ["Timber", "Grade", "Finish"], "customers": ["Contact"]},
    "sites": [{"name": "Workshop", "bins": ["B4"]}],
    "items": [{"name": "Shelf", "type": "inventory", "description": "Plank", "fields": {"Finish": "Raw"}},
              {"name": "Bookcase", "type": "assembly", "description": "Five shelves", "fields": {"Finish": "Oiled"}}],
    "transactions": [
      {"kind": "build", "number": "701", "date": "2026-03-19", "item": "Bookcase", "quantity": "4", "site": "Workshop",
       "bin": "B4", "serialNumber": "L-26", "memo": "For the showroom",
       "lines": [{"item": "Shelf", "quantity": "42"}, {"description": "Glue"}]},
      {"kind": "build", "number": "702", "date": "2026-03-19", "item": "Bookcase", "quantity": "0", "site": "Workshop",
       "lines": [{"item": "Shelf", "quantity": "8"}]}])";

class Build : public CompanyFixture
{
protected:
    // The company has to be in use before its template can be read.
    Build()
    {
        UseCompany(SmallCompanyData(kBuilds), Templates::Defaults);
        m_Style = Stored();
    }

    static StylePtr Stored() { return ReadDefaultTemplate(CustomFormType::BuildAssembly); }

    // Each print is checked for layout problems too, so a test fails on them even if its own text
    // is right. The page is returned as a copy because the pages end with this function.
    PrintedPage Print(std::string_view number = "701")
    {
        const PrintedPages pages = PrintToPages(*m_Style, *OpenTransaction(TViewType::BuildAssembly, number));
        EXPECT_THAT(LayoutProblems(pages), IsEmpty());
        return pages.at(0);
    }

    StylePtr m_Style;
    MessageRecorder m_Messages;
};

TEST_F(Build, HasItsFieldsInTheStoredOrder)
{
    const std::vector<int> ids = FieldIds(*m_Style);
    EXPECT_THAT(ids,
                ElementsAreArray({0,   1,   12,  13,  14,  15,  16,  17,  18,  104, 105, 106, 107, 108, 123, 124,
                                  125, 36,  121, 2,   128, 134, 131, 21,  22,  120, 23,  24,  25,  26,  27,  109,
                                  110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 103, 127, 133, 30,  130, 32,
                                  51,  52,  53,  54,  55,  70,  71,  41,  122, 102, 40,  63,  65,  66,  64,  145}));
    // The company defines three custom fields for items, so the third box has a field behind it
    // and the fourth has none.
    EXPECT_TRUE(Field(*m_Style, CUSTFLDBOX3).CanBeAddedByUser());
    EXPECT_FALSE(Field(*m_Style, CUSTFLDBOX4).CanBeAddedByUser());
}

TEST_F(Build, TrackingFieldsAreOnScreenAsThePreferencesSay)
{
    // The expiration date depends on both preferences: with serial numbers off it stays hidden,
    // even if dates are wanted.
    for (const auto& [onBuilds, expiring] : {std::pair{true, true}, {true, false}, {false, true}}) {
        Preferences wanted;
        wanted.serialNumbersOnBuilds = onBuilds;
        wanted.expirationDatesOnBuilds = expiring;
        ChangePreferences([&wanted](Preferences& preferences) {
            preferences.serialNumbersOnBuilds = wanted.serialNumbersOnBuilds;
            preferences.expirationDatesOnBuilds = wanted.expirationDatesOnBuilds;
        });
        // Made after the preferences change, because the one read in the constructor was set up
        // under the earlier ones.
        BuildStyle style;
        EXPECT_EQ(Field(style, ASSEMBLYSERIALLOTNUMBER).GetIsOnScreen(), onBuilds);
        EXPECT_EQ(Field(style, SERIALLOTNUMBER).GetIsOnScreen(), onBuilds);
        EXPECT_EQ(Field(style, ASSEMBLYEXPIRATIONDATE).GetIsOnScreen(), onBuilds && expiring);
    }
}

TEST_F(Build, PrintsTheAssemblyAndWhatOneAndAllNeed)
{
    PrintFields(*m_Style, {MEMO, SIGNATURE, CUSTFLDBOX3, ASSEMBLYSERIALLOTNUMBER});
    const PrintedPage page = Print();
    EXPECT_EQ(page.LineOf("Bookcase"), "Bookcase Workshop");
    EXPECT_EQ(page.LineOf("Five"), "Five shelves Bin: B4");
    EXPECT_EQ(page.LineOf("Oiled"), "4 L-26 Oiled");
    // The build of 4 uses 42 shelves, so one bookcase needs 42 / 4 = 10.5, printed ahead of the
    // total.
    EXPECT_EQ(page.LineOf("Plank"), "Shelf Plank Inventory Part 10.5 42");
    EXPECT_EQ(page.LineOf("Glue"), "Glue");
    EXPECT_THAT(page.Text(), AllOf(HasSubstr("For the showroom"), HasSubstr(std::string(37, '_')),
                                   Not(HasSubstr("Assembly Bin")), Not(HasSubstr("Expir"))));

    const PrintedPage nothingBuilt = Print("702");
    // With a quantity of 0 there is no amount for one bookcase, so only the total of 8 is printed.
    EXPECT_EQ(nothingBuilt.LineOf("Plank"), "Shelf Plank Inventory Part 8");
    // A build without a bin still has the bin's line below its site, with the bin's title alone.
    EXPECT_EQ(nothingBuilt.LineOf("Bin:"), "Five shelves Bin:");
}

TEST_F(Build, TheBinKeepsItsPlaceThroughAPrintAndPrintsAloneWithoutTheSite)
{
    MarkAsDesigned(*m_Style);
    const FormField& bin = Field(*m_Style, ASSEMBLYRSB);
    // A copy taken before the print, while bin refers to the field itself and shows any change
    // that printing leaves behind.
    const D_RECT place = bin.GetDataRes(0).GetRect();
    Print();
    EXPECT_TRUE(bin.GetIsPrinted() && bin.GetLockedState());
    EXPECT_EQ(bin.GetDataRes(0).GetRect(), place);

    // Without the site the bin prints under its own title, and its value moves up to the line of
    // the assembly.
    Field(*m_Style, ASSEMBLYSITE).SetIsPrinted(false);
    const PrintedPage page = Print();
    EXPECT_TRUE(page.Contains("Assembly Bin"));
    EXPECT_EQ(page.LineOf("Bookcase"), "Bookcase B4");
}

TEST_F(Build, TheUnitGoesAheadOfTheNeededQuantity)
{
    StyleEditTag edit;
    m_Style->m_CollapseOrders(edit);
    m_Style->SetUnitsVisible(true, false);
    const std::vector<STYLE_FIELDS> order = ColumnOrder(*m_Style);
    EXPECT_THAT(order, Contains(UOM));
    // The unit is among the columns and the needed quantity is last, so the unit must come before
    // it.
    EXPECT_EQ(order.back(), QTY);
}

TEST_F(Build, RenumberingPutsTheNeededQuantityLastAndLeavesUnusedColumnsAlone)
{
    // Every column starts out unused with order 9, so a column that is renumbered by mistake will
    // show.
    for (FormColumnField* column : m_Style->GetFieldManager().GetColumns()) {
        column->SetIsOnScreen(false);
        column->SetIsPrinted(false);
        column->SetOrder(9);
    }
    // The orders have gaps, and QTY comes second. Renumbering gives DESC 1, ITEM 2 and PERITEMQTY
    // 3, then puts QTY last as 4 despite its order of 2.
    const std::pair<STYLE_FIELDS, short> used[] = {{ITEM, 3}, {DESC, 1}, {PERITEMQTY, 7}, {QTY, 2}};
    for (const auto& [id, order] : used) {
        Column(*m_Style, id).SetIsOnScreen(true);
        Column(*m_Style, id).SetOrder(order);
    }
    StyleEditTag edit;
    m_Style->m_CollapseOrders(edit);
    EXPECT_THAT(ColumnOrder(*m_Style), ElementsAre(DESC, ITEM, PERITEMQTY, QTY));
    EXPECT_EQ(Column(*m_Style, QTY).GetOrder(), 4);
    EXPECT_EQ(Column(*m_Style, UOM).GetOrder(), 9);

    Column(*m_Style, QTY).SetIsOnScreen(false);
    m_Style->m_CollapseOrders(edit);
    // Off the screen, QTY gets an order far behind the columns in use, and the others keep 1 to 3.
    EXPECT_EQ(Column(*m_Style, QTY).GetOrder(), 0x7FFE);
    EXPECT_EQ(Column(*m_Style, PERITEMQTY).GetOrder(), 3);
}

/// The first custom field is a box on screen, the second is unused, and the third a printed box and column.
class BuildCustomFields : public Build
{
protected:
    BuildCustomFields()
    {
        Field(*m_Style, CUSTFLDBOX1).SetIsOnScreen(true);
        PrintFields(*m_Style, {CUSTFLDBOX3});
        Field(*m_Style, CUSTFLD3).SetIsPrinted(true);
        m_Style->m_SetOrderAndWidthDefaults();
        // Stored because Redefine and the tests read the template back from the company.
        StoreTemplate(*m_Style, m_Style->m_GetStyleName());
    }

    void Redefine(const std::vector<CustomFieldDefinition>& definitions)
    {
        // The old table must be taken before the definitions change, as the template needs it to
        // tell where each field was.
        const CustomFieldTable before = CCustomFieldDefs::GetTable();
        CCustomFieldDefs::SetDefinitions(CustomFieldRow::Item, definitions);
        m_Style->FixCustomFieldsOnForm(GetItemListPtr(), before, {}, CustomFieldRow::Item);
        m_Style = Stored();
    }

    const std::vector<CustomFieldDefinition> m_Defined = CCustomFieldDefs::GetDefinitions(CustomFieldRow::Item);
    // References into m_Defined, which therefore has to be declared first. It is constant, so they
    // stay valid, and they keep the first definitions whatever the company holds later.
    const CustomFieldDefinition &m_Timber = m_Defined[0], &m_Grade = m_Defined[1], &m_Finish = m_Defined[2];
};

TEST_F(BuildCustomFields, BoxesAndColumnsFollowASwapAndADeletion)
{
    const std::string before = Print().Text();
    ASSERT_THAT(before, AllOf(HasSubstr("Oiled"), HasSubstr("Raw")));

    // Timber moves from the first place to the second, so its box moves from CUSTFLDBOX1 to
    // CUSTFLDBOX2. Grade was not in use and must not become so by taking the first place.
    Redefine({m_Grade, m_Timber, m_Finish});
    EXPECT_FALSE(m_Style->m_FieldInUse(CUSTFLDBOX1));
    EXPECT_TRUE(Field(*m_Style, CUSTFLDBOX2).GetIsOnScreen());
    EXPECT_EQ(Field(*m_Style, CUSTFLDBOX2).GetScreenTitle(), "Timber");
    EXPECT_TRUE(m_Style->m_CustomFieldInUse(GetItemListPtr(), m_Timber.dictIndex, CustomFieldRow::Item));
    EXPECT_FALSE(m_Style->m_CustomFieldInUse(GetItemListPtr(), m_Grade.dictIndex, CustomFieldRow::Item));

    // Without Grade, Timber is first again and Finish moves from third to second. The same values
    // print in the same places, and the third box and column fall free.
    Redefine({m_Timber, m_Finish});
    EXPECT_EQ(Print().Text(), before);
    EXPECT_FALSE(m_Style->m_FieldInUse(CUSTFLDBOX3) || m_Style->m_FieldInUse(CUSTFLD3));
    EXPECT_THAT(m_Messages.ids, IsEmpty());
}

TEST_F(BuildCustomFields, ARenameReachesBoxAndColumn)
{
    EXPECT_TRUE(
        m_Style->m_CustomFieldChangeLabel(GetItemListPtr(), m_Finish.dictIndex, CustomFieldRow::Item, {}, "Coat"));
    m_Style = Stored();
    // One word is the title of the box, the other that of the column.
    EXPECT_THAT(WordsStartingWith({Print()}, "Coat"), SizeIs(2));
}

TEST_F(BuildCustomFields, TheCustomersFieldsAreNoConcernOfABuild)
{
    // Comparing the stored bytes also catches a template that was changed in some way the other
    // checks do not look at.
    const Bytes before = StoredRecord(m_Style->m_GetStyleName());
    const int contact = CCustomFieldDefs::GetDictIndex(CustomFieldRow::Customer, 0);
    EXPECT_FALSE(m_Style->m_CustomFieldInUse(GetNameListPtr(), contact, CustomFieldRow::Customer));
    EXPECT_FALSE(m_Style->m_CustomFieldChangeLabel(GetNameListPtr(), contact, CustomFieldRow::Customer, {}, "Buyer"));

    const CustomFieldTable table = CCustomFieldDefs::GetTable();
    CCustomFieldDefs::SetDefinitions(CustomFieldRow::Customer, {});
    m_Style->FixCustomFieldsOnForm(GetNameListPtr(), table, {}, CustomFieldRow::Customer);
    EXPECT_EQ(StoredRecord(m_Style->m_GetStyleName()), before);
    // Deleting the customers' fields must not free a box that shows an item's field.
    EXPECT_TRUE(Stored()->m_FieldInUse(CUSTFLDBOX1));
}

TEST_F(BuildCustomFields, FieldsThatLostTheirDefinitionsGoWithOneMessageOrOnAServerWithNone)
{
    CCustomFieldDefs::SetDefinitions(CustomFieldRow::Item, {});
    // The definitions were removed without adjusting the template, so reading it has to drop the
    // fields.
    const StylePtr style = Stored();
    for (const STYLE_FIELDS id : {CUSTFLDBOX1, CUSTFLDBOX3, CUSTFLD3})
        EXPECT_FALSE(style->m_FieldInUse(id)) << id;
    // Three fields are lost, but only one message is given.
    EXPECT_THAT(m_Messages.ids, ElementsAre(65));

    OverrideSetting(IniFile::Data, "Misc", "ServerMode", "Y");
    EXPECT_FALSE(Stored()->m_FieldInUse(CUSTFLD3));
    // Still the one message from the first read, so the second read in server mode added none.
    EXPECT_THAT(m_Messages.ids, SizeIs(1));
}

} // namespace
