/*
 * Builds lists of a ledger's receivable targets that meet given criteria, and reports the stages
 * of a list's life to its client through callbacks. Creation announces itself, passes the targets
 * through the criteria and then the client's filter, and hands the list over only if the reading
 * did not fail. An item is a snapshot of its transaction, so locking one reads the record again
 * and compares the two. Adding an item marks the list as unsorted; sorting is a separate call,
 * which does nothing while the list is locked.
 */
#include "host/company/transaction_list.h"

#include "company/company.h"
#include "host/base/log.h"
#include "host/company/ledger.h"

#include <algorithm>

struct TxListTag
{
    TCritType criteria;
    TxListClient client;
    std::vector<ItemInTxListTag> items{};
    // Keyed by transaction number, so locking the same transaction again replaces its lock instead
    // of adding a second one.
    std::map<RecNum, RecordLock> locks{};
    // True at first because an empty list is in order.
    bool sorted = true;
    int lockDepth = 0;
};

namespace {

using enum TxListProcMsgTag;

void Tell(TxListTag& list, TxListProcMsgTag message, TxUpdateTag* update = nullptr, ItemInTxListTag* item = nullptr)
{
    if (list.client.proc)
        list.client.proc(&list, message, update, item);
}

bool AskFilter(TxListTag& list, TxListProcMsgTag message, TxUpdateTag* update = nullptr)
{
    return !list.client.filter || list.client.filter(&list, message, update, nullptr) != 0;
}

// A criterion that is not set lets every name pass. In names the record number is the index, and a
// number past the end is unwanted: with 10 entries, number 12 fails.
bool IsWanted(const TCritType& criteria, const CName& name)
{
    const auto recNum = static_cast<std::size_t>(name.GetRecNum());
    return (!criteria.names || (recNum < criteria.names->size() && (*criteria.names)[recNum])) &&
           (!criteria.name.IsValid() || name == criteria.name || name.IsChild(criteria.name)) &&
           (!criteria.rep.IsValid() || name.GetParentRoot().GetSalesRep() == criteria.rep);
}

bool IsWanted(const TCritType& criteria, const TargType& target)
{
    // The open balance is taken as of the end of the criteria's period, not as of today.
    return IsWanted(criteria, target.GetName()) && GetAgingDate(target, false) <= criteria.dueBy &&
           (!criteria.masterSet || criteria.masterSet->contains(target.GetRecNum())) &&
           (!criteria.openOnly || !DatedOpenBalance(target, criteria.to).IsZero());
}

// The criteria are tested first, so the filter is asked only about targets that meet them. The
// client's procedure hears of a target once its item is in the list.
void ReadTargets(TxListTag& list, Ledger& ledger)
{
    ledger.ForEachReceivable(list.criteria.from, list.criteria.to, [&list](const TargType& target) {
        TxUpdateTag update{target};
        if (!IsWanted(list.criteria, target) || !AskFilter(list, ItemRead, &update))
            return;
        TxlAddToList(&list, target);
        Tell(list, ItemRead, &update);
    });
}

bool ComesBefore(const ItemInTxListTag& a, const ItemInTxListTag& b)
{
    // Items of one name run by date, and the transaction number settles the order within a day.
    if (a.name == b.name)
        return std::tie(a.date, a.transaction) < std::tie(b.date, b.transaction);
    return Util::CompareStrings(a.name.GetFullName(), b.name.GetFullName()) < 0;
}

} // namespace

// Marks the jobs below the name at all depths, but not the name itself. The map must already reach
// the highest record number among them, because at() throws rather than grows.
void EdListSetCritBitsForSingle(VTitMapTag& names, const CName& name)
{
    for (const CName& job : name.GetJobs()) {
        names.at(job.GetRecNum()) = true;
        EdListSetCritBitsForSingle(names, job);
    }
}

Result CreateTxList(const TCritType& criteria, const TxListClient& client, TxListPtr& list)
{
    list.reset();
    TxListPtr created(new TxListTag{criteria, client});
    Tell(*created, Init);
    for (const TxListProcMsgTag message : {SetTargNeeds, SetNeedsDBAccess}) {
        Tell(*created, message);
        // The filter's answer does not matter here; it is asked so that it hears the same messages
        // as the procedure.
        AskFilter(*created, message);
    }
    if (!criteria.startEmpty && !TryReading([&](Company& company) { ReadTargets(*created, company.ledger); }))
        return kFailure;
    Tell(*created, Filtered);
    list = std::move(created);
    return kOk;
}

void CloseTxList(TxListTag* list)
{
    const std::unique_ptr<TxListTag> closing(list);
    if (!closing)
        return;
    // The items go before the list does, and the list is freed after Destroy, so the client can
    // still use it in both messages.
    for (ItemInTxListTag& item : closing->items)
        Tell(*closing, ItemDestruct, nullptr, &item);
    Tell(*closing, Destroy);
}

void* TxListGetRefCon(const TxListTag& list)
{
    return list.client.refCon;
}

TCritType& TxListGetCriteria(TxListTag& list)
{
    return list.criteria;
}

std::span<ItemInTxListTag> TxListGetItems(TxListTag* list)
{
    return list ? std::span(list->items) : std::span<ItemInTxListTag>();
}

bool TxListTargRead(const ItemInTxListTag& item, TargType& target)
{
    bool read = false;
    target = {};
    TryReading([&](Company&) { read = ReadHeaderTarget(item.transaction, target); });
    return read;
}

void TxlAddToList(TxListTag* list, const TargType& target)
{
    if (!list)
        return;
    ItemInTxListTag& item = list->items.emplace_back();
    Tell(*list, ItemConstruct, nullptr, &item);
    item = {target.GetRecNum(), target.GetView(), target.GetDate(), target.GetName(), target.GetForeignAmount()};
    list->sorted = false;
}

void SortTxList(TxListTag& list)
{
    if (list.sorted || IsTxListLocked(list))
        return;
    std::ranges::sort(list.items, ComesBefore);
    list.sorted = true;
}

void TxListSetTargNeeds(TxListTag&, std::string_view fields)
{
    Log(LogLevel::Trace, "A transaction list needs these fields: " + Util::TString(fields));
}

void TxListSetNeedsDBAccess(TxListTag&)
{
    Log(LogLevel::Trace, "A transaction list needs the company file while it is read.");
}

void TxListLock(TxListTag& list)
{
    ++list.lockDepth;
}

void TxListUnlock(TxListTag& list)
{
    // Stopping at zero keeps a surplus unlock from cancelling out the next lock.
    list.lockDepth = std::max(list.lockDepth - 1, 0);
}

bool IsTxListLocked(const TxListTag& list)
{
    return list.lockDepth > 0;
}

// The lock is taken before the record is read again, so that the comparison holds for the locked
// record. If the read fails, or the amount, date or name differs from the item, the answer becomes
// Changed and the list keeps no lock.
bool TxlLockTarg(TxListTag& list, const ItemInTxListTag& item, LockReturnInfoType& answer)
{
    RecordLock lock = LockTransaction(item.transaction, &answer);
    if (!lock)
        return false;
    TargType now;
    if (!TxListTargRead(item, now) || now.GetForeignAmount() != item.amount || now.GetDate() != item.date ||
        now.GetName() != item.name) {
        answer = {LockState::Changed, {}};
        return false;
    }
    list.locks[item.transaction] = std::move(lock);
    return true;
}

std::vector<TargLock> TxlGetTargLocks(const TxListTag& list)
{
    std::vector<TargLock> locks;
    for (const auto& [transaction, lock] : list.locks)
        locks.push_back({transaction, lock});
    return locks;
}
