// Shows and hides the unit-of-measure column.
#include "core/form_style.h"

#include "core/switches/switch_steps.h"

namespace {

/// The other columns whose numbers are counted in the unit.
constexpr STYLE_FIELDS kQuantityLike[] = {ESTQTY,       ESTRATE,     PREVQTY,   PREVRATE,    SOQTY,    PREVINVQTY,
                                          BACKORDERQTY, INVOICEDQTY, TOPICKQTY, RECEIVEDQTY, BILLEDQTY};

/// The first of these columns that passes the test, or null.
const FormColumnField* FindFirst(const FormFieldManager& fields, std::span<const STYLE_FIELDS> ids,
                                 bool (FormField::*passes)() const)
{
    // An id for which the field manager has no column is passed over, because the pointer is
    // tested before the member function is called on it.
    for (const STYLE_FIELDS id : ids)
        if (const FormColumnField* column = fields.GetColumnFieldByID(id); column && (column->*passes)())
            return column;
    return nullptr;
}

// PlaceUnitColumn and FindNeighbour rely on this order: the quantity comes first and so wins over
// the rate when both would do.
std::array<STYLE_FIELDS, 2> QuantityAndRate(const CFormStyle& style)
{
    return {style.GetUnitColumnIDs().quantity, style.GetUnitColumnIDs().rate};
}

/// The unit shows wherever a number does that is counted in it: beside the quantity or rate, or else at the end.
void PlaceUnitColumn(CFormStyle& style, FormColumnField& unit)
{
    FormFieldManager& fields = style.GetFieldManager();
    const auto numbers = QuantityAndRate(style);
    // Both flags are overwritten here, whatever the unit held before. Screen and print are judged
    // apart: a quantity on screen only and a rate printed only still give a unit that is both.
    unit.SetIsOnScreen(FindFirst(fields, numbers, &FormField::GetIsOnScreen) != nullptr);
    unit.SetIsPrinted(FindFirst(fields, numbers, &FormField::GetIsPrinted) != nullptr);
    if (unit.IsInUse())
        unit.SetOrder(
            style.GetUnitMeasureColumnOrder(style.m_FieldInUse(numbers.front()) ? numbers.front() : numbers.back()));

    // Each of these holds only where the quantity and the rate gave nothing. With a printed rate
    // that is off screen and a back-order quantity on screen, alsoOnScreen is true and alsoPrinted
    // is false.
    const bool alsoOnScreen = !unit.GetIsOnScreen() && FindFirst(fields, kQuantityLike, &FormField::GetIsOnScreen);
    const bool alsoPrinted = !unit.GetIsPrinted() && FindFirst(fields, kQuantityLike, &FormField::GetIsPrinted);
    unit.SetIsOnScreen(unit.GetIsOnScreen() || alsoOnScreen);
    unit.SetIsPrinted(unit.GetIsPrinted() || alsoPrinted);
    // This place replaces the one taken from the quantity or rate. With the anchor at 7 the unit
    // gets 7 and the anchor 8; with the anchor at 0 they get 32766 and 32767, which still fits a
    // short.
    if (FormColumnField* anchor = fields.GetColumnFieldByID(fields.GetAnchorColumn());
        anchor && (alsoOnScreen || alsoPrinted))
        PlaceBeforeAnchor(unit, *anchor);
}

/// The printed column whose look the unit takes: the one before it, or else one that it belongs to.
const FormColumnField* FindNeighbour(const CFormStyle& style, const FormColumnField& unit)
{
    const FormFieldManager& fields = style.GetFieldManager();
    const FormColumnField* neighbour = nullptr;
    // Later matches overwrite earlier ones, so with printed columns at 1, 2 and 5 and the unit at
    // 4 the result is the column at 2. An order of 0 does not count as a place.
    for (const FormColumnField* column : fields.GetColumnsByOrder(&FormColumnField::GetIsPrinted))
        if (column->GetOrder() > 0 && column->GetOrder() < unit.GetOrder())
            neighbour = column;
    if (!neighbour)
        neighbour = FindFirst(fields, QuantityAndRate(style), &FormField::GetIsPrinted);
    return neighbour ? neighbour : FindFirst(fields, kQuantityLike, &FormField::GetIsPrinted);
}

void FitIntoDesignedTable(CFormStyle& style, const StyleEditTag& edit, FormColumnField& unit)
{
    // The column stays unlocked until it is placed: its default position must not widen the user's table.
    style.FixupColumnPositions(edit, nullptr);
    unit.SetLockedState(true);

    const FormColumnField* neighbour = FindNeighbour(style, unit);
    // Without a neighbour the unit keeps its own look, but by now it has been positioned and
    // locked.
    if (!neighbour)
        return;
    for (const EntrySide side : kEntrySides) {
        unit.ChangeEntry(side, 0, [&](CPrintResInfo& entry) {
            const CPrintResInfo model = neighbour->GetRes(side, 0);
            CFormStyle::CopyStyle(entry, model);
            entry.SetHJust(model.GetHJust());
        });
    }
}

void ShowUnitColumn(CFormStyle& style, StyleEditTag& edit, FormColumnField& unit)
{
    if (unit.IsInUse()) {
        Log(LogLevel::Warning, "Turning on UOM, however, the Unit Column is errorneously either OnScreen or Printed.  "
                               "Setting both to FALSE.");
        unit.SetIsOnScreen(false);
        unit.SetIsPrinted(false);
    }
    PlaceUnitColumn(style, unit);
    if (!unit.IsInUse())
        return;

    // The order is kept aside because the shift runs over the column fields, and the unit is one
    // of them. Setting it again leaves the unit in the gap that the shift opens, before the orders
    // are collapsed.
    const short order = unit.GetOrder();
    style.GetFieldManager().ShiftAllColumnFieldOrderBy(1, order);
    unit.SetOrder(order);
    style.m_CollapseOrders(edit);
    // A column that is only on screen needs neither a width nor a place in the printed table.
    if (!unit.GetIsPrinted())
        return;
    unit.SetWidth(unit.GetDefaultWidth());
    if (style.GetHasBeenToLayoutEditor())
        FitIntoDesignedTable(style, edit, unit);
}

void HideUnitColumn(CFormStyle& style, StyleEditTag& edit, FormColumnField& unit)
{
    if (!unit.IsInUse())
        return;
    // This has to be read before the flags are cleared, as the repair of the printed table below
    // depends on it.
    const bool wasPrinted = unit.GetIsPrinted();
    unit.SetIsOnScreen(false);
    unit.SetIsPrinted(false);
    style.m_CollapseOrders(edit);
    if (wasPrinted && style.GetHasBeenToLayoutEditor()) {
        style.FixupColumnPositions(edit, &unit);
        unit.SetLockedState(false);
    }
}

} // namespace

