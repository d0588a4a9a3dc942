#pragma once

#include "host/company/statement_records.h"

#include <map>

/// The targets of each name that gets a statement, sorted out of one big list.
class OldAndNewTxLists
{
public:
    /// The targets before the period, which only validation needs, and those in it; either list may be null.
    struct TxLists
    {
        TxListPtr oldList;
        TxListPtr newList;
    };

    /// Makes the lists of the run's names and fills them; negative when the targets cannot be read.
    Result Read(const StmtEditTag& edit, bool withOldLists);
    /// Null for a name that gets no statement.
    TxLists* Find(const CName& name);
    /// Adds a target to the lists of all statements that it is on.
    void Add(const TargType& target, bool perJob);

private:
    void MakeEmptyLists(const StmtEditTag& edit, bool withOldLists);

    DateType32 m_FirstNewDay;
    std::map<RecNum, TxLists> m_Lists;
};

/// The client filter of the big list, whose reference value is the OldAndNewTxLists. That list keeps nothing itself.
long long OldAndNewTxListFilterProc(TxListTag* list, TxListProcMsgTag message, TxUpdateTag* update,
                                    ItemInTxListTag* item);
