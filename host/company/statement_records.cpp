/*
 * Works out which names a statement run covers and adds up aged balances. ChosenNames scans the
 * name list by the kind of selection, and the iterator's constructor hands the result to Add,
 * which sorts it and, if asked, puts the jobs of each name right behind it. AgeBalsTag sums
 * balances figure by figure and writes them as tab-separated text.
 */
#include "host/company/statement_records.h"

#include "host/base/log.h"
#include "host/base/settings.h"

#include <algorithm>

namespace {

std::vector<CName> ChosenNames(const StmtEditTag& edit)
{
    std::vector<CName> names;
    // Record numbers start at 1 and the count is itself a number to visit, hence the inclusive
    // bound.
    for (RecNum recNum = 1; recNum <= GetNameListPtr()->GetFileCount(); ++recNum) {
        const CName name(recNum);
        // A single selection takes the given name even if it is a job. The other selections skip
        // jobs here, because Add brings them in through their parents.
        const bool chosen =
            edit.selection == StmtSelection::Single
                ? name == edit.name
                : !name.IsJob() && (edit.selection == StmtSelection::All || name.GetSalesRep() == edit.rep);
        if (chosen && !name.IsVendor())
            names.push_back(name);
    }
    return names;
}

} // namespace

AgeBalsTag& AgeBalsTag::operator+=(const AgeBalsTag& other)
{
    opening += other.opening;
    credits += other.credits;
    total += other.total;
    for (int period = 0; period < kAgePeriodCount; ++period)
        periods[period] += other.periods[period];
    return *this;
}

Util::TString AgeBalsTag::ToString() const
{
    Util::TString text = Money2Str(opening) + '\t' + Money2Str(credits) + '\t' + Money2Str(total);
    for (const BalType& amount : periods)
        text += '\t' + Money2Str(amount);
    return text;
}

void AgeBalsTag::Dump() const
{
    Log(LogLevel::Note, ToString());
}

CStatementCustJobIter::CStatementCustJobIter(const StmtEditTag& edit)
{
    Add(ChosenNames(edit), edit.perJob);
}

void CStatementCustJobIter::Add(std::vector<CName> names, bool withJobs)
{
    // Each call sorts only its own list, so jobs are ordered among their siblings. Names B and A,
    // where A has jobs Y and X, come out as A, X, Y, B.
    std::ranges::sort(
        names, [](const CName& a, const CName& b) { return Util::CompareStrings(a.GetName(), b.GetName()) < 0; });
    for (const CName& name : names) {
        m_Names.push_back(name);
        if (withJobs)
            Add(name.GetJobs(), true);
    }
}

bool ReminderEmailStateHandler::IsReminderEmailFlowEnabled()
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("ReminderEmail", "FlowEnabled");
}
