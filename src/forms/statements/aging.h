// Splits what a customer owes by how long it is past due.
#pragma once

#include "forms/statements/tx_list.h"
#include "host/company/statement_records.h"

#include <unordered_map>

/// The base date, and each of the four days that lie 30 before the last.
AgeDatesTag InitAgeDates(DateType32 base);
/// The aging period of a date: 0 from the base date on, up to 4 for more than 90 days before it.
int DateToAgePeriod(DateType32 date, const AgeDatesTag& dates);
/// Adds an open amount to the total, and to its period or to the credits.
void AddTxToAgeBals(DateType32 agingDate, const BalType& amount, AgeBalsTag& balances, const AgeDatesTag& dates);
/// Uses the credits up on the oldest amounts first; what is left lowers the current one.
void ApplyCredits(AgeBalsTag& balances);

/// The balances of one statement from its old and new lists, which the query's must equal.
AgeBalsTag AgeStatementLists(const StmtPrintInfoTag& info);

/// The balances of all names of a run, from one pass over their targets.
class AgingBalancesQuery : public CTxList<ItemInTxListTag>
{
public:
    /// Adds the run's targets to the balances; negative when they cannot be read.
    Result Execute(const StmtEditTag& edit);
    /// Zeros for a name without targets.
    const AgeBalsTag& GetAgingBalances(const CName& name) const;
    /// Whether statements go out as reminders, and there is something to remind of.
    bool CanShowReminder() const { return m_CanShowReminder; }
    /// Writes each name's balances to the operations log.
    void DumpResults() const;

protected:
    void OnTxlItemRead(TxUpdateTag* update) override;
    void OnTxlItemSetTargNeeds(TxListTag* list) override;
    void OnTxlItemSetNeedsDBAccess(TxListTag* list) override;
    /// Null when there are none to be had.
    virtual std::unique_ptr<TCritType> GetCriteria() const;

private:
    StmtEditTag m_Edit;
    AgeDatesTag m_AgeDates;
    std::unordered_map<RecNum, AgeBalsTag> m_Balances;
    AgeBalsTag m_NoBalances;
    bool m_CanShowReminder = false;
};
