// Shows and hides the fields of sites, bins, picking, serial numbers and barcodes in one stored template.
#include "core/form_style.h"

#include "core/switches/switch_steps.h"
#include "host/company/preferences.h"

namespace {

/// The column, if it has a place on screen for another to go beside.
const FormColumnField* FindPlacedColumn(const FormFieldManager& fields, STYLE_FIELDS id)
{
    // Order 0 means that a column has no place in the row, so one that is on screen with order 0
    // is turned down too.
    const FormColumnField* column = fields.GetColumnFieldByID(id);
    return column && column->GetIsOnScreen() && column->GetOrder() != 0 ? column : nullptr;
}

/// Moves the columns in use whose order is `from` or more.
void ShiftColumnsInUse(FormFieldManager& fields, int from, int delta)
{
    // Columns not in use keep their order. With orders 1, 2, 3 in use, `from` 2 and `delta` 1 give
    // 1, 3, 4.
    for (FormColumnField* column : fields.GetColumns())
        if (column->IsInUse() && column->GetOrder() >= from)
            column->SetOrder(static_cast<short>(column->GetOrder() + delta));
}

/// Makes room at `order` and shows the column there, on screen only.
void InsertOnScreen(FormFieldManager& fields, FormColumnField& column, int order)
{
    // The shift comes first: done after SetOrder, it could move the inserted column as well.
    // `order` is a copy, so it stays put even when it was read from a neighbour that now moves.
    ShiftColumnsInUse(fields, order, 1);
    column.SetOrder(static_cast<short>(order));
    column.SetIsOnScreen(true);
    column.SetIsPrinted(false);
}

// What happens to the printing of a column that leaves the screen. Keep leaves its flag alone,
// Remove clears it, and RemoveAndCloseUp also has order and widths adjusted, though only if the
// column was printing.
enum class OnPaper { Keep, Remove, RemoveAndCloseUp };

/// Takes a column off the screen and out of the order, and writes the template as `save` says.
void TurnColumnOff(CFormStyle& style, STYLE_FIELDS id, StyleFormSaveType save, OnPaper onPaper)
{
    FormColumnField* column = style.GetFieldManager().GetColumnFieldByID(id);
    if (!column)
        return;
    // Both answers are taken before the setters below overwrite the state that they depend on.
    const bool stopPrinting = column->GetIsPrinted() && onPaper != OnPaper::Keep;
    const bool changed = column->GetOrder() != 0 || column->GetIsOnScreen() || stopPrinting;

    // Closes the gap: of orders 1, 2, 3, 4, taking out 2 turns 3 and 4 into 2 and 3. For a column
    // with order 0 the shift would start at 1 and push the first column down to 0, hence the test.
    if (column->GetOrder() != 0)
        ShiftColumnsInUse(style.GetFieldManager(), column->GetOrder() + 1, -1);
    column->SetOrder(0);
    column->SetIsOnScreen(false);
    if (stopPrinting)
        column->SetIsPrinted(false);
    // Runs after the printing flag is cleared, so that the adjustment meets the column as one that
    // no longer prints.
    if (stopPrinting && onPaper == OnPaper::RemoveAndCloseUp) {
        StyleEditTag edit;
        style.GetStyleData(edit);
        style.m_OrderAndWidthAdjust(nullptr, edit, *column, false);
    }

    // With Never the change stays in this object's memory only; Always writes even when the column
    // was off already.
    if (save == StyleFormSaveType::Always || (save == StyleFormSaveType::IfChanged && changed))
        WriteBack(style);
}

bool Retitle(FormField* field, std::string_view oldTitle, FieldTitle newTitle)
{
    // Only the old standard title is replaced, in whatever case: "LOCATION" matches "Location",
    // but a title that the user has worded differently stays.
    if (!field || Util::CompareStrings(field->GetTitle(0), oldTitle, Util::Case::Ignore) != 0)
        return false;
    field->SetTitle(LoadFieldTitle(newTitle), 0);
    return true;
}

} // namespace

