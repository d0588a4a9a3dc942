/*
 * Defines the estimate's form on top of TransactionStyle. The constructor fills the field manager
 * with header fields, columns, footer and name fields, and the overrides then adjust defaults,
 * setup tabs and printed values. The prepayment and balance fields follow a company preference,
 * which is asked for anew wherever it matters. Objects are made through EstimateStyleCreateProc,
 * which has to be registered for the kind first.
 */
#include "estimates/estimate_style.h"

#include "core/style_create_proc.h"
#include "customize/page_rules.h"
#include "forms/sales/sales_field_groups.h"
#include "forms/sales/sales_fields.h"
#include "forms/sales/sales_values.h"
#include "host/company/preferences.h"

namespace {

constexpr TransactionKind kEstimate{.view = CustomFormType::Estimate,
                                    .setupTitleIndex = 7,
                                    .defaultNameIndex = 6,
                                    .titleID = 38,
                                    .screenForm = 401,
                                    .printerType = 15,
                                    .totalOnLastPageOption = true};

// These traits are template arguments of FieldOf in AddHeaderFields, so they must be constants
// with static storage.
constexpr FieldTraits kEstimateTitle{.title = FieldTitle::Estimate};
constexpr FieldTraits kEstimateNumber{.title = FieldTitle::EstimateNumber};
constexpr FieldTraits kNameAndAddress{.title = FieldTitle::NameAddress};
/// Nothing has been ordered yet.
constexpr FieldTraits kNoOrderNumber{.shown = false, .printed = false};

// Maps the fields to the sales values that fill them, apart for the form and its lines. A field
// that is not listed falls through to the common handling in BuildFormDataToPrint.
constexpr KindValues kEstimateValues{
    .form = {{TERMS, SalesValue::Terms},
             {MSG, SalesValue::Message},
             {TOTAL, SalesValue::Total},
             {PREPAYMENT, SalesValue::PaymentsApplied},
             {BALANCEDUE, SalesValue::BalanceDue}},
    .lines = {{QTY, SalesValue::Quantity}, {AMOUNT, SalesValue::Amount}, {TAX_CODE, SalesValue::TaxCode}}};

// Nothing is cached, so a changed preference counts from the next call.
bool TakesPrepayments()
{
    return PrefGetPrefHandle()->GetPrePaymentEnabled();
}

} // namespace

void RegisterEstimateStyle()
{
    StyleProcRegister(EstimateStyleCreateProc, CustomFormType::Estimate);
}

CFormStyle* EstimateStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<EstimateStyle>(message, object, feature);
}

// The field groups go in first; the anchor, which depends on the sales tax, is set once the footer
// fields exist.
EstimateStyle::EstimateStyle(CCustomStyle* record, FeatureType feature) : TransactionStyle(kEstimate, record, feature)
{
    AddHeaderFields();
    AddColumns();
    AddFooterFields();
    m_FieldMgr.AddEach<FormPendingArtField, FormInvoiceTextField, FormInvoiceImageField>();
    AddNameFields(FieldTitle::Customer);
    SetAnchorBySalesTax();
}

// The title, number and address fields are the shared sales fields with an estimate's wording. The
// order number field is still added, but is neither shown nor printed by default.
void EstimateStyle::AddHeaderFields()
{
    m_FieldMgr.AddEach<FormCompanyNameField, FormCompanyAddressField, FormInvoiceLogoField>();
    m_FieldMgr.AddEach<FieldOf<FormTitleField, kEstimateTitle>, FormDateField,
                       FieldOf<FormInvNumField, kEstimateNumber>, FieldOf<FormBillToField, kNameAndAddress>,
                       FormShipToField, FieldOf<FormPONumField, kNoOrderNumber>, FormTermsField>();
    SalesField::AddDetailBoxes(m_FieldMgr);
    m_FieldMgr.AddEach<FormAccNumField, FormTaxIDField>();
}

void EstimateStyle::AddColumns()
{
    SalesField::AddItemColumns(m_FieldMgr);
    m_FieldMgr.AddEach<FormOther2Field, FormInventorySiteField, FormRSBField, FormQtyField, FormUnitOfMeasureField,
                       FormSalesSerialLotNumberField, FormOther3Field, FormCostPriceField, FormBaseRateField,
                       FormRateField, FormAmountField>();
}

