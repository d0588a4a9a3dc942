// What a payment receipt prints, its disclosure page, and its upload.
#include "forms/payments/payment_receipt_style.h"
#include "forms/payments/payment_values.h"
#include "forms/payments/receipt_fields.h"
#include "host/base/lists.h"
#include "host/base/scope.h"
#include "host/company/transaction.h"
#include "host/net/merchant_service.h"
#include "host/windows/window_transaction.h"
#include "print/disclosure_page.h"
#include "print/print_scopes.h"

namespace {

using namespace ReceiptField;

// These are the fields that ShowOnlyMTLFieldsOnPrint may add and HideMTLFieldsOnPrint hides again.
// kDisclosureFees is not among them, so it is neither added nor hidden by those two.
constexpr STYLE_FIELDS kAddedForDisclosure[] = {kDisclosureLegal, kDisclosureTotal, kDisclosureDetails};
constexpr STYLE_FIELDS kOnDisclosurePage[] = {
    kTitle, kCompanyName, kText, kImage, kDisclosureLegal, kDisclosureTotal, kDisclosureDetails, kDisclosureFees};

// The answer is null for a missing edit record, for one without a transaction and for a
// transaction of another kind, so callers test it before use.
const CReceivePayment* PaymentOf(const TEditTag* edit)
{
    return edit ? dynamic_cast<const CReceivePayment*>(edit->transaction) : nullptr;
}

FieldValue PaymentMethod(const FormSource& source)
{
    return TextValue(source.edit.transaction ? source.edit.transaction->GetPaymentMethod().GetName() : "");
}

// The balance is that of the name on the payment, not a sum of the invoices in the table.
FieldValue Outstanding(const FormSource& source)
{
    return PaymentValue::Money(source.edit, source.Name().GetTotalEndingBal());
}

// With the feature off, this gives empty text, whereas the other three disclosure values give
// NoData.
FieldValue LegalText(const FormSource&)
{
    return TextValue(CFormStyle::IsMTLReceiptEnabled() ? LoadDisclosureText(DisclosureText::Legal) : "");
}

FieldValue DisclosedTotal(const FormSource& source)
{
    return CFormStyle::IsMTLReceiptEnabled() ? TextValue(DisclosureTotal(source.Header())) : NoData();
}

FieldValue DisclosedDetails(const FormSource& source)
{
    return CFormStyle::IsMTLReceiptEnabled() ? TextValue(CFormStyle::BuildMTLTransactionData(&source.edit)) : NoData();
}

FieldValue FeeStatement(const FormSource&)
{
    return CFormStyle::IsMTLReceiptEnabled() ? TextValue(LoadDisclosureText(DisclosureText::NoFees)) : NoData();
}

// The amount columns read what GetTableLines stored: the amount due as the line's amount, and the
// applied part as its net amount.
constexpr KindValues kValues{.form = {{kDate, PaymentValue::Date},
                                      {kReference, PaymentValue::Reference},
                                      {kPaymentMethod, PaymentMethod},
                                      {kPaymentAmount, PaymentValue::Amount},
                                      {kOutstanding, Outstanding},
                                      {kReceivedFromAddress, PaymentValue::NameAddress},
                                      {kDisclosureLegal, LegalText},
                                      {kDisclosureTotal, DisclosedTotal},
                                      {kDisclosureDetails, DisclosedDetails},
                                      {kDisclosureFees, FeeStatement}},
                             .lines = {{kInvoiceDate, PaymentValue::LineDate},
                                       {kInvoiceNumber, PaymentValue::LineDocument},
                                       {kAmountDue, PaymentValue::LineMoney<&TargType::GetAmount>},
                                       {kAmountApplied, PaymentValue::LineMoney<&TargType::GetNetAmount>}}};

// The test for an existing field makes repeated calls harmless, which matters because fields stay
// in the set after the disclosure page is done.
template <class Field>
void AddIfMissing(FormFieldManager& fields, STYLE_FIELDS id)
{
    if (!fields.GetFieldByID(id))
        fields.Add<Field>();
}

} // namespace

