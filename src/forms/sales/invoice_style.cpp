/*
 * Builds the invoice template by registering its fields and columns with the field manager when
 * the object is constructed, then answers the base class's questions about defaults, footer rows
 * and fonts. The four Add steps run once, in the order the stored template relies on, so a new
 * field in the middle shifts the ones behind it. The later overrides mostly pass on to shared
 * helpers of the base class and add only what differs for an invoice.
 */
#include "forms/sales/invoice_style.h"

#include "forms/sales/sales_field_groups.h"
#include "forms/sales/sales_fields.h"

namespace {

constexpr TransactionKind kInvoice{.view = CustomFormType::Invoice,
                                   .setupTitleIndex = 1,
                                   .defaultNameIndex = 1,
                                   .titleID = 35,
                                   .screenForm = 600,
                                   .reportNumber = CFormStyle::StyleReportNumbers::Invoice,
                                   .printerType = 2,
                                   .totalOnLastPageOption = true};

constexpr int kFooterPageLayout = 12650;

} // namespace

InvoiceStyle::InvoiceStyle(CCustomStyle* record, FeatureType feature) : TransactionStyle(kInvoice, record, feature)
{
    m_TabLists.others.layout = kFooterPageLayout;

    // The fields are stored in this order, and the columns in use are numbered by it.
    AddHeaderFields();
    AddColumns();
    AddFooterFields();
    AddLaterFields();
    SetAnchorBySalesTax();
}

void InvoiceStyle::AddHeaderFields()
{
    // The ordered and previously invoiced quantities are line-item columns, yet they are
    // registered here, ahead of the item columns. Moving them into AddColumns would change both
    // the stored order and the column numbering.
    m_FieldMgr.AddEach<FormDateField, FormInvNumField, FormBillToField, FormShipToField, FormSONumField,
                       FormOrderedQtyField, FormPrevInvoicedQtyField, FormPONumField, FormTermsField>();
    SalesField::AddDetailBoxes(m_FieldMgr);
    m_FieldMgr.Add<FormTaxIDField>();
}

void InvoiceStyle::AddColumns()
{
    SalesField::AddItemColumns(m_FieldMgr);
    m_FieldMgr.AddEach<FormOther2Field, FormQtyField, FormSalesSerialLotNumberField, FormBackorderField,
                       FormOther3Field, FormCostPriceField>();
    // Added by itself because it takes a constructor argument: true makes the base rate shown by
    // default. It is registered directly before the rate, the same place BeforeWrite restores it
    // to.
    m_FieldMgr.Add<FormBaseRateField>(true);
    m_FieldMgr.AddEach<FormRateField, FormAmountField>();
}

void InvoiceStyle::AddFooterFields()
{
    m_FieldMgr.AddEach<FormTitleField, FormFooterURLField>();
    m_FieldMgr.Add<FormMsgField>(kMessageRow);
    AddCompanyContactFields();
    m_FieldMgr.Add<FormTotalField>(RowAfterTax(kTotalRow));
}

void InvoiceStyle::AddLaterFields()
{
    m_FieldMgr.AddEach<FormCompanyNameField, FormCompanyAddressField, FormInvoiceLogoField>();
    // The progress columns come after the footer fields in storage, so they are not part of
    // AddColumns. The current percentage leads, matching its screen column 16 ahead of 17 to 24.
    m_FieldMgr
        .AddEach<FormCurPercentField, FormEstimateQtyField, FormEstimateRateField, FormEstimateAmtField,
                 FormPrevQtyField, FormPrevRateField, FormPrevAmtField, FormPrevPercentField, FormTotalPercentField>();
    m_FieldMgr.Add<FormInvoiceStaticTextFooterField>(kLongTextRow);
    m_FieldMgr.Add<FormPendingArtField>();
    m_FieldMgr.Add<FormBalanceDueField>(RowAfterTax(kBalanceRow), FieldTitle::BalanceDue);
    m_FieldMgr.Add<FormSubtotalField>(kSubtotalRow);
    m_FieldMgr.Add<FormSalesTaxField>(kSalesTaxRow);
    m_FieldMgr.Add<FormSalesTaxSummaryField>(kTaxSummaryRow);
    m_FieldMgr.Add<FormPrePaymentsField>(RowAfterTax(kPaymentsRow), FieldTitle::PaymentsCredits);
    m_FieldMgr.AddEach<FormAccNumField, FormPaidArtField, FormInvoiceTextField, FormInvoiceImageField>();
    AddNameFields(FieldTitle::Customer);
    m_FieldMgr.Add<FormCompanyIDField>(RowAfterTax(kContactRow), FieldTitle::CompanyID);
    m_FieldMgr.Add<FormCustomerTotalBalanceField>(RowAfterTax(kContactRow));
    m_FieldMgr.Add<FormJobTotalBalanceField>(RowAfterTax(kContactRow + 1));
    m_FieldMgr
        .AddEach<FormSoNoField, FormUnitOfMeasureField, FormInventorySiteField, FormRSBField, FormPastDueArtField>();
}

void InvoiceStyle::m_GetDefaults(StyleGetDefaultOption option)
{
    // The base defaults must come first, since the calls below overwrite parts of them.
    CFormStyle::m_GetDefaults(option);
    const bool complete = option == StyleGetDefaultOption::Complete;
    // Tracking columns and the fonts further down are touched only for Complete; the balance
    // settings between them apply to every option.
    if (complete)
        ShowTrackingColumns();
    ShowBalanceDue();
    SetFieldUse(CUSTOMERTOTAL_BALANCE, false, false);
    SetFieldUse(JOBTOTAL_BALANCE, false, false);
    if (complete) {
        SetupBalanceFonts();
        SetupIndividualFont(SETUPFONT_TYPE::Quiet, FOOTERURL, EntrySide::Data, StockFont::kLink);
    }
}

void InvoiceStyle::CastrelStyleUpdate(UTagBufReader&, const UTag&)
{
    RetireFieldsNewInCastrel(false);
}

std::span<const STYLE_FIELDS> InvoiceStyle::GetFooterFields(bool texts) const
{
    // Static, because the returned span does not own its elements and would dangle over a local
    // array.
    static constexpr STYLE_FIELDS kTexts[] = {SUMMARY, MSG, FOOTERURL, STATICTEXTFOOTER};
    if (!texts)
        return FooterAmounts();
    // SUMMARY must stay first: with extended tax the offset is 0 and all four ids are returned,
    // otherwise 1 drops it and leaves MSG, FOOTERURL and STATICTEXTFOOTER.
    return std::span(kTexts).subspan(SalesField::UsesExtendedTax() ? 0 : 1);
}

void InvoiceStyle::FixupFooterFieldRows()
{
    FixupFooterFieldRowsCommon();
}

FontIndex InvoiceStyle::SetupFontTotal(SETUPFONT_TYPE type)
{
    return InvSetupTotalFontHelper(type);
}

FontIndex InvoiceStyle::SetupFontSubtotal(SETUPFONT_TYPE type)
{
    return SetupFontAboveBalance(type);
}

void InvoiceStyle::SetupOthersFieldDataChanged(FormMgrTag*, FormObjTag*, short id)
{
    OnFooterControlChanged(id);
}
