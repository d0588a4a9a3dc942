/*
 * Takes locks on transactions and lists through the current company's LockFile. A transaction's
 * lock belongs to the caller, while a list's lock is kept in the company's listLocks until it is
 * released by list type; ListLockScope pairs the two list calls and retries while another user has
 * the list.
 */
#include "host/company/locks.h"

#include "company/company.h"

#include <thread>

RecordLock LockTransaction(RecNum transaction, LockReturnInfoType* answer)
{
    LockReturnInfoType unwanted;
    LockReturnInfoType& result = answer ? *answer : unwanted;
    // This answer stands if the reading below does not run.
    result = {LockState::Failed};

    RecordLock lock;
    TryReading([&](Company& company) {
        if (company.ledger.Has(transaction))
            lock = company.locks->Take({LockKey::Kind::Transaction, transaction}, result);
        else
            result = {LockState::Deleted};
    });
    return lock;
}

std::optional<EdListLockInfo> EdListLockList(LockReturnInfoType* answer, EdListTag* list)
{
    LockReturnInfoType result{LockState::Failed};
    Company* company = Company::Current();
    RecordLock lock = company ? company->locks->Take(LockKey::Of(list), result) : nullptr;
    if (answer)
        *answer = result;
    if (!lock)
        return std::nullopt;
    company->listLocks.emplace(list->type, std::move(lock));
    // The changed mark is taken only once the lock is held, and only for the list of templates.
    return EdListLockInfo{.changed = list == GetCustomStyleListPtr() && FreshTemplates().TakeChangedMark()};
}

void EdListReleaseLockList(EdListTag* list)
{
    if (Company* company = Company::Current())
        company->listLocks.extract(list->type);
}

ListLockScope::ListLockScope(EdListTag* list, std::chrono::milliseconds patience) : m_List(list)
{
    constexpr std::chrono::milliseconds kPause(20);
    // The first try comes before patience is looked at, so zero patience still gives one. With 50
    // ms it tries at 50, 30, 10 and -10 ms left: four tries and three pauses.
    for (; !EdListLockList(&m_Answer, list) && m_Answer.state == LockState::InUse && patience.count() > 0;
         patience -= kPause)
        std::this_thread::sleep_for(kPause);
}

ListLockScope::~ListLockScope()
{
    if (IsLocked())
        EdListReleaseLockList(m_List);
}