void EstimateStyle::AddFooterFields()
{
    m_FieldMgr.Add<FormMsgField>(kMessageRow);
    m_FieldMgr.Add<FormInvoiceStaticTextFooterField>(kLongTextRow);
    m_FieldMgr.Add<FormSalesTaxSummaryField>(kTaxSummaryRow);
    m_FieldMgr.Add<FormSubtotalField>(kSubtotalRow);
    m_FieldMgr.Add<FormSalesTaxField>(kSalesTaxRow);
    // From the total downwards the rows go through RowAfterTax, since the space that the tax takes
    // decides where they start. The rows above it are fixed.
    m_FieldMgr.Add<FormTotalField>(RowAfterTax(kTotalRow));
    m_FieldMgr.Add<FormPrePaymentsField>(RowAfterTax(kPaymentsRow), FieldTitle::Prepayments);
    m_FieldMgr.Add<FormBalanceDueField>(RowAfterTax(kBalanceRow), FieldTitle::BalanceDue);
    AddCompanyContactFields();
    m_FieldMgr.Add<FormCompanyIDField>(RowAfterTax(kContactRow), FieldTitle::CompanyID);
}

void EstimateStyle::m_GetDefaults(StyleGetDefaultOption option)
{
    // The common defaults come first, because they would otherwise overwrite the two settings
    // below.
    CFormStyle::m_GetDefaults(option);
    // Both fields change together: a balance due says nothing beyond the total when no prepayments
    // are taken.
    for (const STYLE_FIELDS id : {PREPAYMENT, BALANCEDUE})
        SetFieldUse(id, TakesPrepayments(), false);
}

bool EstimateStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                         int lineIndex)
{
    // The estimate's own table is tried first, and the common values serve whatever it lacks.
    return kEstimateValues.AddOrCommon(*this, edit, line, tag, result, lineIndex);
}

std::span<const STYLE_FIELDS> EstimateStyle::GetFooterFields(bool texts) const
{
    // The footer is handed out in two separate lists, one of texts and one of amounts.
    return texts ? SalesField::FooterTexts() : FooterAmounts();
}

void EstimateStyle::FixupFooterFieldRows()
{
    FixupFooterFieldRowsCommon();
}

FontIndex EstimateStyle::SetupFontTotal(SETUPFONT_TYPE type)
{
    return InvSetupTotalFontHelper(type);
}

FontIndex EstimateStyle::SetupFontSubtotal(SETUPFONT_TYPE type)
{
    return SetupFontAboveBalance(type);
}

// The labels get the estimate's wording before the common setup of the page runs.
Result EstimateStyle::m_SetupHeaderTab(FormMgrTag* page)
{
    SetRowLabel(page, m_FieldMgr, INVNUM, LoadFieldTitle(FieldTitle::EstimateNumber));
    SetRowLabel(page, m_FieldMgr, BILLTO, LoadFieldTitle(FieldTitle::NameAddress));
    return CFormStyle::m_SetupHeaderTab(page);
}

Result EstimateStyle::m_SetupOthersTab(FormMgrTag* page)
{
    // Rows for tax and prepayments that the company does not use are hidden before the common
    // setup takes over the page.
    ShowSalesTaxRows(page, SalesField::UsesExtendedTax());
    ShowControls(page, PageRow::kPayments, TakesPrepayments());
    ShowControls(page, PageRow::kBalanceDue, TakesPrepayments());
    SetRowLabel(page, m_FieldMgr, PREPAYMENT, LoadFieldTitle(FieldTitle::Prepayments));
    return CFormStyle::m_SetupOthersTab(page);
}

void EstimateStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    // Uses the same condition as m_GetDefaults and m_SetupOthersTab; the three must agree, or a
    // hidden row could keep a check box in use.
    const FixedScreenState amounts[] = {{PREPAYMENT, TakesPrepayments()}, {BALANCEDUE, TakesPrepayments()}};
    CFormStyle::m_SetupOtherCheckBoxes(page, edit);
    // Runs after the common setup, so that the fixed states have the last word over what it put
    // into the check boxes.
    FixScreenStates(page, m_FieldMgr, edit, amounts);
}
