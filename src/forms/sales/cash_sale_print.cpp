// What a sales receipt prints of its own, its payment disclosure page, and its upload to the merchant service.
#include "core/usage_events.h"
#include "forms/sales/card_payment_fields.h"
#include "forms/sales/cash_sale_style.h"
#include "forms/sales/sales_values.h"
#include "host/base/lists.h"
#include "host/company/transaction.h"
#include "host/net/merchant_service.h"
#include "print/disclosure_page.h"

namespace {

constexpr STYLE_FIELDS kDisclosurePageFields[] = {TITLE, CONAME, TEXT, IMAGE, MTLLEGL, MTLTOTAL, MTLTRANS, MTLDISC};
/// The disclosure fields that a sale's first disclosure page adds.
constexpr STYLE_FIELDS kReceiptDisclosureFields[] = {MTLLEGL, MTLTOTAL, MTLTRANS};

FieldValue PaymentMethod(const FormSource& s)
{
    return TextValue(s.Header().GetPayMeth().GetName());
}

constexpr KindValues kCashSaleValues{
    .form = {{TERMS, PaymentMethod}, {MSG, SalesValue::Message}, {TOTAL, SalesValue::Total}},
    .lines = {{QTY, SalesValue::Quantity}, {AMOUNT, SalesValue::Amount}, {TAX_CODE, SalesValue::TaxCode}}};

template <class Field>
void AddIfMissing(FormFieldManager& fields, STYLE_FIELDS id)
{
    if (!fields.GetFieldByID(id))
        fields.Add<Field>();
}

/// The receipt has printed, so the user is not troubled with this.
void TrackFailure(const Util::TString& what)
{
    SendUsageText(UsageEvent::kTemplates, "EventSource=PaymentReceiptTemplatesTracking:: " + what);
}

} // namespace

bool CashSaleStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                         int lineIndex)
{
    return kCashSaleValues.AddOrCommon(*this, edit, line, tag, result, lineIndex);
}

void CashSaleStyle::ShowOnlyMTLFieldsOnPrint()
{
    if (!IsMTLReceiptEnabled())
        return;
    m_MTLPrintMode = true;
    AddIfMissing<FormMTLDataFieldTransactionData>(m_FieldMgr, MTLTRANS);
    AddIfMissing<FormMTLDataFieldTotal>(m_FieldMgr, MTLTOTAL);
    AddIfMissing<FormMTLDataFieldLegal>(m_FieldMgr, MTLLEGL);
    for (FormField* field : m_FieldMgr.MakeMainIterator())
        field->SetHideOnPrint(!IsIn(field->GetID(), kDisclosurePageFields));
}

void CashSaleStyle::HideMTLFieldsOnPrint()
{
    m_MTLPrintMode = false;
    for (FormField* field : m_FieldMgr.MakeMainIterator()) {
        // Serial numbers that print below the description must not come back as a column too.
        field->SetHideOnPrint(field->GetID() == SERIALLOTNUMBER && m_appendSNToDesc);
    }
    for (const STYLE_FIELDS id : kReceiptDisclosureFields)
        HideFieldOnPrint(m_FieldMgr, id);
}

bool CashSaleStyle::RunStyleSpecificPrintJob(const DOC_INFO& document, TEditTag* edit, PrintJobNumber job, void*)
{
    return PrintJob(document, edit, job);
}

bool CashSaleStyle::RunStyleSpecificUploadTask(const DOC_INFO& document, TEditTag* edit, PrintJobNumber, void*)
{
    const CTransaction* sale = edit ? edit->transaction : nullptr;
    const std::optional<Util::TString> paymentId = sale ? MerchantTransactionId(*sale) : std::nullopt;
    if (!paymentId)
        return false;

    Util::TString path;
    Util::TString fileName;
    CTransactionMessage message = CTransactionMessage::Create(*sale);
    if (CreatePDFFile(document.docType, path, fileName, *paymentId, &message) != kOk) {
        TrackFailure("StyleSpecificPrint Job PDF generation failed");
        return false;
    }
    const int answer = UploadCustomerReceipt(path, static_cast<int>(TRANSACTION_TYPE::Payment), *paymentId);
    if (answer != static_cast<int>(ReceiptUploadResult::Done)) {
        TrackFailure("PDF upload failed");
        return false;
    }
    return true;
}
