/*
 * Puts together the template of a credit memo and decides what it prints. The constructor fills
 * m_FieldMgr in three steps, and the later methods look up, label or adjust the fields held there.
 * The overrides for the customization pages and the defaults let CFormStyle do the general work
 * first and then change what differs for a credit memo. Printing takes another path:
 * BuildFormDataToPrint hands each tag to a constant table that maps field ids to functions.
 */
#include "forms/sales/credit_memo_style.h"

#include "customize/page_rules.h"
#include "forms/sales/sales_field_groups.h"
#include "forms/sales/sales_fields.h"
#include "forms/sales/sales_values.h"
#include "host/company/transaction.h"

namespace {

constexpr TransactionKind kCreditMemo{.view = CustomFormType::CreditMemo,
                                      .setupTitleIndex = 2,
                                      .defaultNameIndex = 2,
                                      .titleID = 36,
                                      .screenForm = 800,
                                      .subDocType = 6,
                                      .printerType = 14,
                                      .shadingPossible = false};

constexpr FieldTraits kCreditNumber{.title = FieldTitle::CreditNumber};
constexpr FieldTraits kCustomer{.title = FieldTitle::Customer};
// Terms start out neither shown nor printed, but the field is still added and TERMS keeps its
// entry in the value table, so a template that prints it gets a value.
constexpr FieldTraits kUnusedTerms{.shown = false, .printed = false};
constexpr FieldTraits kCreditTitle{.title = FieldTitle::CreditMemo};

using FormCreditMemoInvNumField = FieldOf<FormInvNumField, kCreditNumber>;
using FormCreditMemoBillToField = FieldOf<FormBillToField, kCustomer>;
using FormCreditMemoTermsField = FieldOf<FormTermsField, kUnusedTerms>;
using FormCreditMemoTitleField = FieldOf<FormTitleField, kCreditTitle>;

/// What the message of a credit memo may hold, its last line feed included.
constexpr std::size_t kMaxMessageLength = 102;

FieldValue Message(const FormSource& s)
{
    return SalesValue::MessageWithin(s, kMaxMessageLength);
}

// Gives no value unless the field holds fixed art and the transaction is linked to a refund. The
// test for a transaction must stay ahead of the link test, which dereferences it.
FieldValue RefundedStamp(const FormSource& s)
{
    const auto* stamp = s.FieldAs<FormFixedArtField>();
    if (!stamp || !s.edit.transaction || !GiveRefundForm::IsTransactionLinkedToRefund(*s.edit.transaction))
        return std::nullopt;
    return ArtValue(stamp->GetArt());
}

// Entries under `form` are worked out once from the whole form, those under `lines` from a single
// line. A tag without an entry is left to the common handling behind AddOrCommon, so a new field
// needs a row here only when a credit memo treats it in its own way.
constexpr KindValues kCreditMemoValues{
    .form = {{TERMS, SalesValue::Terms},
             {MSG, Message},
             {TOTAL, SalesValue::Total},
             {BALANCEDUE, SalesValue::BalanceDue},
             {PREPAYMENT, SalesValue::PaymentsApplied},
             {REFUNDEDART, RefundedStamp}},
    .lines = {{QTY, SalesValue::Quantity}, {AMOUNT, SalesValue::Amount}, {TAX_CODE, SalesValue::TaxCode}}};

} // namespace

CreditMemoStyle::CreditMemoStyle(CCustomStyle* record, FeatureType feature)
    : TransactionStyle(kCreditMemo, record, feature)
{
    AddHeaderFields();
    AddColumnsAndContacts();
    AddLaterFields();
    // Comes last, when all the fields are in the manager.
    SetAnchorBySalesTax();
}

void CreditMemoStyle::AddHeaderFields()
{
    m_FieldMgr.AddEach<FormDateField, FormCreditMemoInvNumField, FormCreditMemoBillToField, FormShipToField,
                       FormPONumField, FormCreditMemoTermsField>();
    SalesField::AddDetailBoxes(m_FieldMgr);
    m_FieldMgr.Add<FormTaxIDField>();
}

void CreditMemoStyle::AddColumnsAndContacts()
{
    // The shared item columns go in ahead of the credit memo's own, and the contact fields go
    // between the rate and the amount. Keep new columns in this sequence rather than grouping the
    // calls by kind.
    SalesField::AddItemColumns(m_FieldMgr);
    m_FieldMgr.AddEach<FormOther2Field, FormQtyField, FormSalesSerialLotNumberField, FormOther3Field,
                       FormCostPriceField, FormBaseRateField, FormRateField>();
    AddCompanyContactFields();
    m_FieldMgr.Add<FormAmountField>();
}