void CFormStyle::m_TurnOnInventorySite(bool write)
{
    if (m_ScreenFormListID == ScreenForm::kPurchaseOrder || !ReadStoredTemplate())
        return;
    SetFieldUse(ASSEMBLYSITE, true, false);

    const FormColumnField* quantity = FindPlacedColumn(m_FieldMgr, QTY);
    FormColumnField* site = m_FieldMgr.GetColumnFieldByID(INVENTORYSITE);
    if (!quantity || !site)
        return;
    // The site takes the quantity's place and pushes it back: with the quantity at 3, the site
    // gets 3 and the quantity 4.
    InsertOnScreen(m_FieldMgr, *site, quantity->GetOrder());
    if (write)
        WriteBack(*this);
}

void CFormStyle::m_TurnOffInventorySite(StyleFormSaveType save)
{
    // A template already loaded is not read again, so the switch works on the fields as they stand
    // in memory.
    if (m_ScreenFormListID == ScreenForm::kPurchaseOrder || (!m_Loaded && !ReadStoredTemplate()))
        return;
    SetFieldUse(ASSEMBLYSITE, false, false);
    TurnColumnOff(*this, INVENTORYSITE, save, OnPaper::RemoveAndCloseUp);
}

void CFormStyle::m_TurnOnRSB(bool write)
{
    if (!ReadStoredTemplate())
        return;
    SetFieldUse(ASSEMBLYRSB, true, false);

    // The bin follows the site; a purchase order has no site column, so there it goes before the quantity.
    const bool beforeQuantity = m_ScreenFormListID == ScreenForm::kPurchaseOrder;
    // On forms other than purchase orders the site must already have its place, or no bin column
    // is shown.
    const FormColumnField* neighbour = FindPlacedColumn(m_FieldMgr, beforeQuantity ? QTY : INVENTORYSITE);
    FormColumnField* bin = m_FieldMgr.GetColumnFieldByID(RSB);
    if (!neighbour || !bin)
        return;
    // With the site at 3 the bin gets 4, and columns from 4 on move back. On a purchase order with
    // the quantity at 3 the bin gets 3 and the quantity 4.
    InsertOnScreen(m_FieldMgr, *bin, neighbour->GetOrder() + (beforeQuantity ? 0 : 1));
    if (write)
        WriteBack(*this);
}

void CFormStyle::m_TurnOffRSB(StyleFormSaveType save)
{
    // Unlike the site's switch, this one lets purchase orders through, since they can show a bin
    // column.
    if (!m_Loaded && !ReadStoredTemplate())
        return;
    SetFieldUse(ASSEMBLYRSB, false, false);
    TurnColumnOff(*this, RSB, save, OnPaper::RemoveAndCloseUp);
}

void CFormStyle::m_ChangeLocationToBin()
{
    if (!ReadStoredTemplate())
        return;
    FormColumnField* bin = m_FieldMgr.GetColumnFieldByID(RSB);
    // Two separate statements, because joining the calls with || would skip the column once the
    // box was renamed.
    const bool boxRenamed = Retitle(m_FieldMgr.GetFieldByID(ASSEMBLYRSB), "Assembly Location", FieldTitle::AssemblyBin);
    const bool columnRenamed = Retitle(bin, "Location", FieldTitle::Bin);
    // The lock is asked for last, so a template with nothing renamed is never locked here.
    if (bin && (boxRenamed || columnRenamed) && m_LockStyle(nullptr))
        WriteBack(*this);
}

void CFormStyle::m_TurnOnPickedStatusandPickedQuantity(bool write)
{
    FormColumnField* status = m_FieldMgr.GetColumnFieldByID(PICKEDSTATUS);
    FormColumnField* quantity = m_FieldMgr.GetColumnFieldByID(PICKEDQTY);
    if (m_ScreenFormListID == ScreenForm::kPurchaseOrder || !ReadStoredTemplate() || !status || !quantity)
        return;

    // The new columns go behind the last one in use: after 5 they get 6 and 7, and with none in
    // use 1 and 2.
    const std::vector<FormColumnField*> inUse = m_FieldMgr.GetColumnsByOrder(&FormColumnField::IsInUse);
    const int last = inUse.empty() ? 0 : inUse.back()->GetOrder();
    InsertOnScreen(m_FieldMgr, *status, last + 1);
    InsertOnScreen(m_FieldMgr, *quantity, last + 2);
    if (write)
        WriteBack(*this);
}

