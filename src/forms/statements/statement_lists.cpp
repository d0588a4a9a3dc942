/*
 * Reads the targets of a whole run in one pass and hands each to the lists of the statements it
 * belongs to. Read first makes an empty pair of lists per name, then creates a big list whose
 * filter passes each target to Add, which picks the list by date.
 */
#include "forms/statements/statement_lists.h"

#include "forms/statements/run_criteria.h"
#include "forms/statements/stopwatch.h"

Result OldAndNewTxLists::Read(const StmtEditTag& edit, bool withOldLists)
{
    m_FirstNewDay = FirstDayOfLines(edit);
    // Must come before the big list is read: Add skips names that have no entry yet.
    MakeEmptyLists(edit, withOldLists && !edit.openTransactions);

    TCritType criteria = MakeRunCriteria(edit);
    criteria.names = GetSelectedCustomersBitmap(edit);
    criteria.from = withOldLists ? LowDate() : m_FirstNewDay;
    const Stopwatch watch;
    TxListPtr bigList;
    const Result status = CreateTxList(criteria, {.filter = OldAndNewTxListFilterProc, .refCon = this}, bigList);
    Log(LogLevel::Timing, Util::Format("Time elapsed to create the big txlist = %f seconds.", watch.Seconds()));
    return status;
}

void OldAndNewTxLists::MakeEmptyLists(const StmtEditTag& edit, bool withOldLists)
{
    TCritType criteria = MakeRunCriteria(edit);
    // These lists start without targets; Add fills them later.
    criteria.startEmpty = true;
    const CStatementCustJobIter names(edit);
    const WorkingScope progress = ShowRunProgress(names.GetItemCount());
    for (const CName& name : names) {
        Percent();
        TxLists& lists = m_Lists[name.GetRecNum()];
        if (withOldLists)
            CreateTxList(criteria, {}, lists.oldList);
        CreateTxList(criteria, {}, lists.newList);
    }
}

OldAndNewTxLists::TxLists* OldAndNewTxLists::Find(const CName& name)
{
    const auto found = m_Lists.find(name.GetRecNum());
    return found != m_Lists.end() ? &found->second : nullptr;
}

void OldAndNewTxLists::Add(const TargType& target, bool perJob)
{
    ForEachStatementOf(target.GetName(), perJob, [&](const CName& name) {
        // A missing old list is not reached: without old lists reading starts at m_FirstNewDay,
        // and for open transactions that is LowDate.
        if (const TxLists* lists = Find(name))
            TxlAddToList((target.GetDate() < m_FirstNewDay ? lists->oldList : lists->newList).get(), target);
    });
}

long long OldAndNewTxListFilterProc(TxListTag* list, TxListProcMsgTag message, TxUpdateTag* update, ItemInTxListTag*)
{
    if (message == TxListProcMsgTag::ItemRead)
        static_cast<OldAndNewTxLists*>(TxListGetRefCon(*list))->Add(update->target, TxListGetCriteria(*list).perJob);
    else if (message == TxListProcMsgTag::SetTargNeeds)
        TxListSetTargNeeds(*list, "date, name");
    return 0;
}
