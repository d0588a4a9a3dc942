/*
 * Builds the template of a purchase order and keeps its tax, bin and footer fields in step with
 * the company's settings. The constructor adds the fields in four groups whose order is
 * significant, then picks the anchor column. Afterwards the overrides adjust that set: defaults,
 * sales tax status and the two update methods change fields in place and rely on the ids added at
 * construction. Most choices turn on whether the extended tax model is in use.
 */
#include "forms/orders/purchase_order_style.h"

#include "forms/orders/purchase_order_fields.h"
#include "host/company/preferences.h"
#include "host/windows/system_metrics.h"

namespace {

constexpr TransactionKind kPurchaseOrder{.view = CustomFormType::PurchaseOrder,
                                         .setupTitleIndex = 4,
                                         .defaultNameIndex = 4,
                                         .titleID = 45,
                                         .screenForm = 2600,
                                         .reportNumber = CFormStyle::StyleReportNumbers::PurchaseOrder,
                                         .docType = DOC_TYPE::Order,
                                         .subDocType = 9,
                                         .printerType = 6,
                                         .printerKind = PRINTER_KIND::Order,
                                         .nameType = 1,
                                         .totalOnLastPageOption = true};

// The parent looks up each of these without a null check, so AddHeaderFields must add them all.
// The received status is left out because it never prints and has page rules of its own.
constexpr STYLE_FIELDS kTrackingColumns[] = {RECEIVEDQTY, BACKORDERQTY, BILLEDQTY};

constexpr int kBoxesPageLayout = 12320;
constexpr int kColumnsPageLayout = 12321;

/// The screens whose text is drawn in dark grey, and that grey, in each 16-bit channel.
constexpr std::uint8_t kFewColorBits = 4;
// 0x4000 is 16384 of 65535, about a quarter of full brightness.
constexpr std::uint16_t kDarkGrey = 0x4000;

} // namespace

// Reads the preference at each call, so field traits that hold this function follow the current
// setting.
bool PurchaseOrderField::UsesReceiveWorkflow()
{
    return PrefGetPrefHandle()->IsWarehouseReceiveWorkflowEnabled();
}

PurchaseOrderStyle::PurchaseOrderStyle(CCustomStyle* record, FeatureType feature)
    : OrderStyle(kPurchaseOrder, kTrackingColumns, record, feature)
{
    m_TabLists.boxes.layout = kBoxesPageLayout;
    m_TabLists.columns.layout = kColumnsPageLayout;
    // A screen of few colours has no shade of grey as light as the other forms' text.
    if (VTGetSystemMetrics().colorBits <= kFewColorBits)
        m_ScreenForeColor = {kDarkGrey, kDarkGrey, kDarkGrey};

    // The fields are stored in this order, and the columns in use are numbered by it.
    AddHeaderFields();
    AddColumns();
    AddFooterFields();
    AddLaterFields();
    // The anchor is tax code where tax detail prints and amount otherwise. AddColumns has put both
    // in the template by now.
    m_FieldMgr.SetAnchorColumn(SalesField::PrintsTaxDetail() ? TAX_CODE : AMOUNT);
}

// The backorder, received, status and billed columns are added here, ahead of the item column, so
// they also come before it when columns are numbered. Moving them to AddColumns would change that
// numbering.
void PurchaseOrderStyle::AddHeaderFields()
{
    m_FieldMgr.AddEach<FormDateField, FormPOInvNumField, FormPOBillToField, FormPOShipToField, FormPOOther1Field,
                       FormPOTermsField, FormDueDateField, FormPOShipDateField, FormShipViaField, FormFOBField,
                       FormPOBackorderField, FormPOReceivedField, FormPOReceivedStatusField, FormPOBilledField>();
    m_FieldMgr.AddNumbered<FormCustomBoxField>(FormCustomBoxField::kCount, CustomFieldRow::Vendor);
    m_FieldMgr.AddEach<FormServiceDateField, FormPOOther2Field>();
}

void PurchaseOrderStyle::AddColumns()
{
    m_FieldMgr.AddEach<FormPOItemField, FormDescField, FormManPartNumField, FormBarcodeField>();
    m_FieldMgr.AddNumbered<FormCustomColumnField>(FormCustomColumnField::kCount);
    m_FieldMgr.Add<FormClassField>();
    m_FieldMgr.Add<FormSalesTaxSummaryField>(kTaxSummaryRow);
    m_FieldMgr.AddEach<FormTaxIDField, FormOther2Field, FormRSBField, FormQtyField, FormPOSerialLotNumberField,
                       FormOther3Field, FormCostPriceField, FormBaseRateField, FormRateField>();
    AddCompanyContactFields();
    m_FieldMgr.AddEach<FormJobColumnField, FormAmountField, FormUnitOfMeasureField>();
    // Exactly one of the two tax code fields is added, chosen by the tax model at the time of
    // construction.
    if (SalesField::UsesExtendedTax())
        m_FieldMgr.Add<FormTaxCodeField>();
    else
        m_FieldMgr.Add<FormTaxCodeFieldPO>();
}

