/*
 * Answers by scanning the transaction's lines until the first match, so a transaction without
 * lines yields false.
 */
#include "print/line_origins.h"

#include "host/company/transaction_record.h"

#include <algorithm>

bool IsProgressBilling(const TransTag& transaction)
{
    return std::ranges::any_of(transaction.Lines(), &TargType::GetItemFromEst);
}

bool IsSalesOrderTransfer(const TransTag& transaction)
{
    return std::ranges::any_of(transaction.Lines(), &TargType::GetItemFromSalesOrder);
}
