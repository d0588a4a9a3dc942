// Splits what a customer owes by how long it is past due.
#pragma once

#include "forms/statements/tx_list.h"
#include "host/company/statement_records.h"

#include <unordered_map>

// What the query and the statement's own check of it share.

/// The base date, and each of the four days that lie 30 before the last.
AgeDatesTag InitAgeDates(DateType32 base);
/// The aging period of a date: 0 from the base date on, up to 4 for more than 90 days before it.
int DateToAgePeriod(DateType32 date, const AgeDatesTag& dates);
/// Adds an open amount to the total, and to the period or, when it is not positive, to the credits.
void AddToAgePeriod(int period, const BalType& amount, AgeBalsTag& balances);
/// Uses the credits up on the oldest amounts first; what is left lowers the current one.
void ApplyCredits(AgeBalsTag& balances);

/// What is still open of a target, and the day from which that ages.
struct AgedAmount
{
    DateType32 agingDate;
    BalType amount;
};
/// Of a target before the statement's period; its whole amount is also brought forward, by the caller.
AgedAmount AgeOldTarget(const TargType& target, DateType32 statementDate);
/// Of a target in the period, or of any target when the statement shows what is open: what was open on the statement
/// date.
AgedAmount AgeNewTarget(const TargType& target, DateType32 statementDate);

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
    /// The age dates from the day that the run's ages count from, or from the given one.
    void InitDates();
    void InitAgeDates(DateType32 base);
    int DateToAgePeriod(DateType32 date) const;
    void AddTxToAgeBals(DateType32 agingDate, const BalType& amount, AgeBalsTag& balances) const;
    static void ApplyCredits(AgeBalsTag& balances);
    /// Adds a target's share to the balances of its name and, unless each job gets its own statement, of every name
    /// above it.
    void AddAgingBalsToCustomerJob(const CName& name, const AgeBalsTag& balances);
    VTitMapTag GetSelectedCustomersBitmap() const;

    StmtEditTag m_Edit;
    /// Of the target read last.
    RecNum m_LastName = kNoRecord;
    AgeDatesTag m_AgeDates;
    std::unordered_map<RecNum, AgeBalsTag> m_Balances;
    AgeBalsTag m_NoBalances;
    bool m_CanShowReminder = false;
};
