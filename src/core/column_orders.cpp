// The order of the line-item columns, on screen and on paper.
#include "core/form_style.h"

#include "host/base/log.h"
#include "host/base/scope.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"
#include "host/windows/table.h"

#include <bitset>

namespace {

// Temporary orders for m_CollapseOrders, above any real order, so that the anchor sorts last and
// the amount just before it.
constexpr short kAnchorSortKey = 32766;
constexpr short kAmountSortKey = 32765;

void AddToOrder(FormColumnField& column, int delta)
{
    column.SetOrder(static_cast<short>(column.GetOrder() + delta));
}

/// The top of the highest run of unused orders below a used one; 0 when the orders have no gap.
int FindHighestGap(const FormFieldManager& fields)
{
    std::bitset<MAX_COLUMNS + 1> used;
    for (const FormColumnField* column : fields.GetColumns()) {
        const short order = column->GetOrder();
        if (column->IsInUse() &&
            Util::Ops::Verify(order >= 0 && order <= MAX_COLUMNS, "(0 <= columnOrder) && (columnOrder <= MAX_COLUMNS)"))
            used.set(order);
    }
    // Starts one below the top, because the test looks at gap + 1. With 1, 2 and 5 in use it stops
    // at 4.
    int gap = MAX_COLUMNS - 1;
    while (gap > 0 && (used[gap] || !used[gap + 1]))
        --gap;
    return gap;
}

// A printed column without a width takes its default, and a negative width loses its sign.
void AdjustWidth(FormColumnField& column)
{
    if (!column.GetIsPrinted())
        column.SetWidth({});
    else
        column.SetWidth(column.GetWidth().IsZero() ? column.GetDefaultWidth() : column.GetWidth().Abs());
}

/// Gives a column that has just come into use the place that it suggests, or else `lastPlace`.
void PlaceNewColumn(FormFieldManager& fields, FormColumnField& column, short lastPlace)
{
    // With a suggestion of 3, orders 3 and 4 first become 4 and 5, so the new column meets no
    // duplicate. The column itself still has order 0 and is not moved.
    const short suggested = column.GetSuggestedOrder();
    for (FormColumnField* other : fields.GetColumns())
        if (suggested != 0 && other->IsInUse() && other->GetOrder() >= suggested)
            AddToOrder(*other, 1);
    column.SetOrder(suggested != 0 ? suggested : lastPlace);
}

} // namespace

void CFormStyle::m_SetOrderAndWidthDefaults()
{
    // Unused columns use up no number: of three columns with the second unused, the orders become
    // 1, 0 and 2.
    short next = 1;
    for (FormColumnField* column : m_FieldMgr.GetColumns()) {
        column->SetOrder(column->IsInUse() ? next++ : short{0});
        column->SetWidth(column->GetIsPrinted() ? column->GetDefaultWidth() : BalType());
    }
}

// Settles the table after one column was changed: first the column's own width and order, then its
// place, then collisions with others, and last the numbering and the printed positions.
void CFormStyle::m_OrderAndWidthAdjust(FormMgrTag* page, StyleEditTag& edit, FormColumnField& column,
                                       bool keepPositions)
{
    HideAppendedFields();
    const ScopeExit showAgain([this] { ShowAppendedFields(); });

    AdjustWidth(column);
    column.SetOrder(column.IsInUse() ? static_cast<short>(std::abs(column.GetOrder())) : short{0});

    FormColumnField* anchor = m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn());
    // A new column still has order 0 and is not counted. With four others placed, its last place
    // is 5, and the anchor then gets 6.
    auto placed = static_cast<short>(std::ranges::count_if(m_FieldMgr.GetColumns(), [&](const FormColumnField* other) {
        return other != anchor && other->IsInUse() && other->GetOrder() != 0;
    }));
    if (column.IsInUse() && column.GetOrder() == 0)
        PlaceNewColumn(m_FieldMgr, column, ++placed);
    if (anchor)
        anchor->SetOrder(static_cast<short>(placed + 1));

    RearrangeColumnOrders(edit, column);
    m_CollapseOrders(edit);

    // Only now that the orders are final, or the page would show the columns in another order than the screen.
    if (GetHasBeenToLayoutEditor()) {
        // A column that no longer prints gives its old room back to the table, unless the
        // positions are to be kept.
        FixupColumnPositions(edit, column.GetIsPrinted() || keepPositions ? nullptr : &column);
        if (!column.GetIsPrinted())
            column.SetLockedState(false);
    }
    for (const FormColumnField* each : m_FieldMgr.GetColumns())
        FormMgrRefreshObj(page, each->GetSetupOrderID());
}

// Numbers the columns in use from 1 without gaps. Orders 2 and 5 with an anchor at 3 become 1 and
// 2, and the anchor becomes 3.
void CFormStyle::m_CollapseOrders(StyleEditTag&)
{
    if (const STYLE_FIELDS anchorId = m_FieldMgr.GetAnchorColumn(); anchorId != NIL) {
        if (FormColumnField* anchor = m_FieldMgr.GetColumnFieldByID(anchorId))
            anchor->SetOrder(kAnchorSortKey);
        FormColumnField* amount = m_FieldMgr.GetColumnFieldByID(AMOUNT);
        if (amount && anchorId != AMOUNT && PrefGetPrefHandle()->GetSalesTaxEnabled())
            amount->SetOrder(kAmountSortKey);
    }

    short next = 1;
    for (FormColumnField* column : m_FieldMgr.GetColumnsByOrder(&FormColumnField::IsInUse))
        column->SetOrder(next++);
}

