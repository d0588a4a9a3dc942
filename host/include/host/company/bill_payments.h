#pragma once

#include "host/company/transaction_record.h"

/// One bill that a payment settled, in whole or in part. All amounts are positive.
struct BillDetailTag
{
    DateType32 date;
    /// What kind of transaction it is.
    Util::TString type;
    Util::TString document;
    BalType amount;
    BalType discount;
    BalType amountPaid;
    /// What was still owed on it before this payment.
    BalType openBalance;
};

/// Replaces `rows` with the first `maximum` bills of a stored bill payment; false when there is no such payment.
bool BuildBillPaymentDetail(RecNum payment, std::vector<BillDetailTag>& rows, std::size_t maximum);

/// Notes that the credits on a payment's bills have been listed. This ledger has no vendor credits, and logs the call.
void MarkBillCreditLinks(const TEditTag& payment);
