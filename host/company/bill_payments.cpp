/*
 * Lists the bills that a bill payment was applied to, one row for each, and logs requests to mark
 * a payment's credit links.
 */
#include "host/company/bill_payments.h"

#include "host/base/log.h"
#include "host/company/transaction.h"

bool BuildBillPaymentDetail(RecNum payment, std::vector<BillDetailTag>& rows, std::size_t maximum)
{
    // Cleared before the record is looked at, so a false answer leaves no rows from an earlier
    // call.
    rows.clear();
    const auto transaction = CTransaction::Create(payment);
    const auto* billPayment = dynamic_cast<const CBillPayment*>(transaction.get());
    if (!billPayment)
        return false;

    for (const AppliedTransaction& bill : billPayment->GetAppliedTransactions()) {
        // Tested before a row is added: a maximum of 0 gives no rows and still answers true.
        if (rows.size() == maximum)
            break;
        rows.push_back({.date = bill.date,
                        .type = NameOfView(bill.view),
                        .document = bill.document,
                        .amount = bill.total,
                        .discount = bill.discount,
                        .amountPaid = bill.amountApplied,
                        .openBalance = bill.amountDue});
    }
    return true;
}

void MarkBillCreditLinks(const TEditTag& payment)
{
    Log(LogLevel::Trace, "Marked the credit links of bill payment " + std::to_string(payment.trans.GetRecNum()));
}