bool CFormStyle::CompareColumns(const FormColumnField& a, const FormColumnField& b) const
{
    // A column is no duplicate of itself. Whether `a` is in use is for the caller to test.
    return &a != &b && b.IsInUse() && a.GetOrder() == b.GetOrder();
}

FormColumnField* CFormStyle::m_FindDuplicateOrders(StyleEditTag&)
{
    const std::vector<FormColumnField*>& columns = m_FieldMgr.GetColumns();
    for (FormColumnField* column : columns) {
        const auto collides = [&](const FormColumnField* other) { return CompareColumns(*column, *other); };
        if (column->IsInUse() && std::ranges::any_of(columns, collides))
            return column;
    }
    return nullptr;
}

void CFormStyle::RearrangeColumnOrders(StyleEditTag& edit, const FormColumnField& changed)
{
    const FormColumnField* duplicate = m_FindDuplicateOrders(edit);
    if (!duplicate)
        return;

    // The columns between the collision and the gap that the changed column left move toward that gap.
    const int collision = duplicate->GetOrder();
    // Say four columns are followed by the anchor at 5. Moving the fourth to 2 leaves a gap at 4,
    // so the old 2 and 3 become 3 and 4. Moving the first to 3 leaves a gap at 1, so the old 2 and
    // 3 become 1 and 2.
    const int gap = FindHighestGap(m_FieldMgr);
    for (FormColumnField* column : m_FieldMgr.GetColumns()) {
        const int order = column->GetOrder();
        if (!column->IsInUse() || column->GetID() == changed.GetID())
            continue;
        if (collision <= order && order < gap)
            AddToOrder(*column, 1);
        else if (gap < order && order <= collision)
            AddToOrder(*column, -1);
    }
}

// Finds the order for a unit column beside the given one: just before it, or after it if it is the
// quantity. An unknown column falls back to the place before the anchor.
short CFormStyle::GetUnitMeasureColumnOrder(STYLE_FIELDS anchorId) const
{
    const FormColumnField* column = m_FieldMgr.GetColumnFieldByID(anchorId);
    if (!Util::Ops::Verify(column != nullptr, "pColumn != 0")) {
        const FormColumnField* anchor = m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn());
        return static_cast<short>(Util::Ops::Verify(anchor != nullptr, "pAnchorColumn != 0") ? anchor->GetOrder() - 1
                                                                                             : 0);
    }
    if (anchorId != m_UnitColumnIDs.quantity)
        return static_cast<short>(column->GetOrder() == 0 ? 1 : column->GetOrder() - 1);

    // "2 Shelves" reads as one phrase, so the unit follows an item and description that follow the quantity.
    int next = column->GetOrder() + 1;
    const FormColumnField* item = m_FieldMgr.GetColumnFieldByID(m_UnitColumnIDs.item);
    const FormColumnField* description = m_FieldMgr.GetColumnFieldByID(m_UnitColumnIDs.description);
    if (Util::Ops::Verify(item != nullptr, "pItemColumn != 0") &&
        Util::Ops::Verify(description != nullptr, "pDescColumn != 0")) {
        // Loops because the two may stand in either sequence: quantity 2, description 3 and item 4
        // give 5.
        while (next == item->GetOrder() || next == description->GetOrder())
            ++next;
    }
    return static_cast<short>(next);
}

void CFormStyle::m_ReorderColumns(ZoritTableTag* table)
{
    // One slot for each order. A column that is off the screen leaves its slot empty and the
    // second pass skips it, so orders 1, 3 and 4 become positions 0, 1 and 2.
    std::array<const FormColumnField*, MAX_COLUMNS> places{};
    for (const FormColumnField* column : m_FieldMgr.GetColumns())
        if (column->GetIsOnScreen() && column->GetOrder() >= 1 && column->GetOrder() <= MAX_COLUMNS)
            places[column->GetOrder() - 1] = column;

    int position = 0;
    for (const FormColumnField* column : places) {
        if (!column)
            continue;
        if (column->GetScreenFieldID() != SCREEN_FIELD_NOTUSED)
            TableSetColumnPosition(table, column->GetScreenFieldID(), position);
        ++position;
    }
}

void CFormStyle::SetSalesTaxFieldsStatus()
{
    if (!m_FieldMgr.GetColumnFieldByID(TAX_CODE) || !m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn()))
        return;
    const bool salesTax = PrefGetPrefHandle()->GetSalesTaxEnabled();
    SetFieldUse(TAX_CODE, salesTax, false);
    // The anchor has to be set before the orders are collapsed, since that puts it last: with
    // sales tax on, the amount comes next to last and the tax code last.
    m_FieldMgr.SetAnchorColumn(salesTax ? TAX_CODE : AMOUNT);
    m_CollapseOrders(m_hStyleFields);
}
