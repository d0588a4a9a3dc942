/*
 * Answers questions about stored transactions from the current company's database and ledger. The
 * searches join each transaction to its target 0, where the name, the print mark and the discount
 * mark are kept. Open balances are not stored: they are worked out from a header and its links by
 * OpenAmount.
 */
#include "host/company/ledger.h"

#include "company/company.h"

// A discount has its payment's view and number, but is no form of its own.

RecNum FindTransaction(TViewType view, std::string_view number)
{
    // Numbers may repeat within a view; the lowest id then comes first.
    return Company::Require().database.Value<RecNum>(
        "SELECT id FROM transactions CROSS JOIN targets ON owner = id AND position = 0 "
        "WHERE view = ? AND number = ? AND NOT discount ORDER BY id",
        view, number);
}

std::vector<RecNum> ListTransactions(TViewType view)
{
    std::vector<RecNum> transactions;
    Statement rows = Company::Require().database.Query(
        "SELECT id FROM transactions CROSS JOIN targets ON owner = id AND position = 0 "
        "WHERE view = ? AND NOT discount ORDER BY id",
        view);
    while (rows.Step())
        transactions.push_back(rows.Get<RecNum>());
    return transactions;
}

std::vector<RecNum> ListLatestTransactions(const CName& name, int count)
{
    std::vector<RecNum> transactions;
    // The id breaks ties, so of two transactions with the same date the one with the higher number
    // comes first.
    Statement rows = Company::Require().database.Query(
        "SELECT id FROM transactions CROSS JOIN targets ON owner = id AND position = 0 "
        "WHERE name = ? AND NOT discount ORDER BY date DESC, id DESC LIMIT ?",
        name.GetRecNum(), count);
    // The name is tested before the first step, so an invalid name gives an empty list without a
    // row being read.
    while (name.IsValid() && rows.Step())
        transactions.push_back(rows.Get<RecNum>());
    return transactions;
}

bool ReadHeaderTarget(RecNum transaction, TargType& target)
{
    const std::optional<TargType> header = Company::Require().ledger.ReadHeader(transaction);
    // On failure the caller's target is blanked, so nothing of an earlier read stays in it.
    target = header.value_or(TargType());
    return header.has_value();
}

BalType OpenTargetBalance(const TargType& target)
{
    return DatedOpenBalance(target, HighDate());
}

BalType DatedOpenBalance(const TargType& target, DateType32 date)
{
    return OpenAmount(target, Company::Require().ledger.ReadLinks(target.GetRecNum()), date);
}

DateType32 GetAgingDate(const TargType& target, bool ageFromTxDate)
{
    // The whole `||` is the condition: the transaction's date is taken when asked for, and also
    // when there is no due date.
    return ageFromTxDate || target.GetDueDate().IsZero() ? target.GetDate() : target.GetDueDate();
}

bool SetTransactionToBePrinted(RecNum transaction, bool toBePrinted)
{
    return TryWriting([&](Company& company) {
        // Gives up before touching the row when someone else holds the transaction.
        if (company.locks->OtherHolder({LockKey::Kind::Transaction, transaction}))
            return false;
        // Only target 0 changes. The revision stays as it is, so Ledger::Store still accepts a
        // record read before this.
        company.database.Run("UPDATE targets SET to_be_printed = ? WHERE owner = ? AND position = 0", toBePrinted,
                             transaction);
        return true;
    });
}
