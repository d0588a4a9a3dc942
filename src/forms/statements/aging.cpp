/*
 * Sorts the open amounts of a statement run into periods of 30 days and sums them by customer or
 * job. Free functions hold the arithmetic, and AgingBalancesQuery applies them to the targets it
 * reads. Execute fixes the dates first, then lets each target add its share to the balances, and
 * sets credits against charges only after the last target. GetAgingBalances is therefore meant to
 * be called after Execute has succeeded.
 */
#include "forms/statements/aging.h"

#include "forms/statements/run_criteria.h"
#include "host/base/log.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"

#include <algorithm>

namespace {

constexpr int kDaysPerPeriod = 30;

DateType32 AgingDateOf(const TargType& target)
{
    return GetAgingDate(target, PrefGetPrefHandle()->GetAgeFromTxDate());
}

} // namespace

AgeDatesTag InitAgeDates(DateType32 base)
{
    AgeDatesTag dates;
    for (int period = 0; period < kAgePeriodCount; ++period)
        dates[period] = DateSub(base, period * kDaysPerPeriod);
    return dates;
}

int DateToAgePeriod(DateType32 date, const AgeDatesTag& dates)
{
    int period = 0;
    // With a base of day 100 the limits are 100, 70, 40 and 10: day 100 gives 0, days 99 to 70
    // give 1, day 69 gives 2, and day 9 gives 4. Stopping at the last period keeps the index
    // inside the array.
    while (period < kAgePeriodCount - 1 && date < dates[period])
        ++period;
    return period;
}

void AddToAgePeriod(int period, const BalType& amount, AgeBalsTag& balances)
{
    balances.total += amount;
    (amount.IsPositive() ? balances.periods[period] : balances.credits) += amount;
}

void ApplyCredits(AgeBalsTag& balances)
{
    // Credits are zero or negative here, and these periods zero or positive, as AddToAgePeriod
    // leaves them. Credits of -100 against 30, 50 and 40 in periods 4, 3 and 2 leave 0, 0 and 20.
    // The total stays as it is, since it already includes the credits.
    for (int period = kAgePeriodCount - 1; period > 0; --period) {
        const BalType taken = std::min(BalNegate(balances.credits), balances.periods[period]);
        balances.periods[period] -= taken;
        balances.credits += taken;
    }
    // Credits larger than all the older periods together can make the current one negative.
    balances.periods.front() += balances.credits;
    balances.credits = {};
}

AgedAmount AgeOldTarget(const TargType& target, DateType32 statementDate)
{
    return {AgingDateOf(target), DatedOpenBalance(target, statementDate)};
}

AgedAmount AgeNewTarget(const TargType& target, DateType32 statementDate)
{
    // A charge is not due before a statement has told the customer of it.
    const bool unbilled = target.GetView() == TViewType::StatementCharge && target.GetDueDate().IsZero();
    // The highest date is never before the base date, so such a charge lands in period 0.
    return {unbilled ? HighDate() : AgingDateOf(target), DatedOpenBalance(target, statementDate)};
}

Result AgingBalancesQuery::Execute(const StmtEditTag& edit)
{
    // Comes first, because the dates, the criteria and OnTxlItemRead all read the run's settings
    // from m_Edit.
    m_Edit = edit;
    InitDates();
    const WorkingScope progress = ShowRunProgress(CStatementCustJobIter(edit).GetItemCount());

    // The criteria object is a temporary that is gone once this statement ends.
    const Result status = Create(GetCriteria().get());
    if (GetNumTxlItems() > 0 && ReminderEmailStateHandler::IsReminderEmailFlowEnabled())
        m_CanShowReminder = true;
    // Comes after the item count is taken, and before the failure check, so that a failed read is
    // cleaned up too.
    Destroy();
    if (Failed(status))
        return status;

    // Must wait until all targets are in: a credit may be read before the old charge that it
    // should lower.
    for (auto& [name, balances] : m_Balances)
        ApplyCredits(balances);
    return status;
}

const AgeBalsTag& AgingBalancesQuery::GetAgingBalances(const CName& name) const
{
    // Looks the name up with find, since operator[] would add an entry for each name asked about.
    const auto found = m_Balances.find(name.GetRecNum());
    return found != m_Balances.end() ? found->second : m_NoBalances;
}

void AgingBalancesQuery::DumpResults() const
{
    for (const auto& [name, balances] : m_Balances)
        Log(LogLevel::Note, CName(name).GetName() + '\t' + balances.ToString());
}

std::unique_ptr<TCritType> AgingBalancesQuery::GetCriteria() const
{
    auto criteria = std::make_unique<TCritType>(MakeRunCriteria(m_Edit));
    criteria->names = GetSelectedCustomersBitmap();
    return criteria;
}

void AgingBalancesQuery::OnTxlItemRead(TxUpdateTag* update)
{
    const TargType& target = update->target;
    AgeBalsTag share;
    // An earlier target counts twice over, in separate fields: its whole amount in the opening
    // balance, and what is still open of it in the aging.
    const bool inPeriod = target.GetDate() >= FirstDayOfLines(m_Edit);
    if (!inPeriod)
        share.opening += target.GetForeignAmount();
    const AgedAmount open =
        inPeriod ? AgeNewTarget(target, m_Edit.statementDate) : AgeOldTarget(target, m_Edit.statementDate);
    AddTxToAgeBals(open.agingDate, open.amount, share);

    const CName& name = target.GetCustomerName();
    AddAgingBalsToCustomerJob(name, share);
    // Each change of name is a step.
    if (name.GetRecNum() != m_LastName) {
        m_LastName = name.GetRecNum();
        Percent();
    }
}

void AgingBalancesQuery::OnTxlItemSetTargNeeds(TxListTag* list)
{
    // Names the target fields that OnTxlItemRead and the aging functions use; code there that
    // reads another field needs it listed here.
    TxListSetTargNeeds(*list, "date, due date, view, name, amount");
}

void AgingBalancesQuery::OnTxlItemSetNeedsDBAccess(TxListTag* list)
{
    TxListSetNeedsDBAccess(*list);
}

void AgingBalancesQuery::InitDates()
{
    InitAgeDates(LastDayOfRun(m_Edit));
}

void AgingBalancesQuery::InitAgeDates(DateType32 base)
{
    m_AgeDates = ::InitAgeDates(base);
}

int AgingBalancesQuery::DateToAgePeriod(DateType32 date) const
{
    return ::DateToAgePeriod(date, m_AgeDates);
}

void AgingBalancesQuery::AddTxToAgeBals(DateType32 agingDate, const BalType& amount, AgeBalsTag& balances) const
{
    AddToAgePeriod(DateToAgePeriod(agingDate), amount, balances);
}

// Without the leading `::` the member would call itself without end.
void AgingBalancesQuery::ApplyCredits(AgeBalsTag& balances)
{
    ::ApplyCredits(balances);
}

void AgingBalancesQuery::AddAgingBalsToCustomerJob(const CName& name, const AgeBalsTag& balances)
{
    // A name met for the first time gets a new entry from operator[], to which the share is then
    // added.
    ForEachStatementOf(name, m_Edit.perJob, [&](const CName& each) { m_Balances[each.GetRecNum()] += balances; });
}

VTitMapTag AgingBalancesQuery::GetSelectedCustomersBitmap() const
{
    return ::GetSelectedCustomersBitmap(m_Edit);
}
