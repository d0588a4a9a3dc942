/*
 * Builds the texts of the disclosure page and prints that page through the receipt's own style.
 * AddMtlDiscPageToReceipt checks that the feature is on and that the payment method is a disclosed
 * one, then switches the style to the disclosure fields, registers the form, prints it and
 * switches back. BuildMTLTransactionData describes an electronic payment from the ledger and any
 * other from its card data, leaving out the lines whose value is empty.
 */
#include "print/disclosure_page.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/base/lists.h"
#include "host/base/log.h"
#include "host/base/resources.h"
#include "host/base/scope.h"
#include "host/base/settings.h"
#include "host/company/transaction.h"
#include "host/net/merchant_service.h"
#include "host/printing/print_values.h"

namespace {

constexpr int kDisclosureTexts = 1600;

// A payment by a method outside this list gets no disclosure page.
constexpr PayMethKind kDisclosedMethods[] = {PayMethKind::CreditCard, PayMethKind::ChargeCard, PayMethKind::StoreCard,
                                             PayMethKind::OtherCard,  PayMethKind::DebitCard,  PayMethKind::Electronic};

constexpr std::string_view kEndOfLine = "\n";
constexpr std::string_view kEndOfParagraph = "\n\n";

/// Nothing for an empty value.
Util::TString Line(const Util::TString& value, std::string_view end)
{
    return value.empty() ? value : value + Util::TString(end);
}

// The label goes with the value, so an empty id leaves neither a bare label nor an empty line.
Util::TString Line(DisclosureText label, const Util::TString& value, std::string_view end)
{
    return value.empty() ? value : LoadDisclosureText(label) + Line(value, end);
}

Util::TString DescribeElectronicPayment(const CTransaction& payment)
{
    const TransTag& trans = payment.GetTrans();
    const TargType& header = *trans.GetTarget(0);
    return Line(payment.GetPaymentMethod().GetName(), kEndOfLine) +
           Line(DisclosureText::TransactionDate, DateToString(ZoritDateToPrintDate(trans.GetMaster()->GetDate())),
                kEndOfParagraph) +
           Line(DisclosureText::CustomerName, header.GetCustomerName().GetName(), kEndOfLine) +
           Line(DisclosureText::TransactionId, header.GetEPaymentTxnID(), kEndOfLine);
}

Util::TString DescribeCardPayment(const CTransaction& payment)
{
    const CARCreditCardPmtData* card = payment.GetCreditCardPmtData();
    if (!card)
        return {};
    // The date is that of the card transaction, while an electronic payment shows the date of the
    // ledger's master record.
    return Line(DisclosureText::TransactionDate, DateToString(card->GetTransactionDate()), kEndOfParagraph) +
           Line(payment.GetPaymentMethod().GetName(), kEndOfLine) +
           Line(MaskAccountNumber(card->GetCreditCardNumber()), kEndOfParagraph) +
           Line(DisclosureText::CustomerName, card->GetNameOnCard(), kEndOfParagraph) +
           Line(DisclosureText::Authorization, card->GetAuthorizationCode(), kEndOfLine) +
           Line(DisclosureText::TransactionId, card->GetCreditCardTransID(), kEndOfLine);
}

} // namespace

const Util::TString& LoadDisclosureText(DisclosureText text)
{
    // The enumerator's number is the index of the entry, so the enumerators must keep their
    // values.
    return GetIndStringC(GetStyleInstance(), kDisclosureTexts, static_cast<int>(text));
}

// The sign is dropped before formatting, so -107.00 and 107.00 give the same line.
Util::TString DisclosureTotal(const TargType& header)
{
    // What the card was charged: target 0 holds the whole of it, tax included (adding the tax total, which has the
    // lines' sign, would leave the subtotal), and a payment's has the ledger's sign.
    return LoadDisclosureText(DisclosureText::TotalAmount) + '$' +
           Money2StrWithCurrencyFormat(header.GetForeignAmount().Abs(),
                                       header.GetCurrency().GetForeignCurrencyFormat());
}

std::optional<Util::TString> MerchantTransactionId(const CTransaction& payment)
{
    // The kind is asked first, so an electronic payment answers with the id of target 0 whatever
    // card data it has. That id may be empty, which is not the same as nothing.
    if (payment.GetPaymentMethod().GetKind() == PayMethKind::Electronic)
        return payment.GetTrans().GetTarget(0)->GetEPaymentTxnID();
    if (const CARCreditCardPmtData* card = payment.GetCreditCardPmtData())
        return card->GetCreditCardTransID();
    return std::nullopt;
}

bool CFormStyle::IsMTLReceiptEnabled()
{
    if (!CreditCardPayment::UserHasKPS())
        return false;
    // The note below is logged only for a user who passed the first check.
    if (KillSwitchHelper::IsFeatureKeyExistAndEnabled("VTDT_PAYMENTS_MTL", "MTLReceipts"))
        return true;
    Log(LogLevel::Note, "MTL RECEIPTS: User is  KPS enabled but MTL receipts are disabled");
    return false;
}

bool CFormStyle::AddMtlDiscPageToReceipt(CFormStyle* style, PrintJobNumber job, void* context, TEditTag* edit,
                                         PR_REG_ERR_TYPE& error, const DOC_INFO& document)
{
    if (!IsMTLReceiptEnabled() || !style || !edit || !edit->transaction)
        return false;
    if (!IsIn(edit->transaction->GetPaymentMethod().GetKind(), kDisclosedMethods))
        return false;

    // Set up before the fields are switched, so that the receipt's fields come back on each way
    // out, a failed registration included.
    const ScopeExit backToReceipt([style] { style->HideMTLFieldsOnPrint(); });
    style->ShowOnlyMTLFieldsOnPrint();
    if (style->RegisterForm(job, error, edit))
        style->RunStyleSpecificPrintJob(document, edit, job, context);
    else
        Log(LogLevel::Failure, "GFX: register failed... MTL form does not fit");
    // True means that the page was called for, not that it printed: a failed registration ends
    // here too.
    return true;
}

Util::TString CFormStyle::BuildMTLTransactionData(TEditTag* edit)
{
    Util::TString text;
    if (const CTransaction* payment = edit ? edit->transaction : nullptr) {
        const bool electronic = payment->GetPaymentMethod().GetKind() == PayMethKind::Electronic;
        text = electronic ? DescribeElectronicPayment(*payment) : DescribeCardPayment(*payment);
    }
    // Without a transaction, or for a card payment without card data, the text is just two line
    // ends and the notice.
    return text.append(kEndOfParagraph).append(LoadDisclosureText(DisclosureText::NoFees));
}