void PurchaseOrderStyle::AddFooterFields()
{
    m_FieldMgr.Add<FormPOTitleField>();
    m_FieldMgr.Add<FormPOMsgField>(kMessageRow);
    m_FieldMgr.Add<FormTotalField>(kTotalRow);
}

void PurchaseOrderStyle::AddLaterFields()
{
    m_FieldMgr.AddEach<FormCompanyNameField, FormCompanyAddressField, FormInvoiceLogoField>();
    m_FieldMgr.Add<FormInvoiceStaticTextFooterField>(kLongTextRow);
    m_FieldMgr.AddEach<FormReceivedInFullArtField, FormAccNumField, FormInvoiceTextField, FormInvoiceImageField>();
    // The title argument goes to each of the eight fields, so the shared name fields speak of the
    // vendor.
    m_FieldMgr.AddEach<FormNameContactField, FormNamePhoneField, FormNameFaxField, FormNameAltPhoneField,
                       FormNameAltContactField, FormNameEmailField, FormNameCreditLimitField, FormNameTaxIDField>(
        FieldTitle::Vendor);
    m_FieldMgr.Add<FormCompanyIDField>(RowAfterTax(kContactRow), FieldTitle::CompanyID);
    m_FieldMgr.Add<FormPurchaseOrderInventorySiteField>();
}

void PurchaseOrderStyle::m_GetDefaults(StyleGetDefaultOption option)
{
    CFormStyle::m_GetDefaults(option);
    // Runs after the common defaults so that they cannot undo it. Only a complete reset in a
    // company with bins turns this column on, and then on screen but not in print.
    if (option == StyleGetDefaultOption::Complete && SalesField::UsesBins())
        SetFieldUse(RSB, true, false);
}

// Outside the extended tax model the footer's amounts shrink to the total alone, while its texts
// stay the same. The array is static because the returned span does not own it.
std::span<const STYLE_FIELDS> PurchaseOrderStyle::GetFooterFields(bool texts) const
{
    static constexpr STYLE_FIELDS kTotalAlone[] = {TOTAL};
    if (texts || SalesField::UsesExtendedTax())
        return OrderStyle::GetFooterFields(texts);
    return kTotalAlone;
}

void PurchaseOrderStyle::m_TurnOnSalesTax()
{
    if (SalesField::UsesExtendedTax())
        CFormStyle::m_TurnOnSalesTax();
}

void PurchaseOrderStyle::SetSalesTaxFieldsStatus()
{
    // A template without a tax code column has nothing to switch and keeps its anchor.
    if (!m_FieldMgr.GetColumnFieldByID(TAX_CODE))
        return;
    if (SalesField::UsesExtendedTax()) {
        CFormStyle::SetSalesTaxFieldsStatus();
        return;
    }
    SetFieldUse(TAX_CODE, false, false);
    // The tax code column may have been the anchor and has just been turned off, so the amount
    // takes over.
    m_FieldMgr.SetAnchorColumn(AMOUNT);
}

// Puts the job column where the amount was and the amount right after it: an amount with order 6
// gives job 6 and amount 7. If either column is absent the orders stay as they are, but the
// ship-to field is reset all the same.
void PurchaseOrderStyle::MarrowbyUpdate(UTagBufReader&, const UTag&)
{
    FormColumnField* job = m_FieldMgr.GetColumnFieldByID(JOBCOLUMN);
    FormColumnField* amount = m_FieldMgr.GetColumnFieldByID(AMOUNT);
    if (job && amount) {
        // The reset comes before the new order is set, so it cannot overwrite it.
        job->ResetDefaults(false);
        job->SetOrder(amount->GetOrder());
        amount->SetOrder(static_cast<short>(job->GetOrder() + 1));
    }
    ResetFields({SHIPTO});
}

void PurchaseOrderStyle::CastrelStyleUpdate(UTagBufReader&, const UTag&)
{
    // Reset first and turn off second; the other way round, the defaults could switch the field on
    // again.
    ResetFields({ACCNUM});
    SetFieldUse(ACCNUM, false, false);
}
