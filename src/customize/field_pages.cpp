// The pages that list fields: which rows each has, and which of them apply to this company and template.
#include "core/form_style.h"
#include "core/switches/switch_steps.h"
#include "customize/controls.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "host/base/resources.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"

#include <algorithm>

namespace {

// The number of custom field rows on the pages with name fields; the next constant is the same for
// item fields on the columns page. The rows are bound and later shown with the same count, so both
// uses must keep to one constant.
constexpr int kCustomBoxCount = 12;
constexpr int kCustomColumnCount = 15;

// These columns depend on the sales order preference, the others of the second columns page on
// progress billing. The list serves to bind the rows, to choose the preference that governs a row,
// and to move the group, so a new sales order column belongs here.
constexpr std::array kSalesOrderColumns{SOQTY, PREVINVQTY, BACKORDERQTY, SONO};

// The flag is the screen state that the user cannot change: the total is on screen, the other five
// are not.
constexpr std::array<FixedScreenState, 6> kFixedScreenStates{
    {{TAXID, false}, {JOB, false}, {TOTAL, true}, {SUMMARY, false}, {SUBTOTAL, false}, {ACCNUM, false}}};

FieldList WithCustomBoxes(FieldList ids)
{
    return WithCustomFields(std::move(ids), CFormStyle::GetNameCustomFieldID, kCustomBoxCount);
}

bool IsOneOf(CustomFormType kind, std::initializer_list<CustomFormType> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

/// The columns of features that the company does not use.
FieldList UnusedColumns(CustomFormType kind)
{
    using enum CustomFormType;
    const PrefsTag& prefs = *PrefGetPrefHandle();
    // Sales preferences matter for the five kinds listed below alone. An invoice loses the serial
    // number column unless serial or lot tracking is on and also used on sales; a purchase order
    // keeps it whatever the preferences say.
    const bool serialsOnSales =
        (prefs.GetSerialNumberTracking() || prefs.GetLotNumberTracking()) && prefs.GetSerialNumberSales();
    // Pairs a column with whether it is in use. With multiple sites on and RSB off, RSB alone of
    // the two is reported as unused; with multiple sites off, both INVENTORYSITE and RSB are.
    const std::pair<STYLE_FIELDS, bool> uses[] = {
        {UOM, prefs.GetUoMFeature() != UoMFeature::Off},
        {INVENTORYSITE, prefs.GetMultiSite()},
        {RSB, prefs.GetMultiSite() && prefs.GetRSB()},
        {SERIALLOTNUMBER, serialsOnSales || !IsOneOf(kind, {Invoice, CreditMemo, CashSale, SalesOrder, BuildAssembly})},
        {TAX_CODE, RCFCachedValues::UsingExtendedTaxModel() && prefs.GetSalesTaxEnabled()},
        {CLASS, prefs.GetUseClasses()}};

    FieldList unused;
    for (const auto& [id, used] : uses) {
        if (!used)
            unused.push_back(id);
    }
    return unused;
}

// Three conditions must hold: sales tax is on, the template does not bear the host's name for the
// untaxed standard template, and a purchase order also needs the extended tax model. The untaxed
// template is recognized by name, so a template under another name is treated like any other.
bool ShowsTaxCodeColumn(int screenLayout, const StyleEditTag& edit)
{
    constexpr int kStandardTemplateNames = 9550;
    constexpr int kUntaxedTemplate = 3;
    return PrefGetPrefHandle()->GetSalesTaxEnabled() &&
           Util::CompareStrings(edit.Name(), HostString(kStandardTemplateNames, kUntaxedTemplate)) != 0 &&
           (screenLayout != ScreenForm::kPurchaseOrder || RCFCachedValues::UsingExtendedTaxModel());
}

void MoveSalesOrderGroupUp(FormMgrTag* page, const FormFieldManager& fields)
{
    // Negative when the sales order group lies lower: with tops at 40 for the estimate headings
    // and 160 for the sales order headings, dy is -120 and the group moves up by 120. After that
    // the tops are equal, so setting up the page again finds 0 and does not move it twice.
    const int dy = FormMgrGetObjRect(page, PageRow::kEstimateHeadings.first).top -
                   FormMgrGetObjRect(page, PageRow::kSalesOrderHeadings.first).top;
    if (dy == 0)
        return;
    for (int id = PageRow::kSalesOrderHeadings.first; id <= PageRow::kSalesOrderHeadings.last; ++id)
        FMOffsetObjRect(page, id, 0, dy);
    for (const STYLE_FIELDS id : kSalesOrderColumns) {
        // A template without this field has no row to move.
        if (const FormField* field = fields.GetFieldByID(id)) {
            for (const short control : RowControls(*field))
                FMOffsetObjRect(page, control, 0, dy);
        }
    }
}

} // namespace

bool CFormStyle::m_SetupHeaderOffsets(SubFormTag* page)
{
    // The kind's own header list is the additional window's, with other rows.
    constexpr std::array kRows{TITLE, DATE, INVNUM, BILLTO, SHIPTO};
    FormMgrTag* form = BindFieldPage(page, {PageList::kSetupHeader}, m_FieldMgr, kRows, RowShape::kField);
    return PreparePage(*this, form, {&CFormStyle::m_SetupHeaderTab});
}

bool CFormStyle::m_SetupAdvHeaderOffsets(SubFormTag* page)
{
    const FieldList rows = WithCustomBoxes({TITLE, DATE, INVNUM, BILLTO, SHIPTO, PONUM, SONUM, TERMS, DUEDATE, REP,
                                            ACCNUM, SHIPDATE, SHIPVIA, FOB, JOB, OTHER1});
    FormMgrTag* form = BindFieldPage(page, m_TabLists.header, m_FieldMgr, rows, RowShape::kField);
    // This page mixes the rows of the header page and the boxes page, so it takes the setup steps
    // of both.
    return PreparePage(*this, form, {&CFormStyle::m_SetupHeaderTab, &CFormStyle::m_SetupBoxesTab});
}

bool CFormStyle::m_SetupBoxesOffsets(SubFormTag* page)
{
    const FieldList rows =
        WithCustomBoxes({PONUM, SONUM, TERMS, DUEDATE, REP, ACCNUM, SHIPDATE, SHIPVIA, FOB, JOB, OTHER1, TAXID});
    FormMgrTag* form = BindFieldPage(page, m_TabLists.boxes, m_FieldMgr, rows, RowShape::kField);
    return PreparePage(*this, form, {&CFormStyle::m_SetupBoxesTab});
}

bool CFormStyle::m_SetupColumnsOffsets(SubFormTag* page)
{
    const FieldList rows =
        WithCustomFields({SERVICEDATE,    ITEM,      JOBCOLUMN,       DESC,     MANPARTNUM,   BARCODE,
                          INVENTORYSITE,  RSB,       SERIALLOTNUMBER, QTY,      UOM,          COSTPRICE,
                          BASERATE,       RATE,      AMOUNT,          TAX_CODE, BACKORDERQTY, RECEIVEDQTY,
                          RECEIVEDSTATUS, BILLEDQTY, CLASS,           OTHER2,   OTHER3,       VENDOR},
                         GetItemCustomFieldID, kCustomColumnCount);
    FormMgrTag* form = BindFieldPage(page, m_TabLists.columns, m_FieldMgr, rows, RowShape::kColumn);
    return PreparePage(*this, form, {&CFormStyle::m_SetupColumnsTab});
}

bool CFormStyle::m_SetupColumns2Offsets(SubFormTag* page)
{
    FieldList rows{ESTQTY, ESTRATE, ESTAMT, PREVQTY, PREVRATE, PREVAMT, PREVPERCENT, CURPERCENT, TOTALPERCENT};
    // Both groups are bound whatever the company uses; m_SetupColumns2Tab hides the rows that do
    // not apply.
    rows.insert(rows.end(), kSalesOrderColumns.begin(), kSalesOrderColumns.end());
    FormMgrTag* form = BindFieldPage(page, m_TabLists.columns2, m_FieldMgr, rows, RowShape::kColumn);
    return PreparePage(*this, form, {&CFormStyle::m_SetupColumns2Tab});
}

bool CFormStyle::m_SetupOthersOffsets(SubFormTag* page)
{
    constexpr std::array kRows{MSG,
                               SUBTOTAL,
                               SALESTAX,
                               SUMMARY,
                               TOTAL,
                               PREPAYMENT,
                               BALANCEDUE,
                               CUSTOMERTOTAL_BALANCE,
                               JOBTOTAL_BALANCE,
                               STATICTEXTFOOTER,
                               FOOTERURL};
    FormMgrTag* form = BindFieldPage(page, m_TabLists.others, m_FieldMgr, kRows, RowShape::kField);
    return PreparePage(*this, form, {&CFormStyle::m_SetupOthersTab});
}

bool CFormStyle::m_SetupAdvFooterOffsets(SubFormTag* page)
{
    constexpr std::array kRows{MSG,
                               SUBTOTAL,
                               SALESTAX,
                               TOTAL,
                               PREPAYMENT,
                               BALANCEDUE,
                               CUSTOMERTOTAL_BALANCE,
                               JOBTOTAL_BALANCE,
                               STATICTEXTFOOTER};
    FormMgrTag* form = BindFieldPage(page, {PageList::kAdditionalFooter}, m_FieldMgr, kRows, RowShape::kField);
    // The footer rows are a part of those on the page above, without SUMMARY and FOOTERURL, and
    // share its setup step.
    return PreparePage(*this, form, {&CFormStyle::m_SetupOthersTab});
}

// Unlike the other pages, this one is not passed to PreparePage; it adjusts its controls here,
// directly after binding, and therefore has to stop when there is no form.
bool CFormStyle::SetupFieldsOffsets(SubFormTag* page)
{
    constexpr std::array kRows{PONUM, TERMS, DUEDATE, SHIPDATE, OTHER1, SHIPTO, PREPAYMENT, BALANCEDUE};
    constexpr std::array kShape{RowColumn::Screen, RowColumn::Visible, RowColumn::Title};
    FormMgrTag* form = BindFieldPage(page, {PageList::kVisibleFields}, m_FieldMgr, kRows, kShape);
    if (!form)
        return false;

    // The balance due is put on screen and the prepayment taken off, and both boxes are disabled
    // so that the user cannot change this.
    for (const STYLE_FIELDS id : {BALANCEDUE, PREPAYMENT}) {
        if (FormField* field = m_FieldMgr.GetFieldByID(id)) {
            field->SetIsOnScreen(id == BALANCEDUE);
            FormMgrDisableObj(form, field->GetSetupScreenID());
        }
    }
    // An estimate loses four groups of controls, a cash sale only the last two. The controls are
    // hidden, while the states of the fields stay as they are.
    if (m_View == CustomFormType::Estimate) {
        ShowControls(form, PageRow::kShipTo, false);
        ShowControls(form, PageRow::kShipDate, false);
    }
    if (m_View == CustomFormType::Estimate || m_View == CustomFormType::CashSale) {
        ShowControls(form, PageRow::kPayments, false);
        ShowControls(form, PageRow::kBalanceDue, false);
    }
    return true;
}

Result CFormStyle::m_SetupHeaderTab(FormMgrTag* page)
{
    SynchronizePage(page);
    return kOk;
}

Result CFormStyle::m_SetupBoxesTab(FormMgrTag* page)
{
    ShowControls(page, PageRow::kSalesOrderNumber, m_View == CustomFormType::Invoice);
    if (m_NameCustomFieldLimit > 0) {
        // The custom fields on a purchase order are those of the vendor, on the other kinds those
        // of the customer.
        const auto names = m_View == CustomFormType::PurchaseOrder ? CustomFieldRow::Vendor : CustomFieldRow::Customer;
        ShowCustomFieldRows(page, m_FieldMgr, names, GetNameCustomFieldID, kCustomBoxCount);
    }
    // The tax number row exists for the extended tax model alone. Where that is in use, the label
    // is replaced if a term is found, and otherwise keeps its text.
    if (const FormField* taxId = m_FieldMgr.GetFieldByID(TAXID)) {
        if (!RCFCachedValues::UsingExtendedTaxModel()) {
            ShowRow(page, *taxId, false);
            FormMgrHideObj(page, taxId->GetScreenFieldID());
        } else if (const auto term = RCFAccess::LookupValue("TaxRegNumberTemplateTerm"))
            SetRowLabel(page, m_FieldMgr, TAXID, *term);
    }
    SynchronizePage(page);
    return kOk;
}

Result CFormStyle::m_SetupColumnsTab(FormMgrTag* page)
{
    using enum CustomFormType;
    const PrefsTag& prefs = *PrefGetPrefHandle();
    for (const STYLE_FIELDS id : UnusedColumns(GetView()))
        HideColumn(page, id);
    FormMgrSetObjTitle(page, RowControl::kSerialNumberLabel, prefs.GetSerialOrLotNumberStr());
    if (m_ItemCustomFieldLimit > 0)
        ShowCustomFieldRows(page, m_FieldMgr, CustomFieldRow::Item, GetItemCustomFieldID, kCustomColumnCount);
    SynchronizePage(page);

    if (!prefs.GetEnhancedPricing())
        HideColumn(page, BASERATE);
    // The preference is asked for these four kinds only; on any other kind the vendor column is
    // not hidden here.
    if (IsOneOf(m_View, {Invoice, CashSale, Estimate, SalesOrder}) &&
        !prefs.IsTxnVendorFieldEnableForTxnForms(ConvertCFTypeToTViewType(m_View)))
        HideColumn(page, VENDOR);
    // What an item cost the company is for an estimate's reader alone.
    if (GetView() != Estimate)
        FormMgrDisableObj(page, RowControl::kCostPrint);
    return kOk;
}

// Does the work of SynchronizePage in a loop of its own, because rows are hidden in the same pass.
// The rules for single fields still come last, after the loop over the fields.
Result CFormStyle::m_SetupColumns2Tab(FormMgrTag* page)
{
    StyleEditTag& edit = EditRecordOf(page);
    const bool salesOrders = PrefGetPrefHandle()->GetSalesOrderEnableFlag();
    const bool progressBilling = ProgressBillingEnabled();
    for (FormField* field : m_FieldMgr.GetFields()) {
        m_SynchronizeCheckBoxes(page, edit, *field);
        const bool ofSalesOrders = std::count(kSalesOrderColumns.begin(), kSalesOrderColumns.end(), field->GetID()) > 0;
        // The group decides which preference counts. With sales orders off and progress billing
        // on, SOQTY is hidden and ESTQTY stays. Comparing the tab keeps the fields of other pages
        // out of it.
        if (field->GetSetupTabID() == edit.tabID && !(ofSalesOrders ? salesOrders : progressBilling))
            ShowRow(page, *field, false);
    }
    m_SetupOtherCheckBoxes(page, edit);

    // Only when the estimate group is hidden is there a gap above the sales order group to close;
    // with both in use, each group keeps its place.
    if (salesOrders && !progressBilling)
        MoveSalesOrderGroupUp(page, m_FieldMgr);
    ShowControls(page, PageRow::kEstimateHeadings, progressBilling);
    ShowControls(page, PageRow::kSalesOrderHeadings, salesOrders);
    return kOk;
}

Result CFormStyle::m_SetupOthersTab(FormMgrTag* page)
{
    SynchronizePage(page);
    if (const auto label = RCFAccess::LookupValue("SalesTaxLabel"))
        FormMgrSetObjTitle(page, RowControl::kSalesTaxLabel, *label);
    return kOk;
}

void CFormStyle::SynchronizeFields(FormMgrTag* page)
{
    StyleEditTag& edit = EditRecordOf(page);
    for (FormField* field : m_FieldMgr.GetFields())
        m_SynchronizeCheckBoxes(page, edit, *field);
}

// The order matters: the first step enables the order box of every column in use on this tab, and
// the second disables it again for the column that ends the table. The other way round, the user
// could move that column.
void CFormStyle::SynchronizePage(FormMgrTag* page)
{
    SynchronizeFields(page);
    m_SetupOtherCheckBoxes(page, EditRecordOf(page));
}

void CFormStyle::m_SynchronizeCheckBoxes(FormMgrTag* page, StyleEditTag& edit, FormField& field)
{
    if (field.GetSetupTabID() != edit.tabID)
        return;
    // Only columns have an order box, and it is open just as long as the column is in use. The
    // cast leaves the other fields out.
    if (const auto* column = dynamic_cast<const FormColumnField*>(&field))
        FormMgrEnableObj(page, column->GetSetupOrderID(), column->IsInUse());
    const int screenBox = field.GetSetupScreenID();
    if (screenBox == RowControl::kLongTextScreen || screenBox == RowControl::kPaymentLinkScreen)
        FormMgrDisableObj(page, screenBox);
}

// Runs when a page is set up and again after a click on a column's box, so it must give the same
// result when repeated.
void CFormStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    FixAnchorColumns(page, edit);

