// How a purchase order adapts the common pages of the customization windows.
#include "core/usage_events.h"
#include "customize/page_rules.h"
#include "forms/orders/purchase_order_fields.h"
#include "forms/orders/purchase_order_style.h"
#include "host/base/log.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"

// The order's own wording is applied after the common setup and whatever its result, which is
// passed on unchanged.
Result PurchaseOrderStyle::m_SetupHeaderTab(FormMgrTag* page)
{
    constexpr ControlRange kRepAndProjectRows{12429, 12436};
    const Result result = CFormStyle::m_SetupHeaderTab(page);
    SetRowLabel(page, m_FieldMgr, INVNUM, LoadFieldTitle(FieldTitle::PONumberCaption));
    SetRowLabel(page, m_FieldMgr, BILLTO, LoadFieldTitle(FieldTitle::Vendor));
    ShowControls(page, kRepAndProjectRows, false);
    return result;
}

Result PurchaseOrderStyle::m_SetupBoxesTab(FormMgrTag* page)
{
    const Result result = CFormStyle::m_SetupBoxesTab(page);
    // These rows take their labels from the fields' default titles, so the page and the template
    // use the same words.
    for (const STYLE_FIELDS id : {PONUM, OTHER1, SHIPDATE})
        SetRowLabel(page, m_FieldMgr, id, m_FieldMgr.GetFieldByID(id)->GetDefaultTitle());
    return result;
}

Result PurchaseOrderStyle::m_SetupColumnsTab(FormMgrTag* page)
{
    const PrefsTag& preferences = *PrefGetPrefHandle();
    // Columns that depend on a preference are hidden before the common setup runs; the four below
    // it are hidden afterwards, whatever the preferences.
    if (!preferences.IsWarehouseReceiveWorkflowEnabled())
        HideColumn(page, RECEIVEDSTATUS);
    if (!preferences.IsBarcodeStyleEnabled())
        HideColumn(page, BARCODE);
    if (!preferences.GetEnhancedInventoryReceiving())
        HideColumn(page, BILLEDQTY);

    const Result result = CFormStyle::m_SetupColumnsTab(page);
    for (const STYLE_FIELDS id : {INVENTORYSITE, SERIALLOTNUMBER, BASERATE, COSTPRICE})
        HideColumn(page, id);
    return result;
}

// The received status is not in the tracking list, so the parent's loop passes it by and its row
// is fixed here: on screen, not printed, without an order, and with all three controls disabled.
void PurchaseOrderStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    OrderStyle::m_SetupOtherCheckBoxes(page, edit);
    if (!FieldOnPage(m_FieldMgr, edit, RECEIVEDSTATUS))
        return;

    FormColumnField& status = *m_FieldMgr.GetColumnFieldByID(RECEIVEDSTATUS);
    SetFieldUse(RECEIVEDSTATUS, true, false);
    status.SetOrder(0);
    for (const int control : {status.GetSetupScreenID(), status.GetSetupPrintID(), status.GetSetupOrderID()})
        FormMgrDisableObj(page, control);
}

bool PurchaseOrderStyle::SetupColumnValidate(FormMgrTag* page, FormColumnField& column)
{
    // The page keeps the status on screen without an order, and leaves the user no way to give it one.
    if (column.GetID() == RECEIVEDSTATUS || OrderStyle::SetupColumnValidate(page, column))
        return true;
    // For a tracking column the parent fails only when it is printed with order 0, which is the
    // case logged here. Failures of ordinary columns are returned without a log entry.
    if (IsTrackingColumn(column))
        Log(LogLevel::Warning, "Inventory:Backorders:PO print checked but bad order value");
    return false;
}

// The parent's answer is returned as it is. The override only adds a log entry when a clash
// involves at least one tracking column.
bool PurchaseOrderStyle::CompareColumns(const FormColumnField& a, const FormColumnField& b) const
{
    const bool duplicates = OrderStyle::CompareColumns(a, b);
    if (duplicates && (IsTrackingColumn(a) || IsTrackingColumn(b)))
        Log(LogLevel::Warning,
            "Inventory:Backorders:Backordered or Received have the same print order as another column");
    return duplicates;
}

// The status field must be in the template, since the lookup is not checked; the constructor adds
// it under every setting. With the workflow on, its screen flag is left alone.
void PurchaseOrderStyle::m_CollapseOrders(StyleEditTag& edit)
{
    // The page puts the status on screen even while its row is hidden.
    if (!PurchaseOrderField::UsesReceiveWorkflow())
        m_FieldMgr.GetFieldByID(RECEIVEDSTATUS)->SetIsOnScreen(false);
    OrderStyle::m_CollapseOrders(edit);
}

bool PurchaseOrderStyle::m_SetupSave(FormWinTag* window)
{
    // The event goes out before the common save, so it is sent even if that save then fails.
    if (PrefGetPrefHandle()->IsBarcodeStyleEnabled())
        TrackBarcodeSettings();
    return CFormStyle::m_SetupSave(window);
}

// Reports how the template uses the barcode column. A column on screen but not printed gives
// "OnScreen=1;OnPrint=0;", and a template without the field gives a log entry and no event.
void PurchaseOrderStyle::TrackBarcodeSettings() const
{
    const FormField* barcode = m_FieldMgr.GetFieldByID(BARCODE);
    if (!barcode) {
        Log(LogLevel::Failure,
            "ALTERNATE_VENDOR_ENHANCEMENTS::PurchaseOrderStyle::m_SetupSave: Failed to get BarcodeField: 0");
        return;
    }
    SendUsageEvent(
        UsageEvent::kBarcode, "CustomizeBarcodeColumn", "POTemplateCustomization", "BarcodeSave",
        Util::Format("OnScreen=%d;OnPrint=%d;", int{barcode->GetIsOnScreen()}, int{barcode->GetIsPrinted()}));
}
