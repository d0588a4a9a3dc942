// What a bill payment stub prints.
#include "forms/payments/bill_payment_fields.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/payments/payment_values.h"
#include "host/company/bill_payments.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"

namespace {

using namespace StubField;

// This is the limit handed to BuildBillPaymentDetail for the bills of one payment.
constexpr std::size_t kMaxBills = 10000;
// It serves both as the number of digits printed and as the shortest account number that is
// printed from at all.
constexpr std::size_t kAccountDigitsShown = 4;

// The tests run in order of precedence: a payment made online prints "Online" even when its
// account is a credit card. If there is no transaction, or it is not a bill payment, the cast
// gives null and a default account is tested instead. An account that is neither a credit card nor
// a bank account gives empty text.
FieldValue PaymentType(const FormSource& source)
{
    const auto* payment = dynamic_cast<const CBillPayment*>(source.edit.transaction);
    if (payment && payment->IsBillPaidOnline())
        return TextValue("Online");
    const CAccnt account = payment ? payment->GetAccount() : CAccnt();
    if (account.IsValid() && account.GetType() == AccountType::CreditCard)
        return TextValue("Credit Card");
    return TextValue(account.IsValid() && account.GetType() == AccountType::Bank ? "Check" : "");
}

// This fills the table title. With account 123456789 and a vendor set up for direct deposit, the
// last four of nine characters start at position 5, so it prints "Direct Deposit to XXXXX6789".
// There are five X's whatever the length of the account.
FieldValue DirectDepositLine(const FormSource& source)
{
    if (!source.Master().GetIsDirectDepositPaymentMethod())
        return TextValue({});
    Util::TString line = "Direct Deposit";
    // The vendor is kept in a local because the account below is bound by reference and may refer
    // to storage inside it.
    const CName vendor = source.Name();
    const Util::TString& account = vendor.GetDirectDepositAccount();
    // The length test also protects the subtraction: the size is unsigned, so a shorter account
    // would wrap round to a huge position. Such an account leaves the line at "Direct Deposit".
    if (vendor.IsVendorSetupforDirectDeposit() && account.size() >= kAccountDigitsShown)
        line += " to XXXXX" + account.substr(account.size() - kAccountDigitsShown);
    return TextValue(std::move(line));
}

/// Unlike the other contact lines, it is empty in a preview.
FieldValue CompanyEmail(const FormSource& source)
{
    // What counts is whether the edit record has a transaction, not the preview flag of the print
    // information.
    return TextValue(source.edit.transaction ? CDynamicPrefs::GetEmailAddress() : "");
}

// The memo of a table line is not a memo here: LineOf stores the bill's type in it.
FieldValue BillType(const LineSource& source)
{
    return TextValue(source.line.GetStrMemo());
}

// The getters in the lines part have to match the setters in LineOf. A bill of 500.00 with a
// discount of 10.00 and 490.00 paid comes back through GetOrigAmount, GetNewAmount and GetAmount
// in that order.
constexpr KindValues kValues{.form = {{kDate, PaymentValue::Date},
                                      {kReference, PaymentValue::Reference},
                                      {kEmail, CompanyEmail},
                                      {kPaymentAmount, PaymentValue::Amount},
                                      {kPaymentType, PaymentType},
                                      {kPaidToAddress, PaymentValue::NameAddress},
                                      {kTableTitle, DirectDepositLine}},
                             .lines = {{kBillDate, PaymentValue::LineDate},
                                       {kBillType, BillType},
                                       {kBillReference, PaymentValue::LineDocument},
                                       {kBillBalance, PaymentValue::LineMoney<&TargType::GetOpenBalance>},
                                       {kBillAmount, PaymentValue::LineMoney<&TargType::GetOrigAmount>},
                                       {kDiscount, PaymentValue::LineMoney<&TargType::GetNewAmount>},
                                       {kAmountPaid, PaymentValue::LineMoney<&TargType::GetAmount>}}};

// It carries a bill in the general transaction line that the shared table printing reads, so some
// values sit in members named for something else, such as the discount in newAmount.
TargType LineOf(const BillDetailTag& bill)
{
    TargType line;
    line.SetDate(bill.date);
    line.SetStrMemo(bill.type);
    line.SetDocument(bill.document);
    line.Data().origAmount = bill.amount;
    line.Data().newAmount = bill.discount;
    line.SetOpenBalance(bill.openBalance);
    line.SetAmount(bill.amountPaid);
    return line;
}

} // namespace

EPrintBillPaymentResult
CBillPaymentStyle::PrintBillPaymentAsPerTemplate(TEditTag* edit, const TransTag* trans,
                                                 std::unique_ptr<BillPaymentPrintInfoTag>* keepInfo)
{
    auto info = std::make_unique<BillPaymentPrintInfoTag>();
    info->edit = edit;
    info->trans = trans;
    try {
        bool printed = false;
        const EPrintBillPaymentResult result = PrintPayment(*info, printed);
        // The caller's pointer is changed only after a successful print. Otherwise the information
        // is destroyed on return, and the caller keeps what it had.
        if (printed && keepInfo)
            *keepInfo = std::move(info);
        return result;
    } catch (const std::exception&) {
        LogLine(LogLevel::Failure,
                "PrintBillPaymentAsPerTemplate - Unable to print BillPayment data as per billpayment style template!!");
        // PrintPages sets attempted just before it prints the form. An exception during locking,
        // reading or printer setup therefore answers NothingPrinted, and a later one
        // PrintingError.
        return info->attempted ? EPrintBillPaymentResult::PrintingError : EPrintBillPaymentResult::NothingPrinted;
    }
}

JOB_END_TYPE CBillPaymentStyle::PrintAllBillPaymentAsPerTemplate(const FOTxlTag* list, bool preview)
{
    try {
        return PrintPayments(list, preview);
    } catch (const std::exception&) {
        LogLine(LogLevel::Failure, "PrintAllBillPaymentAsPerTemplate - Unable to print multiple BillPayment "
                                   "transactions as per billpayment style template!!");
        return JOB_END_TYPE::Failed;
    }
}

bool CBillPaymentStyle::PrintBillPayment(BillPaymentPrintInfoTag* info)
{
    if (!info) {
        LogLine(LogLevel::Trace, "PrintBillPayment: BillPaymentPrintInfoHandle is null !!");
        return false;
    }
    // The job number was put into the information by StartJob, so this works only between the
    // start and the end of a job.
    return PrintOneForm(info, info->job);
}

const KindValues& CBillPaymentStyle::GetValues() const
{
    return kValues;
}

std::vector<PaymentTableLine> CBillPaymentStyle::GetTableLines(const PaymentPrintInfo& info) const
{
    // A payment whose bills cannot be had prints an empty table.
    std::vector<BillDetailTag> bills;
    // The edit record is read without a test. PrintPayment stops without one, and PrintForm puts a
    // blank record in its place.
    if (!BuildBillPaymentDetail(info.edit->trans.GetRecNum(), bills, kMaxBills))
        return {};
    std::vector<PaymentTableLine> lines;
    lines.reserve(bills.size());
    // The index is taken before the line is added, so the lines are numbered 0, 1, 2 in the order
    // of the bills.
    for (const BillDetailTag& bill : bills)
        lines.push_back({.index = static_cast<int>(lines.size()), .line = LineOf(bill)});
    return lines;
}

void CBillPaymentStyle::EndTable(const PaymentPrintInfo& info) const
{
    MarkBillCreditLinks(*info.edit);
}
