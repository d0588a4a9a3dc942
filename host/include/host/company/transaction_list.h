// Lists of the targets that change what customers owe.
#pragma once

#include "host/base/status.h"
#include "host/company/target.h"
#include "host/company/target_locks.h"

#include <optional>
#include <set>
#include <span>

/// One mark for each element of a list, by its record number.
using VTitMapTag = std::vector<bool>;
/// The record numbers of some transactions.
using SetTag = std::set<RecNum>;

/// Marks all jobs below a name. The bitmap has room for every name.
void EdListSetCritBitsForSingle(VTitMapTag& names, const CName& name);

/// Which targets a list holds.
struct TCritType
{
    /// Only the targets of this name and of its jobs.
    CName name;
    /// Only those of the marked names.
    std::optional<VTitMapTag> names;
    /// Only those of this representative's customers.
    CSalesRep rep;
    /// Only those of these transactions.
    std::optional<SetTag> masterSet;
    DateType32 from = LowDate();
    DateType32 to = HighDate();
    /// Only those of which something was still open at the end of the day `to`.
    bool openOnly = false;
    /// Only those that are due by this day; a target without a due date is due on its own.
    DateType32 dueBy = HighDate();
    /// Nothing is read: the list is filled with TxlAddToList.
    bool startEmpty = false;
    /// For the list's procedures: a job's targets do not count for the names above it.
    bool perJob = false;
    /// The list is for payment reminders over a selection of names; this ledger lists the same targets for them.
    bool forReminders = false;
};

/// What a list keeps of a target.
struct ItemInTxListTag
{
    RecNum transaction = kNoRecord;
    TViewType view = TViewType::None;
    DateType32 date;
    CName name;
    BalType amount;
};

/// The target that a message is about.
struct TxUpdateTag
{
    const TargType& target;
};

/// A list that is created sends Init, the two Set messages, ItemRead for each target, and Filtered; it ends with
/// Destroy. Its items are constructed and destructed. This ledger's lists do not follow later changes, so it sends
/// none of the others.
enum class TxListProcMsgTag {
    Init = 1,
    Destroy = 2,
    Filtered = 3,
    Regenerate = 4,
    ItemInsert = 257,
    ItemDelete = 258,
    ItemUpdate = 259,
    ItemIndexRead = 260,
    ItemRead = 261,
    ItemLinkRead = 262,
    ItemDestruct = 263,
    ItemConstruct = 264,
    ItemMultiUserDelete = 265,
    ItemMultiUserUpdate = 266,
    SetTargNeeds = 268,
    SetNeedsDBAccess = 270
};

struct TxListTag;

/// A list's procedure, or its client filter, which gets the Set messages and ItemRead, and drops a target by answering
/// 0. `update` and `item` are null where the message has none.
using TxListProcType = long long (*)(TxListTag* list, TxListProcMsgTag message, TxUpdateTag* update,
                                     ItemInTxListTag* item);

/// Who is told of what a list does.
struct TxListClient
{
    TxListProcType proc = nullptr;
    TxListProcType filter = nullptr;
    void* refCon = nullptr;
    /// The client's own; they do not change what the list holds.
    std::uint32_t createFlags = 0;
};

/// Ends a list and gives up the locks that it has taken.
void CloseTxList(TxListTag* list);

/// Closes a list when its owner lets go of it.
struct TxListCloser
{
    void operator()(TxListTag* list) const { CloseTxList(list); }
};
using TxListPtr = std::unique_ptr<TxListTag, TxListCloser>;

/// Reads the targets, by date, in one pass. On failure the status is negative and `list` is null.
Result CreateTxList(const TCritType& criteria, const TxListClient& client, TxListPtr& list);

/// The client's reference value.
void* TxListGetRefCon(const TxListTag& list);
/// The list's own copy of its criteria.
TCritType& TxListGetCriteria(TxListTag& list);
/// The items, which stay where they are until one is added; none for a null list.
std::span<ItemInTxListTag> TxListGetItems(TxListTag* list);
/// Reads the target of an item; false, and blank, when it is gone.
bool TxListTargRead(const ItemInTxListTag& item, TargType& target);

/// Appends an item for the target; nothing for a null list.
void TxlAddToList(TxListTag* list, const TargType& target);
/// Sorts by name, a customer before its jobs, and then by date; nothing when the list is sorted already.
void SortTxList(TxListTag& list);

/// What a client reads of each target, and whether it asks the company file for more. This ledger reads whole
/// targets, and only logs these.
void TxListSetTargNeeds(TxListTag& list, std::string_view fields);
void TxListSetNeedsDBAccess(TxListTag& list);

/// While a list is locked it is not sorted, so that its items keep their places. Calls nest.
void TxListLock(TxListTag& list);
void TxListUnlock(TxListTag& list);
bool IsTxListLocked(const TxListTag& list);

/// Locks an item's target for as long as the list lives; refused too when it is no longer what the item says.
bool TxlLockTarg(TxListTag& list, const ItemInTxListTag& item, LockReturnInfoType& answer);
/// The locks that the list holds.
std::vector<TargLock> TxlGetTargLocks(const TxListTag& list);
