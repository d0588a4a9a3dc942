/*
 * Runs the switches that add or remove a column across stored invoice templates, and checks the
 * order of the columns and the width of the table afterwards. Each test starts from the same two
 * templates; it changes a preference or calls a switch, then reads the templates back by name. The
 * member `table` holds the bounds that the designed table has to go on filling, so a test that
 * resizes that table must measure it again. Some tests work on a style that is never stored, to
 * try column layouts that the two templates do not have.
 */
#include "core/switches/all_templates.h"
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr auto kIfChanged = StyleFormSaveType::IfChanged;

/// Two invoice templates: "Plain", and "Designed", whose table the user has narrowed.
class Switches : public StyleFixture
{
protected:
    Switches()
    {
        StoreTemplate(*NewTemplate(), "Plain");
        const StylePtr designed = NewTemplate();
        MarkAsDesigned(*designed);
        // The negative amount narrows the description, and the fixup after it moves the columns to
        // fit. The resulting table has a width of its own that the switches have to preserve.
        Column(*designed, DESC).ChangeEntry(EntrySide::Data, 0, [](CPrintResInfo& entry) {
            entry.SetRect(entry.GetRect().Inflated(-5000, 0));
        });
        designed->FixupColumnPositions(nullptr);
        // Gives the quantity a font that can be recognised, which shows later that a new unit
        // column takes over the font of the column beside it.
        SetFont(*designed, QTY, EntrySide::Data, {{.height = -7, .faceName = "Courier New"}, {}});
        table = designed->ComputeTableBoundingBox(nullptr).bounds;
        StoreTemplate(*designed, "Designed");
    }

    static void ExpectColumns(const std::vector<STYLE_FIELDS>& ids)
    {
        for (const char* name : {"Plain", "Designed"})
            EXPECT_EQ(ColumnOrder(*ReadTemplate(name)), ids) << name;
    }

    // Follows the printed columns from the left edge: each has to start exactly where the one
    // before it ended, so a gap or an overlap fails. Only the last right edge may be off, by up to
    // 10.
    void ExpectTheDesignedTableIsFilled() const
    {
        const StylePtr style = ReadTemplate("Designed");
        std::int32_t left = table.left;
        for (const FormColumnField* column :
             style->GetFieldManager().GetColumnsByOrder(&FormColumnField::GetIsPrinted)) {
            EXPECT_EQ(column->GetDataRes(0).GetRect().left, left) << column->GetID();
            left = column->GetDataRes(0).GetRect().right;
        }
        EXPECT_NEAR(left, table.right, 10);
    }

    static void Change(std::string_view name, const std::function<void(CFormStyle&)>& change)
    {
        const StylePtr style = ReadTemplate(name);
        change(*style);
        StoreTemplate(*style, name);
    }

    static void SetUnits(UoMFeature feature)
    {
        ChangePreferences([&](Preferences& preferences) { preferences.unitsOfMeasure = feature; });
    }

    MessageRecorder messages;
    // Measured from the designed style just before the constructor stores it.
    D_RECT table;
};

TEST_F(Switches, UnitsOfMeasureFollowThePreferenceByThemselves)
{
    SetUnits(UoMFeature::Single);
    ExpectColumns({ITEM, DESC, QTY, UOM, RATE, AMOUNT});
    ExpectTheDesignedTableIsFilled();
    EXPECT_EQ(FontOf(*ReadTemplate("Designed"), UOM, EntrySide::Data).lfFont.faceName, "Courier New");

    const Bytes before = StoredRecord("Plain");
    SetUnits(UoMFeature::Multiple);
    // Going from one unit to several needs no new column, so the record must stay the same to the
    // byte.
    EXPECT_EQ(StoredRecord("Plain"), before);

    SetUnits(UoMFeature::Off);
    ExpectColumns({ITEM, DESC, QTY, RATE, AMOUNT});
    ExpectTheDesignedTableIsFilled();
}