void CreditMemoStyle::AddLaterFields()
{
    m_FieldMgr.Add<FormCreditMemoTitleField>();
    m_FieldMgr.Add<FormMsgField>(kMessageRow);
    // The total, balance, payments and company ID get their rows through RowAfterTax, while the
    // subtotal, sales tax and tax summary use their row constants directly. A row that must follow
    // the tax lines needs the same call.
    m_FieldMgr.Add<FormTotalField>(RowAfterTax(kTotalRow));
    m_FieldMgr.AddEach<FormCompanyNameField, FormCompanyAddressField, FormInvoiceLogoField>();
    m_FieldMgr.Add<FormInvoiceStaticTextFooterField>(kLongTextRow);
    m_FieldMgr.Add<FormPendingArtField>();
    // The balance and payment fields are the general ones; only the titles passed here turn them
    // into remaining credit and credits applied.
    m_FieldMgr.Add<FormBalanceDueField>(RowAfterTax(kBalanceRow), FieldTitle::RemainingCredit);
    m_FieldMgr.Add<FormSubtotalField>(kSubtotalRow);
    m_FieldMgr.Add<FormSalesTaxField>(kSalesTaxRow);
    m_FieldMgr.Add<FormPrePaymentsField>(RowAfterTax(kPaymentsRow), FieldTitle::CreditsApplied);
    m_FieldMgr.AddEach<FormAccNumField, FormInvoiceTextField, FormInvoiceImageField>();
    AddNameFields(FieldTitle::Customer);
    SalesField::AddCardPaymentFields(m_FieldMgr);
    m_FieldMgr.Add<FormRefundedArtField>();
    m_FieldMgr.Add<FormSalesTaxSummaryField>(kTaxSummaryRow);
    m_FieldMgr.Add<FormCompanyIDField>(RowAfterTax(kContactRow), FieldTitle::CompanyID);
    m_FieldMgr.AddEach<FormUnitOfMeasureField, FormInventorySiteField, FormRSBField>();
}

// The balance due is shown for every option, but tracking columns and balance fonts are set only
// for Complete. Any other option therefore leaves the columns and fonts as the base class set
// them.
void CreditMemoStyle::m_GetDefaults(StyleGetDefaultOption option)
{
    CFormStyle::m_GetDefaults(option);
    const bool complete = option == StyleGetDefaultOption::Complete;
    if (complete)
        ShowTrackingColumns();
    ShowBalanceDue();
    if (complete)
        SetupBalanceFonts();
}

// Neither the reader nor the tag is used; the update depends on nothing stored in the record.
void CreditMemoStyle::CastrelStyleUpdate(UTagBufReader&, const UTag&)
{
    RetireFieldsNewInCastrel(true);
}

// Texts and amounts are two separate groups, and each is put in order by its own call.
void CreditMemoStyle::FixupFooterFieldRows()
{
    FixupFooterFieldRowsHelper(SalesField::FooterTexts());
    FixupFooterFieldRowsHelper(FooterAmounts());
}

bool CreditMemoStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                           int lineIndex)
{
    return kCreditMemoValues.AddOrCommon(*this, edit, line, tag, result, lineIndex);
}

FontIndex CreditMemoStyle::SetupFontTotal(SETUPFONT_TYPE type)
{
    return InvSetupTotalFontHelper(type);
}

FontIndex CreditMemoStyle::SetupFontSubtotal(SETUPFONT_TYPE type)
{
    return SetupFontAboveBalance(type);
}

Result CreditMemoStyle::m_SetupHeaderTab(FormMgrTag* page)
{
    const Result result = CFormStyle::m_SetupHeaderTab(page);
    // The base class has already labelled the rows, so these labels must be set afterwards. The
    // number's row uses a caption of its own, not the title that the field prints.
    SetRowLabel(page, m_FieldMgr, BILLTO, LoadFieldTitle(FieldTitle::Customer));
    SetRowLabel(page, m_FieldMgr, INVNUM, LoadFieldTitle(FieldTitle::CreditNumberCaption));
    return result;
}

Result CreditMemoStyle::m_SetupColumnsTab(FormMgrTag* page)
{
    const Result result = CFormStyle::m_SetupColumnsTab(page);
    // This only takes the columns off the page. Cost price and base rate, for example, are still
    // added to the field manager when the template is built.
    for (const STYLE_FIELDS id : {BASERATE, COSTPRICE, MANPARTNUM, VENDOR})
        HideColumn(page, id);
    return result;
}

Result CreditMemoStyle::m_SetupOthersTab(FormMgrTag* page)
{
    CFormStyle::m_SetupOthersTab(page);
    // A credit memo shows rows for payments and the balance due, but not the customer and job
    // balances that an invoice adds.
    ShowControls(page, PageRow::kPayments);
    ShowControls(page, PageRow::kBalanceDue);
    ShowSalesTaxRows(page, SalesField::UsesExtendedTax());
    return kOk;
}

void CreditMemoStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    // On screen, sales tax and the balance due are fixed as on, the subtotal and the payments as
    // off. The list is applied after the base class has set up the check boxes, so that these
    // states are the ones that remain.
    static constexpr FixedScreenState kAmounts[] = {
        {SUBTOTAL, false}, {SALESTAX, true}, {PREPAYMENT, false}, {BALANCEDUE, true}};
    CFormStyle::m_SetupOtherCheckBoxes(page, edit);
    FixScreenStates(page, m_FieldMgr, edit, kAmounts);
}

void CreditMemoStyle::SetupOthersFieldDataChanged(FormMgrTag*, FormObjTag*, short id)
{
    // Only the control's id matters here; the page and the object are ignored.
    OnFooterControlChanged(id);
}
