#pragma once

#include "company/database.h"
#include "host/company/transaction_record.h"

#include <functional>
#include <optional>

/// The stored transactions, their links, and each name's balance. Only the balances are kept in memory.
class Ledger
{
public:
    explicit Ledger(Database& database) : m_Database(database) {}

    static void CreateTables(Database& database);

    bool Has(RecNum transaction);
    /// Reads into a blank record; false when there is no such transaction.
    bool Read(RecNum transaction, TransTag& trans);
    std::optional<TargType> ReadHeader(RecNum transaction);
    /// Gives target 0 of every transaction that changes what a customer owes, in this period, by date and then as
    /// entered.
    void ForEachReceivable(DateType32 from, DateType32 to, const std::function<void(const TargType&)>& visit);
    std::vector<TransactionLink> ReadLinks(RecNum transaction);

    /// Stores the record as it is, numbering a new one; false when it has been saved since it was read.
    bool Store(TransTag& trans);
    /// Notes that `payer`, a payment or a credit, settles part of the link's other transaction.
    void AddLink(const TargType& payer, const TransactionLink& link);

    /// What the name owes, without its jobs.
    BalType BalanceOf(const CName& name);
    void ForgetBalances() { m_Balances.clear(); }

private:
    void AddToBalance(const CName& name, const BalType& amount);
    void StoreMaster(TransTag& trans);

    Database& m_Database;
    std::unordered_map<RecNum, BalType> m_Balances;
};

/// What of a target 0's amount the links dated up to `asOf` leave open.
BalType OpenAmount(const TargType& header, std::span<const TransactionLink> links, DateType32 asOf = HighDate());
