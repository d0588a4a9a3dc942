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

void AddOldTarget(const TargType& target, DateType32 statementDate, AgeBalsTag& balances, const AgeDatesTag& dates)
{
    balances.opening += target.GetForeignAmount();
    AddTxToAgeBals(AgingDateOf(target), DatedOpenBalance(target, statementDate), balances, dates);
}

/// `openToday`: links count whatever their dates.
void AddNewTarget(const TargType& target, DateType32 statementDate, bool openToday, AgeBalsTag& balances,
                  const AgeDatesTag& dates)
{
    // A charge is not due before a statement has told the customer of it.
    const bool unbilled = target.GetView() == TViewType::StatementCharge && target.GetDueDate().IsZero();
    AddTxToAgeBals(unbilled ? HighDate() : AgingDateOf(target),
                   openToday ? OpenTargetBalance(target) : DatedOpenBalance(target, statementDate), balances, dates);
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
    while (period < kAgePeriodCount - 1 && date < dates[period])
        ++period;
    return period;
}

void AddTxToAgeBals(DateType32 agingDate, const BalType& amount, AgeBalsTag& balances, const AgeDatesTag& dates)
{
    balances.total += amount;
    (amount.IsPositive() ? balances.periods[DateToAgePeriod(agingDate, dates)] : balances.credits) += amount;
}

void ApplyCredits(AgeBalsTag& balances)
{
    for (int period = kAgePeriodCount - 1; period > 0; --period) {
        const BalType taken = std::min(-balances.credits, balances.periods[period]);
        balances.periods[period] -= taken;
        balances.credits += taken;
    }
    balances.periods.front() += balances.credits;
    balances.credits = {};
}

AgeBalsTag AgeStatementLists(const StmtPrintInfoTag& info)
{
    AgeBalsTag balances;
    TargType target;
    for (const ItemInTxListTag& item : TxListGetItems(info.oldList)) {
        if (TxListTargRead(item, target))
            AddOldTarget(target, info.statementDate, balances, info.ageDates);
    }
    for (const ItemInTxListTag& item : TxListGetItems(info.newList)) {
        if (TxListTargRead(item, target))
            AddNewTarget(target, info.statementDate, info.openTransactions, balances, info.ageDates);
    }
    ApplyCredits(balances);
    return balances;
}

Result AgingBalancesQuery::Execute(const StmtEditTag& edit)
{
    m_Edit = edit;
    m_AgeDates = InitAgeDates(LastDayOfRun(edit));
    const WorkingScope progress = ShowRunProgress(CStatementCustJobIter(edit).GetItemCount());

    const Result status = Create(GetCriteria().get());
    if (GetNumTxlItems() > 0 && ReminderEmailStateHandler::IsReminderEmailFlowEnabled())
        m_CanShowReminder = true;
    Destroy();
    if (Failed(status))
        return status;

    for (auto& [name, balances] : m_Balances)
        ApplyCredits(balances);
    return status;
}

const AgeBalsTag& AgingBalancesQuery::GetAgingBalances(const CName& name) const
{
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
    criteria->names = GetSelectedCustomersBitmap(m_Edit);
    return criteria;
}

void AgingBalancesQuery::OnTxlItemRead(TxUpdateTag* update)
{
    const TargType& target = update->target;
    AgeBalsTag share;
    if (target.GetDate() >= FirstDayOfLines(m_Edit))
        AddNewTarget(target, m_Edit.statementDate, m_Edit.openTransactions, share, m_AgeDates);
    else
        AddOldTarget(target, m_Edit.statementDate, share, m_AgeDates);

    // Targets come by date, so a name counts as progress when it is first met.
    const std::size_t known = m_Balances.size();
    ForEachStatementOf(target.GetCustomerName(), m_Edit.perJob,
                       [&](const CName& name) { m_Balances[name.GetRecNum()] += share; });
    if (m_Balances.size() > known)
        Percent();
}

void AgingBalancesQuery::OnTxlItemSetTargNeeds(TxListTag* list)
{
    TxListSetTargNeeds(*list, "date, due date, view, name, amount");
}

void AgingBalancesQuery::OnTxlItemSetNeedsDBAccess(TxListTag* list)
{
    TxListSetNeedsDBAccess(*list);
}