EPrintPayRcptResult
CPaymentReceiptStyle::PrintPaymentReceiptAsPerTemplate(TEditTag* edit, const TransTag* trans,
                                                       std::unique_ptr<PayRcptPrintInfoTag>* keepInfo)
{
    // A request not to upload holds for one print.
    const ScopeExit uploadAgain([] { SetUploadReqest(true); });
    // GetLabelString reads this flag while the job prints, so it has to be set for the whole call.
    // The scope puts the old value back even when an exception leaves the function.
    const ScopedValue titles(m_PrepaymentTitles, true);
    auto info = std::make_unique<PayRcptPrintInfoTag>();
    info->edit = edit;
    info->trans = trans;
    bool printed = false;
    const EPrintPayRcptResult result = PrintPayment(*info, printed);
    // Both tests are needed. If a preview has printed and the following run is cancelled, printed
    // can still be true while the result is JobNotStarted. The upload also has to come before the
    // information is moved to the caller, because it reads it.
    if (printed && result == EPrintPayRcptResult::Printed && info->disclosed && GetUploadRequest())
        RunStyleSpecificUploadTask(SetupDocInfo(), edit, info->job, info.get());
    if (printed && keepInfo)
        *keepInfo = std::move(info);
    return result;
}

JOB_END_TYPE CPaymentReceiptStyle::PrintAllPaymentReceiptsAsPerTemplate(const FOTxlTag* list, bool preview)
{
    const ScopedValue titles(m_PrepaymentTitles, true);
    return PrintPayments(list, preview);
}

bool CPaymentReceiptStyle::PrintForm(FormWinTag* window, TEditTag* edit, bool preview, DoRegisterFlagTag mode, HDC dc,
                                     const RECT& area)
{
    // The prepayment titles apply only when the window shows a transaction; a null window or one
    // without an edit record gets the ordinary titles.
    const ScopedValue titles(m_PrepaymentTitles, window && StyleGetTEdit(window));
    return PaymentStyle::PrintForm(window, edit, preview, mode, dc, area);
}

Util::TString CPaymentReceiptStyle::GetLabelString(const PrintGenericResType& record, TEditTag* edit)
{
    // All three conditions must hold for a title to be replaced, and every other record goes to
    // the base class.
    if (m_PrepaymentTitles && UsesPrepayments() && FormField::GetIndexFromTag(record.tag) == 0) {
        const STYLE_FIELDS id = FormField::GetIDFromTag(record.tag);
        const CReceivePayment* payment = PaymentOf(edit);
        // The invoice number column changes its title for any payment, even a null one, while the
        // table title also needs a prepayment and a predefined template. A view other than a sales
        // order is titled as estimates.
        if (id == kInvoiceNumber)
            return LoadFieldTitle(FieldTitle::ReceiptInvoiceNumber);
        if (id == kTableTitle && payment && payment->IsPrepayment() && IsPredefined())
            return LoadFieldTitle(payment->GetPrepaidView() == TViewType::SalesOrder ? FieldTitle::SalesOrdersPrepaid
                                                                                     : FieldTitle::EstimatesPrepaid);
    }
    return PaymentStyle::GetLabelString(record, edit);
}

const KindValues& CPaymentReceiptStyle::GetValues() const
{
    return kValues;
}

std::vector<PaymentTableLine> CPaymentReceiptStyle::GetTableLines(const PaymentPrintInfo& info) const
{
    std::vector<PaymentTableLine> lines;
    const CReceivePayment* payment = PaymentOf(info.edit);
    if (!payment)
        LogLine(LogLevel::Trace, "PrintTableData: transaction is null");
    if (!payment)
        return lines;

    // A row keeps its place in the list of what the payment applied to, whatever is left out before it.
    const std::vector<AppliedTransaction>& applied = payment->GetAppliedTransactions();
    // The index counts the applied transactions, not the rows. If the amounts applied are 50, 0
    // and 20, two rows come out, with indexes 0 and 2.
    for (std::size_t index = 0; index < applied.size(); ++index) {
        const AppliedTransaction& invoice = applied[index];
        if (invoice.amountApplied.IsZero()) {
            LogLine(LogLevel::Trace, "PrintTableData: Invoice item is null");
            continue;
        }
        // The reference stays valid only until the next row is added, since the vector may then
        // move its elements; it is not used beyond this pass.
        PaymentTableLine& row = lines.emplace_back(PaymentTableLine{.index = static_cast<int>(index)});
        row.line.SetDate(invoice.date);
        row.line.SetDocument(invoice.document);
        row.line.SetAmount(invoice.amountDue);
        row.line.SetNetAmount(invoice.amountApplied);
    }
    return lines;
}