void CFormStyle::m_TurnOffPickedStatus(StyleFormSaveType save)
{
    // Keep leaves printing as it is, so only a place in the order or on screen counts as a change
    // for `save`.
    if (m_ScreenFormListID != ScreenForm::kPurchaseOrder && (m_Loaded || ReadStoredTemplate()))
        TurnColumnOff(*this, PICKEDSTATUS, save, OnPaper::Keep);
}

void CFormStyle::m_TurnOffPickedQuantity(StyleFormSaveType save)
{
    if (m_ScreenFormListID != ScreenForm::kPurchaseOrder && (m_Loaded || ReadStoredTemplate()))
        TurnColumnOff(*this, PICKEDQTY, save, OnPaper::Keep);
}

void CFormStyle::m_TurnOnSerialLotNumber()
{
    if (!m_Loaded && !ReadStoredTemplate())
        return;
    const PrefsTag& preferences = *PrefGetPrefHandle();
    const Util::TString title = preferences.GetSerialOrLotNumberStr();

    FormField* box = m_FieldMgr.GetFieldByID(ASSEMBLYSERIALLOTNUMBER);
    // The box is written at once because the method may return below, when the template lacks the
    // serial or the quantity column.
    if (box) {
        SetFieldUse(ASSEMBLYSERIALLOTNUMBER, true, false);
        box->SetTitle(title, 0);
        WriteBack(*this);
    }

    FormColumnField* serial = m_FieldMgr.GetColumnFieldByID(SERIALLOTNUMBER);
    if (!serial || !m_FieldMgr.GetColumnFieldByID(QTY))
        return;
    serial->SetTitle(title, 0);
    // An order below 1 means not placed yet: with the quantity at 3 the column gets 4. A column
    // that has a place keeps it.
    if (const FormColumnField* quantity = FindPlacedColumn(m_FieldMgr, QTY); quantity && serial->GetOrder() < 1) {
        InsertOnScreen(m_FieldMgr, *serial, quantity->GetOrder() + 1);
    } else if (quantity && serial->GetIsPrinted()) {
        // Serial numbers print below the description, so their column gives up its room; lot numbers need theirs.
        serial->SetIsPrinted(!preferences.GetSerialNumberTracking());
        m_OrderAndWidthAdjust(nullptr, m_hStyleFields, *serial, false);
        // The flag was lowered only for the adjustment; the column is still to print.
        serial->SetIsPrinted(true);
    }
    // Reached even when neither branch applied, since the title has been set anew.
    WriteBack(*this);
}

void CFormStyle::m_TurnOffSerialLotNumber(StyleFormSaveType save, bool adjust)
{
    if (!m_Loaded && !ReadStoredTemplate())
        return;
    SetFieldUse(ASSEMBLYSERIALLOTNUMBER, false, false);
    // The box needs its own write, as TurnColumnOff judges only the column and writes nothing when
    // the template has none.
    if (m_FieldMgr.GetFieldByID(ASSEMBLYSERIALLOTNUMBER) && save != StyleFormSaveType::Never)
        WriteBack(*this);
    TurnColumnOff(*this, SERIALLOTNUMBER, save, adjust ? OnPaper::RemoveAndCloseUp : OnPaper::Remove);
}

void CFormStyle::m_TurnOffBarcode(StyleFormSaveType save)
{
    FormColumnField* barcode = m_FieldMgr.GetColumnFieldByID(BARCODE);
    if (!m_ColumnFormKind || m_View != CustomFormType::PurchaseOrder || !ReadStoredTemplate() || !barcode)
        return;
    SetFieldUse(BARCODE, false, false);
    // No other column is shifted here; the remaining orders are left to m_CollapseOrders, which
    // must run before the write for its result to be stored.
    barcode->SetOrder(0);
    if (save == StyleFormSaveType::IfChanged) {
        m_CollapseOrders(m_hStyleFields);
        WriteBack(*this);
    }
}