TEST_F(Switches, TheUnitFitsIntoADesignedTableThatWasNarrowedToHalfThePage)
{
    Change("Designed", [this](CFormStyle& style) {
        for (FormColumnField* column : style.GetFieldManager().GetColumns())
            for (const EntrySide side : kEntrySides)
                column->ChangeEntry(side, 0, [](CPrintResInfo& entry) {
                    // Halving both edges halves the width and keeps neighbours together: columns
                    // from 2000 to 6000 and from 6000 to 9000 become 1000 to 3000 and 3000 to
                    // 4500.
                    const D_RECT rect = entry.GetRect();
                    entry.SetRect({rect.left / 2, rect.top, rect.right / 2, rect.bottom});
                });
        // Measured again, since the fill check would otherwise expect the full width from the
        // constructor.
        table = style.ComputeTableBoundingBox(nullptr).bounds;
    });
    SetUnits(UoMFeature::Single);
    EXPECT_EQ(ColumnOrder(*ReadTemplate("Designed")), (std::vector{ITEM, DESC, QTY, UOM, RATE, AMOUNT}));
    ExpectTheDesignedTableIsFilled();
}

TEST_F(Switches, WithoutQuantityAndRateTheUnitGoesBeforeTheAmount)
{
    // This style is not stored, so the switch works on the object in memory alone.
    const StylePtr style = NewTemplate();
    for (const STYLE_FIELDS id : {QTY, RATE}) {
        Field(*style, id).SetIsOnScreen(false);
        Field(*style, id).SetIsPrinted(false);
    }
    // Leaves the table with a quantity of another kind, which does not draw the unit to itself:
    // the unit still goes before the amount.
    Field(*style, SOQTY).SetIsPrinted(true);
    style->m_SetOrderAndWidthDefaults();

    style->SetUnitsVisible(true, false);
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(SOQTY, ITEM, DESC, UOM, AMOUNT));
    EXPECT_TRUE(style->IsFieldPrinted(UOM) && !Field(*style, UOM).GetIsOnScreen());
    // Still the two templates of the fixture: switching a style that has no stored template must
    // not create one.
    EXPECT_THAT(ListCustomStyles(), SizeIs(2));
}

TEST_F(Switches, AUnitColumnLeftInUseIsReportedAndPlacedAfresh)
{
    const StylePtr style = NewTemplate();
    for (const STYLE_FIELDS id : {QTY, RATE}) {
        Field(*style, id).SetIsOnScreen(false);
        Field(*style, id).SetIsPrinted(false);
    }
    Field(*style, SOQTY).SetIsPrinted(true);
    // Puts the unit in use before it is switched on. The defaults then place it last, behind the
    // amount, which is not where the switch wants it.
    Field(*style, UOM).SetIsOnScreen(true);
    style->m_SetOrderAndWidthDefaults();
    ASSERT_THAT(ColumnOrder(*style), ElementsAre(SOQTY, ITEM, DESC, AMOUNT, UOM));

    const LogRecorder log;
    style->SetUnitsVisible(true, false);
    // The text must match to the letter, double space and spelling included.
    EXPECT_THAT(log.lines, Contains("Turning on UOM, however, the Unit Column is errorneously either OnScreen or "
                                    "Printed.  Setting both to FALSE."));
    // The same result as when the unit was not in use beforehand, so the old place has no
    // influence.
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(SOQTY, ITEM, DESC, UOM, AMOUNT));
    EXPECT_TRUE(style->IsFieldPrinted(UOM) && !Field(*style, UOM).GetIsOnScreen());
}

TEST_F(Switches, WithoutAnAmountInUseTheUnitEndsTheTableAndTheUnusedColumnsKeepNoPlace)
{
    const StylePtr style = NewTemplate();
    for (const STYLE_FIELDS id : {QTY, RATE, AMOUNT}) {
        Field(*style, id).SetIsOnScreen(false);
        Field(*style, id).SetIsPrinted(false);
    }
    Field(*style, SOQTY).SetIsPrinted(true);
    style->m_SetOrderAndWidthDefaults();

    style->SetUnitsVisible(true, false);
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(SOQTY, ITEM, DESC, UOM));
    for (const FormColumnField* column : style->GetFieldManager().GetColumns()) {
        // The amount keeps the place that sorts it last, as the anchor of the table.
        if (!column->IsInUse() && column->GetID() != AMOUNT) {
            // Order 0 means no place in the table; a leftover number would let an unused column
            // take part in the sorting.
            EXPECT_EQ(column->GetOrder(), 0) << column->GetID();
        }
    }
}

