#pragma once

#include "host/company/transaction_record.h"

#include <vector>

// Finding transactions in the current company file, and what is open of them. A file that cannot be read throws
// CompanyError.

/// The first transaction of this view with this number; kNoRecord when there is none.
RecNum FindTransaction(TViewType view, std::string_view number);

/// The transactions of this view in the order in which they were entered.
std::vector<RecNum> ListTransactions(TViewType view);

/// The last `count` transactions with a name, the latest first.
std::vector<RecNum> ListLatestTransactions(const CName& name, int count);

/// Reads target 0 of a transaction alone; false when there is none.
bool ReadHeaderTarget(RecNum transaction, TargType& target);

/// The amount of a transaction's target 0 that is not settled yet, with the target's sign.
BalType OpenTargetBalance(const TargType& target);
/// The open balance that the transaction itself holds: target 0 less what has been paid, credited or refunded by the
/// end of the day `asOf`.
inline BalType OpenTransactionBalance(const TransTag& trans, DateType32 asOf = HighDate())
{
    return trans.GetTransBalance(asOf);
}

/// The open balance of a target as it stood at the end of a day.
BalType DatedOpenBalance(const TargType& target, DateType32 date);

/// The day from which the target is aged: its due date, if it has one and ages are not counted from its date.
DateType32 GetAgingDate(const TargType& target, bool ageFromTxDate);

/// Notes in the company file, in one write, that these transactions were printed.
void LogTransactionsPrinted(std::span<const RecNum> transactions);

/// Sets or clears a transaction's mark "to be printed"; false when another user has it locked or the write fails.
bool SetTransactionToBePrinted(RecNum transaction, bool toBePrinted);
