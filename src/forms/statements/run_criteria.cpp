/*
 * Turns the settings of one statement run into what the reading of targets needs: a date range,
 * list criteria, a bitmap of names and a walk from a name up its parents. MakeRunCriteria sets
 * neither the first day nor the bitmap, so a caller that wants them adds them to the result.
 */
#include "forms/statements/run_criteria.h"

#include "host/base/resources.h"

DateType32 LastDayOfRun(const StmtEditTag& edit)
{
    return edit.openTransactions ? edit.statementDate : edit.to;
}

DateType32 FirstDayOfLines(const StmtEditTag& edit)
{
    // An open transaction may be of any age, so the lines then have no lower limit.
    return edit.openTransactions ? LowDate() : edit.from;
}

TCritType MakeRunCriteria(const StmtEditTag& edit)
{
    TCritType criteria;
    if (edit.selection == StmtSelection::Single)
        criteria.name = edit.name;
    else if (edit.selection == StmtSelection::OfRep)
        criteria.rep = edit.rep;
    // Must follow the choice of name above, because it tests the name that was just set.
    criteria.forReminders =
        criteria.name.GetRecNum() == kNoRecord && ReminderEmailStateHandler::IsReminderEmailFlowEnabled();
    criteria.perJob = edit.perJob;
    criteria.to = LastDayOfRun(edit);
    criteria.openOnly = edit.openTransactions;
    if (edit.openTransactions && edit.pastDueOnly)
        criteria.dueBy = DecDate(DateSub(edit.statementDate, edit.daysPastDue));
    return criteria;
}

VTitMapTag GetSelectedCustomersBitmap(const StmtEditTag& edit)
{
    // Record numbers index the map directly: 50 names need slots 0 to 50.
    VTitMapTag names(GetNameListPtr()->GetFileCount() + 1);
    for (const CName& name : CStatementCustJobIter(edit)) {
        names[name.GetRecNum()] = true;
        if (!edit.perJob)
            EdListSetCritBitsForSingle(names, name);
    }
    return names;
}

void ForEachStatementOf(CName name, bool perJob, const std::function<void(const CName&)>& visit)
{
    // The name itself comes first, even without a parent.
    do
        visit(name);
    while (!perJob && name.UseAbstractParent());
}

WorkingScope ShowRunProgress(int names)
{
    constexpr int kProgressTexts = 2800;
    constexpr int kPreparingStatements = 122;
    return {GetVTWinInstance(), names, kProgressTexts, kPreparingStatements};
}