void CFormStyle::SetUnitsVisible(bool on, bool store)
{
    if (m_ColumnFormKind)
        SwitchUnitColumn(on, store);
}

void CFormStyle::SwitchUnitColumn(bool on, bool store)
{
    // With store set, the switch is applied to the template as it was just read. When reading
    // fails, nothing is switched or written back.
    if (store && !ReadStoredTemplate())
        return;
    m_PageInfo.SetWhichPrinter(GetPrinterKind());

    FormColumnField* unit = m_FieldMgr.GetColumnFieldByID(m_UnitColumnIDs.unit);
    // The unit is dereferenced below, so a missing column ends the call here, before any column is
    // changed and before anything is stored.
    if (!Util::Ops::Verify(unit != nullptr, "pUnitColumn != 0") ||
        !Util::Ops::Verify(m_FieldMgr.GetColumnFieldByID(m_UnitColumnIDs.quantity) != nullptr, "pQtyColumn != 0") ||
        !Util::Ops::Verify(m_FieldMgr.GetColumnFieldByID(m_UnitColumnIDs.rate) != nullptr, "pRateColumn != 0"))
        return;

    if (on)
        ShowUnitColumn(*this, m_hStyleFields, *unit);
    else
        HideUnitColumn(*this, m_hStyleFields, *unit);

    // WriteBack has already reported the failure through ReportStyleError; this adds the
    // template's name to the log. The switched columns stay as they are in memory.
    if (store && !WriteBack(*this))
        Log(LogLevel::HardFailure, "Could not update template " + m_GetStyleName());
}