// PrintPages calls this whether or not the form printed, so a disclosure page can follow a form
// that failed.
void CPaymentReceiptStyle::PrintFurtherPages(PaymentPrintInfo& info, PrintJobScope& job, const DOC_INFO& document,
                                             bool formPrinted)
{
    info.disclosed = AddMtlDiscPageToReceipt(this, info.job, &info, info.edit, job.Error(), document);
    // PrintPages has already counted the form, so a receipt with its disclosure page adds 2 in
    // all. After a failed form the page is not counted, and a failure is logged instead.
    if (info.disclosed && formPrinted)
        ++info.printedCount;
    else if (info.disclosed)
        Log(LogLevel::Failure, "PayRcptCustomize::PrintPaymentReceiptAsPerTemplate failed while printing MTL receipt");
}

// While the feature is off, this leaves the print mode and every field as they were.
void CPaymentReceiptStyle::ShowOnlyMTLFieldsOnPrint()
{
    if (!IsMTLReceiptEnabled())
        return;
    m_MTLPrintMode = true;
    // The fields are added before the loop below, so that the loop sets the hide flag on the new
    // ones too.
    AddIfMissing<CFormPaymentReceiptMTLDataFieldLegal>(m_FieldMgr, kDisclosureLegal);
    AddIfMissing<CFormPaymentReceiptMTLDataFieldTotal>(m_FieldMgr, kDisclosureTotal);
    AddIfMissing<CFormPaymentReceiptMTLDataFieldTransactionData>(m_FieldMgr, kDisclosureDetails);
    // The flag is set on each field both ways, so a field hidden earlier is shown again if it
    // belongs on the disclosure page.
    for (FormField* field : m_FieldMgr.GetFields())
        field->SetHideOnPrint(!IsIn(field->GetID(), kOnDisclosurePage));
}

// StartJob calls this before each job starts. It also undoes ShowOnlyMTLFieldsOnPrint, because
// every field outside the added three is set to print again.
void CPaymentReceiptStyle::HideMTLFieldsOnPrint()
{
    m_MTLPrintMode = false;
    // A field set never shrinks, so the disclosure fields stay, hidden.
    for (FormField* field : m_FieldMgr.GetFields())
        field->SetHideOnPrint(IsIn(field->GetID(), kAddedForDisclosure));
}

bool CPaymentReceiptStyle::RunStyleSpecificPrintJob(const DOC_INFO&, TEditTag*, PrintJobNumber, void* info)
{
    // The untyped pointer must really point to receipt print information, as the cast does not
    // check it. Null is allowed and gives false.
    return PrintPaymentReceipt(static_cast<PayRcptPrintInfoTag*>(info));
}

bool CPaymentReceiptStyle::PrintPaymentReceipt(PayRcptPrintInfoTag* info)
{
    return info && PrintOneForm(info, info->job);
}

// It creates a PDF of the receipt and uploads it under the payment's merchant transaction id. The
// answer is true only if both steps succeed; without information, a payment or an id it is false
// and nothing is created.
bool CPaymentReceiptStyle::RunStyleSpecificUploadTask(const DOC_INFO& document, TEditTag*, PrintJobNumber, void* info)
{
    const CReceivePayment* payment = info ? PaymentOf(GetEditRecord(info)) : nullptr;
    const std::optional<Util::TString> id = payment ? MerchantTransactionId(*payment) : std::nullopt;
    // An id exists only if there was a payment, so the payment can be dereferenced after this
    // test.
    if (!id)
        return false;

    // This resets the upload request for callers that come here directly, and it takes effect only
    // once an id has been found.
    const ScopeExit uploadAgain([] { SetUploadReqest(true); });
    CTransactionMessage message = CTransactionMessage::Create(*payment);
    Util::TString path;
    Util::TString fileName;
    // The order matters: the upload is tried only after the PDF was created, and a failure there
    // skips it.
    return CreatePDFFile(document.docType, path, fileName, *id, &message) == kOk &&
           UploadCustomerReceipt(path, static_cast<int>(TRANSACTION_TYPE::Payment), *id) ==
               static_cast<int>(ReceiptUploadResult::Done);
}
