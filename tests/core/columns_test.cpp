/*
 * Checks how a template renumbers, places and styles its table columns when one is shown, hidden
 * or given another order. The helpers change one column and then run the template's adjustment,
 * which works on an edit record they fill anew each time. Tests of the finished order compare the
 * sequence of columns, while those of a designed table compare rectangles.
 */
#include "host/company/preferences.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class Columns : public StyleFixture
{
protected:
    void Adjust(STYLE_FIELDS id, bool keepPositions = false)
    {
        // The record is filled from the template each time, since an earlier change would
        // otherwise leave it out of date.
        style->GetStyleData(edit);
        style->m_OrderAndWidthAdjust(nullptr, edit, Column(*style, id), keepPositions);
    }

    void Print(STYLE_FIELDS id, bool printed)
    {
        Field(*style, id).SetIsPrinted(printed);
        Adjust(id);
    }

    void TypeOrder(STYLE_FIELDS id, short order)
    {
        // The order is stored as typed, even when it is out of range; the adjustment that follows
        // brings it into line.
        Column(*style, id).SetOrder(order);
        Adjust(id);
    }

    D_RECT RectOf(STYLE_FIELDS id) const { return Field(*style, id).GetDataRes(0).GetRect(); }

    /// Moves the table away from where the default layout has it, as a user does in the designer.
    D_RECT DesignTable()
    {
        for (FormColumnField* column : style->GetFieldManager().GetColumns())
            for (const EntrySide side : kEntrySides)
                column->ChangeEntry(side, 0,
                                    [](CPrintResInfo& entry) { entry.SetRect(entry.GetRect().Moved(7000, 900)); });
        MarkAsDesigned(*style);
        // ITEM and AMOUNT are the first and last columns here, so the two together span the whole
        // table.
        return UnionRect(RectOf(ITEM), RectOf(AMOUNT));
    }

    void ExpectSideBySide(const D_RECT& table, std::initializer_list<STYLE_FIELDS> ids) const
    {
        std::int32_t left = table.left;
        for (const STYLE_FIELDS id : ids) {
            const D_RECT rect = RectOf(id);
            // The right edge is compared with itself, so the check covers the left, top and bottom
            // edges and leaves the width open.
            EXPECT_EQ(rect, (D_RECT{left, table.top, rect.right, table.bottom})) << id;
            EXPECT_EQ(Field(*style, id).GetLabelRes(0).GetRect().bottom, table.top) << id;
            EXPECT_GT(rect.Width(), 0) << id;
            left = rect.right;
        }
        // Widths are whole numbers, so sharing out the table may leave the last edge a few units
        // off.
        EXPECT_NEAR(left, table.right, 5);
    }

    StylePtr style = NewTemplate();
    StyleEditTag edit;
};

TEST_F(Columns, ATypedOrderRenumbersTheOthersAndTheAmountStaysLast)
{
    TypeOrder(RATE, 1);
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(RATE, ITEM, DESC, QTY, AMOUNT));
    // The sign is ignored: -3 puts the column third.
    TypeOrder(RATE, -3);
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(ITEM, DESC, RATE, QTY, AMOUNT));
    // An order past the end stops before the amount, so 40 becomes 4 of the five columns.
    TypeOrder(ITEM, 40);
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(DESC, RATE, QTY, ITEM, AMOUNT));
    EXPECT_EQ(Column(*style, AMOUNT).GetOrder(), 5);

    EXPECT_EQ(style->m_FindDuplicateOrders(edit), nullptr);
    Column(*style, QTY).SetOrder(1);
    // QTY was set to 1 without an adjustment, so it now clashes with DESC, which has that place
    // already.
    EXPECT_EQ(style->m_FindDuplicateOrders(edit), &Column(*style, DESC));
}

TEST_F(Columns, ANewColumnGoesWhereItSuggestsOrLastAndAnUnusedOneLeavesNoGap)
{
    Print(CLASS, true);
    Print(COSTPRICE, true);
    // COSTPRICE goes in front of RATE, the place it suggests, while CLASS goes to the end, which
    // still means before the amount.
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(ITEM, DESC, QTY, COSTPRICE, RATE, CLASS, AMOUNT));
    EXPECT_EQ(Column(*style, CLASS).GetWidth(), Column(*style, CLASS).GetDefaultWidth());

    Print(COSTPRICE, false);
    EXPECT_EQ(Column(*style, COSTPRICE).GetOrder(), 0);
    EXPECT_TRUE(Column(*style, COSTPRICE).GetWidth().IsZero());
    // With COSTPRICE in fourth place RATE was fifth; it moves up as soon as the other is hidden.
    EXPECT_EQ(Column(*style, RATE).GetOrder(), 4);
}