    const bool salesTax = PrefGetPrefHandle()->GetSalesTaxEnabled();
    FixScreenStates(page, m_FieldMgr, edit, kFixedScreenStates);
    // The sales tax field follows the preference, so it cannot stand in the fixed table.
    FixScreenStates(page, m_FieldMgr, edit, std::array{FixedScreenState{SALESTAX, salesTax}});
    for (const STYLE_FIELDS id : {SUBTOTAL, SALESTAX}) {
        // Without sales tax, neither the subtotal nor the tax is printed. With it, the print
        // states are left as the user set them.
        if (FormField* field = FieldOnPage(m_FieldMgr, edit, id); field && !salesTax)
            field->SetIsPrinted(false);
    }
    if (const FormField* vendor = FieldOnPage(m_FieldMgr, edit, VENDOR))
        FormMgrDisableObj(page, vendor->GetSetupPrintID());

    const int form = FormMgrGetFormID(page);
    // The basic and the additional window update their logo controls whatever tab is current;
    // other windows do so on the company tab alone.
    if (edit.tabID == FieldTab::kCompany || form == CustomizeWindow::kBasic || form == CustomizeWindow::kAdditional)
        UpdateLogoControls(page);
}

/// Item and amount are always on screen, and the amount or the tax code after it ends the table.
void CFormStyle::FixAnchorColumns(FormMgrTag* page, StyleEditTag& edit)
{
    const FormColumnField* amount = m_FieldMgr.GetColumnFieldByID(AMOUNT);
    if (!amount || !FieldOnPage(m_FieldMgr, edit, ITEM))
        return;
    FixScreenStates(page, m_FieldMgr, edit, std::array{FixedScreenState{ITEM, true}, FixedScreenState{AMOUNT, true}});
    FormMgrDisableObj(page, amount->GetSetupOrderID());

    FormColumnField* taxCode = m_FieldMgr.GetColumnFieldByID(TAX_CODE);
    // A template without a tax code column is done at this point: the anchor column stays as it
    // was, and the orders are not collapsed.
    if (!taxCode)
        return;
    // The user has no say in this column, so its screen box is disabled in both cases. On an
    // ordinary invoice with sales tax on it is shown and becomes the anchor; on a purchase order
    // without the extended tax model it is taken off and AMOUNT is the anchor.
    const bool shown = ShowsTaxCodeColumn(m_ScreenFormLayoutID, edit);
    taxCode->SetIsOnScreen(shown);
    FormMgrDisableObj(page, taxCode->GetSetupScreenID());
    if (shown)
        FormMgrDisableObj(page, taxCode->GetSetupOrderID());
    m_FieldMgr.SetAnchorColumn(shown ? TAX_CODE : AMOUNT);
    // Comes after the new anchor is set, so that the orders are not collapsed around the old one.
    m_CollapseOrders(edit);
}

