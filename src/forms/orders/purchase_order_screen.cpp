// The purchase order's form on screen.
#include "forms/orders/order_screen_controls.h"
#include "forms/orders/purchase_order_style.h"
#include "forms/screen_bindings.h"
#include "host/company/preferences.h"
#include "host/windows/table.h"

namespace {

using namespace PurchaseOrderScreen;

constexpr int kItemColumn = 1;
// The received and billed columns, 12 and 49 lines of code apart in use, carry the same numbers as
// the screen traits of kReceived and kBilled; change them together.
constexpr int kReceivedColumn = 12;
constexpr int kClosedColumn = 15;
constexpr int kTaxCodeColumn = 26;
constexpr int kBilledColumn = 46;

// An order without a record number has no receipts to show, so the note is hidden and the table
// columns stay as they were. For a saved order the billed column is set either way, shown or
// hidden, by the preference.
void ShowReceipts(FormWinTag* window, ZoritTableTag* table)
{
    const bool saved = FormWinGetRecNo(window) != kNoRecord;
    FormMgrShowObj(FormWinGetMgrHandle(window), kSavedOrderNote, saved);
    if (!saved)
        return;
    TableShowColumn(table, kReceivedColumn);
    TableShowColumn(table, kClosedColumn);
    if (PrefGetPrefHandle()->GetEnhancedInventoryReceiving())
        TableShowColumn(table, kBilledColumn);
    else
        TableHideColumn(table, kBilledColumn);
}

// Without the extended tax model the label and box are hidden and no filter is added. With it, the
// table column and the box get the same kind of filter, so both offer only codes for purchases.
void OfferTaxCodes(FormWinTag* window, ZoritTableTag* table)
{
    const bool extended = RCFCachedValues::UsingExtendedTaxModel();
    FormMgrShowMultObj(FormWinGetMgrHandle(window), std::array{kTaxCodeLabel, kTaxCode}, extended);
    if (!extended)
        return;
    TableAddColumnFilter(table, kItemColumn, ExcludeSalesTaxItemsCustomFilter());
    TableAddColumnFilter(table, kTaxCodeColumn, TaxCodeForPurchasesCustomFilter());
    FOEditAddFilter(FormWinGetObjHandle(window, kTaxCode), TaxCodeForPurchasesCustomFilter());
}

} // namespace

// Gathers the bindings between order and controls first, then opens the window from the template's
// own list and layout numbers. Without a ship-to combo box nothing is bound or opened, and the
// result is null.
FormWinTag* PurchaseOrderStyle::m_Show(RecNum recNo, CPurchaseOrder& order, CStyleUI& ui)
{
    if (!ui.GetShipToComboBox())
        return nullptr;

    ScreenBindings form(order, ui);
    form.Stripe().Add(Bind::Pane(m_ScreenForeColor, m_ScreenBackColor));
    form.NameAndClass().List(ShipToNameBinder, FormList::Customers).TemplateDateAndNumber();
    form.AddressAndShipToCombo().List(InventorySiteBinder, FormList::SitesAndBins).ShipToAddress();
    form.Text(RefDocBinder).List(TermsBinder, FormList::Terms).DeliveryBoxes().CustomBoxes();
    form.TableAndMemo().TaxCode().Bars(2).NameHistory();

    FormWinTag* window = form.Open(m_ScreenFormListID, m_ScreenFormLayoutID, recNo);
    LayoutMgrSetMinMaxInfoforGrayBarCtrl(window, kName, kClass, kTemplate, kShipToName);
    return window;
}

// The common creation runs first, and its result is returned even though the steps after it go
// ahead regardless.
Result PurchaseOrderStyle::m_Create(FormWinTag* window)
{
    const Result result = CFormStyle::m_Create(window);
    ZoritTableTag* table = FormWinGetObjRefHandle(window, m_ScreenTableID);
    TableFtrHide(table, kPickedMessageCell);
    ShowReceipts(window, table);
    // The site box is filtered only where the company has several sites.
    if (PrefGetPrefHandle()->GetMultiSite())
        FOEditAddFilter(FormWinGetObjHandle(window, kSite), SubLevelFilter(GetSiteListPtr(), 0));
    OfferTaxCodes(window, table);
    return result;
}

Result PurchaseOrderStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    // The change in size is worked out from the window before the common resize runs, and the
    // order's own controls are moved by it.
    MoveControls(window, SizeChange(window, width, height), kMoves);
    return CFormStyle::m_Resize(window, width, height, force);
}