TEST_F(Columns, WithSalesTaxTheTaxCodeFollowsTheAmount)
{
    ChangePreferences([](Preferences& preferences) { preferences.salesTax = true; });
    style->SetSalesTaxFieldsStatus();
    Print(CLASS, true);
    // Tax code is the one column here that may stand after the amount, so CLASS still goes in
    // before both.
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(ITEM, DESC, QTY, RATE, CLASS, AMOUNT, TAX_CODE));
}

TEST_F(Columns, ADesignedTableKeepsItsPlaceWhenColumnsComeMoveAndGo)
{
    Print(ITEM, true);
    style->SetAttributesDefaults(true);
    const D_RECT table = DesignTable();
    Print(CLASS, true);
    // Six columns now share the width that five had, so the others must have given up room.
    ExpectSideBySide(table, {ITEM, DESC, QTY, RATE, CLASS, AMOUNT});
    TypeOrder(RATE, 2);
    ExpectSideBySide(table, {ITEM, RATE, DESC, QTY, CLASS, AMOUNT});
    Print(ITEM, false);
    ExpectSideBySide(table, {RATE, DESC, QTY, CLASS, AMOUNT});

    // This one has never printed, so it has no room to give back.
    Field(*style, SERVICEDATE).SetIsOnScreen(true);
    Adjust(SERVICEDATE);
    ExpectSideBySide(table, {RATE, DESC, QTY, CLASS, AMOUNT});
}

TEST_F(Columns, NothingMovesWithoutAPlacedColumnOrWithoutWidths)
{
    const D_RECT before = RectOf(DESC);
    Field(*style, QTY).SetIsPrinted(false);
    // Called directly, without the adjustment, for a column that does not print in a table that
    // nobody has designed.
    style->FixupColumnPositions(&Column(*style, QTY));
    EXPECT_EQ(RectOf(DESC), before);

    MarkAsDesigned(*style);
    // With every width at zero there are no proportions by which to divide the table, so its
    // columns must stay where they are.
    for (FormColumnField* column : style->GetFieldManager().GetColumns())
        column->SetWidth({});
    style->FixupColumnPositions(&Column(*style, QTY));
    EXPECT_EQ(RectOf(DESC), before);
}

TEST_F(Columns, ANewColumnCanTakeTheLookOfTheOthers)
{
    SetFont(*style, DESC, EntrySide::Data, {{.height = -7, .faceName = "Courier New"}, {}});
    Print(CLASS, true);
    style->ApplyColumnSmartDefaults(Field(*style, CLASS));
    // Only DESC was given this font, and CLASS stands after RATE, so the look is not simply that
    // of the column beside it.
    EXPECT_EQ(FontOf(*style, CLASS, EntrySide::Data).lfFont.faceName, "Courier New");
    EXPECT_TRUE(FontCountsMatchEntries(*style));
}

TEST_F(Columns, HidingSerialNumbersForAJobLosesNothing)
{
    ChangePreferences([](Preferences& preferences) { preferences.serialNumbers = true; });
    FormColumnField& serial = Column(*style, SERIALLOTNUMBER);
    serial.SetIsPrinted(true);
    style->SetAttributesDefaults(true);
    SetFont(*style, SERIALLOTNUMBER, EntrySide::Data, {{.height = -7, .faceName = "Courier New"}, {}});
    serial.SetLockedState(true);
    // A copy and not a reference, as hiding and showing may change the entry itself.
    const CPrintResInfo before = serial.GetDataRes(0);

    style->HideAppendedFields();
    EXPECT_FALSE(serial.GetIsPrinted());
    style->ShowAppendedFields();
    EXPECT_TRUE(serial.GetIsPrinted() && serial.GetLockedState());
    EXPECT_EQ(serial.GetDataRes(0), before);
}

TEST_F(Columns, TheUnitFollowsWhatTheQuantityCounts)
{
    struct Case
    {
        short quantity, item, description, unit;
    };
    // The unit goes behind the item and the description as long as they directly follow the
    // quantity. With the quantity at 2 and the others at 3 and 4 it is fifth; with the quantity at
    // 1, the item at 2 and the description at 4, the gap at 3 ends the run and the unit goes
    // there.
    for (const Case& each : {Case{2, 3, 4, 5}, Case{2, 4, 3, 5}, Case{4, 1, 2, 5}, Case{1, 2, 4, 3}}) {
        Column(*style, QTY).SetOrder(each.quantity);
        Column(*style, ITEM).SetOrder(each.item);
        Column(*style, DESC).SetOrder(each.description);
        EXPECT_EQ(style->GetUnitMeasureColumnOrder(QTY), each.unit);
    }
    EXPECT_EQ(style->GetUnitMeasureColumnOrder(CLASS), 1);
}

} // namespace