// The id may belong to any control; one that is neither the screen box nor the print box of a
// column is ignored. Order and width are adjusted before the boxes are synchronized, so the
// controls show the state that results from the click.
void CFormStyle::OnColumnClick(FormMgrTag* page, short id)
{
    StyleEditTag& edit = EditRecordOf(page);
    const auto& columns = m_FieldMgr.GetColumns();
    const auto clicked = std::find_if(columns.begin(), columns.end(), [id](const FormColumnField* column) {
        return column->GetSetupScreenID() == id || column->GetSetupPrintID() == id;
    });
    if (clicked == columns.end())
        return;

    FormColumnField& column = **clicked;
    const bool screenBox = column.GetSetupScreenID() == id;
    // Serial numbers print below the description, and take no room of their own.
    if (column.GetID() != SERIALLOTNUMBER || !PrefGetPrefHandle()->GetSerialNumberTracking())
        m_OrderAndWidthAdjust(page, edit, column, screenBox);
    // The defaults are applied for a click on the print box, not for one on the screen box.
    if (!screenBox)
        ApplyColumnSmartDefaults(column);
    m_SynchronizeCheckBoxes(page, edit, column);
    // Needed after the line above, which may just have enabled the order box of the column that
    // ends the table.
    m_SetupOtherCheckBoxes(page, edit);
}

// Reacts to the order boxes alone, found by their control id. The change goes the same way as a
// click on a print box, with false for the screen box, but the check boxes are not synchronized
// afterwards.
void CFormStyle::SetupColumnsFieldDataChanged(FormMgrTag* page, FormObjTag*, short id)
{
    const auto& columns = m_FieldMgr.GetColumns();
    const auto changed = std::find_if(columns.begin(), columns.end(),
                                      [id](const FormColumnField* column) { return column->GetSetupOrderID() == id; });
    if (changed != columns.end())
        m_OrderAndWidthAdjust(page, EditRecordOf(page), **changed, false);
}