TEST_F(Switches, SiteBinAndLotNumberGoAroundTheQuantityAndLeaveNoGap)
{
    ChangePreferences([](Preferences& preferences) { preferences.lotNumbers = true; });
    SetInventorySiteForAllTemplates(true, kIfChanged);
    SetRSBForAllTemplates(true, kIfChanged);
    SetSerialLotNumberForAllTemplates(kIfChanged, true, false, true);
    // The site and the bin go before the quantity, the lot number after it.
    ExpectColumns({ITEM, DESC, INVENTORYSITE, RSB, QTY, SERIALLOTNUMBER, RATE, AMOUNT});

    Change("Designed", [](CFormStyle& style) {
        StyleEditTag edit;
        // Lets the site print as well in one template, so switching it off has to take it from the
        // paper and give its width back to the other columns.
        Field(style, INVENTORYSITE).SetIsPrinted(true);
        style.m_OrderAndWidthAdjust(nullptr, edit, Column(style, INVENTORYSITE), false);
    });
    // With Never the stored template keeps the site even though the switch has run.
    SetInventorySiteForAllTemplates(false, StyleFormSaveType::Never);
    EXPECT_TRUE(ReadTemplate("Designed")->IsFieldPrinted(INVENTORYSITE));

    SetInventorySiteForAllTemplates(false, kIfChanged);
    SetRSBForAllTemplates(false, kIfChanged);
    SetSerialLotNumberForAllTemplates(kIfChanged, false, true, true);
    ExpectColumns({ITEM, DESC, QTY, RATE, AMOUNT});
    ExpectTheDesignedTableIsFilled();
}

TEST_F(Switches, ClassesBaseRateAndSalesTaxReachEveryTemplate)
{
    // The preference for classes is still off, so this call must add nothing.
    TurnOnClassFieldOnPredefinedTemplates();
    ExpectColumns({ITEM, DESC, QTY, RATE, AMOUNT});

    ChangePreferences([](Preferences& preferences) { preferences.classes = preferences.enhancedPricing = true; });
    TurnOnClassFieldOnPredefinedTemplates();
    ResetBaseRateColumnDefaultsForAllTemplates(true);
    ExpectColumns({ITEM, DESC, QTY, BASERATE, RATE, CLASS, AMOUNT});

    // Marks one template as predefined after both have been through the class and base rate
    // switches; the sales tax switch then has to pass it by.
    Change("Designed", [](CFormStyle& style) { style.SetIsPreDefinedFlag(true); });
    for (const bool on : {true, false}) {
        ChangePreferences([&](Preferences& preferences) { preferences.salesTax = on; });
        SetSalesTaxForAllTemplates(on);
        EXPECT_EQ(Field(*ReadTemplate("Plain"), SALESTAX).GetIsOnScreen(), on);
        EXPECT_FALSE(ReadTemplate("Designed")->m_FieldInUse(SALESTAX));
    }
}

TEST_F(Switches, OnlyABinThatIsStillCalledLocationIsRenamedAndOnlyUnderTheListLock)
{
    Change("Plain", [](CFormStyle& style) { Field(style, RSB).SetScreenTitle("LOCATION"); });
    Change("Designed", [](CFormStyle& style) { Field(style, RSB).SetScreenTitle("Location code"); });
    const auto title = [](const char* name) { return Field(*ReadTemplate(name), RSB).GetScreenTitle(); };
    {
        // The other user holds the list lock until the end of this block, so the first call
        // changes nothing and the same call after the block succeeds.
        OtherUser other;
        other.LockTemplateList();
        ChangeLocationToBinForAllTemplates();
        EXPECT_EQ(title("Plain"), "LOCATION");
    }
    ChangeLocationToBinForAllTemplates();
    EXPECT_EQ(title("Plain"), LoadFieldTitle(FieldTitle::Bin));
    // The whole title has to match: one that merely begins with the word is the user's own and
    // stays.
    EXPECT_EQ(title("Designed"), "Location code");
}

TEST_F(Switches, ATemplateThatCannotBeReadIsReportedAndLeftWhileTheOthersChange)
{
    const Bytes damaged(3, std::byte{1});
    DBRecord(DBRecordType::Template, CCustomStyle::Named("Designed").GetStyleRecNum()).Write(damaged);

    ChangePreferences([](Preferences& preferences) { preferences.classes = preferences.salesTax = true; });
    TurnOnClassFieldOnPredefinedTemplates();
    SetSalesTaxForAllTemplates(true);
    SetUnits(UoMFeature::Single);

    EXPECT_EQ(StoredRecord("Designed"), damaged);
    // One report for each of the three switches, the last of which is set off by the change of the
    // units preference.
    EXPECT_THAT(messages.ids, ElementsAre(387, 387, 387));
    // The readable template got both columns, so a failed read does not end the walk.
    EXPECT_THAT(ColumnOrder(*ReadTemplate("Plain")), IsSupersetOf({CLASS, UOM}));
}

} // namespace
