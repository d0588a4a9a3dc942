/*
 * Locks transactions and changes target 0 of one that is locked. TargLockList collects the locks,
 * CTargChange::Start loads the transaction of a lock and hands out its target, and End saves it,
 * so Start has to come first.
 */
#include "host/company/target_locks.h"

#include "host/company/company_file.h"
#include "host/company/transaction.h"

#include <utility>

std::unique_ptr<TargLockList> TargLockList::AcquireLock(RecNum transaction)
{
    auto list = std::make_unique<TargLockList>();
    // Without an open company there is no list at all, whereas kNoRecord gives a list that holds
    // no lock.
    if (!VTCompanyFile::Current() || (transaction != kNoRecord && !list->Lock(transaction)))
        return nullptr;
    return list;
}

bool TargLockList::Lock(RecNum transaction, LockReturnInfoType* answer)
{
    RecordLock lock = LockTransaction(transaction, answer);
    if (!lock)
        return false;
    Add({transaction, std::move(lock)});
    return true;
}

CTargChange::CTargChange() = default;
CTargChange::~CTargChange() = default;

TargType* CTargChange::Start(const TargLock& lock)
{
    m_Transaction = lock.lock ? CTransaction::Create(lock.transaction) : nullptr;
    // The target belongs to m_Transaction, so the pointer is good only until End or the next
    // Start.
    return m_Transaction ? m_Transaction->Edit().GetTarget(0) : nullptr;
}

bool CTargChange::End()
{
    // The transaction is taken out before saving, so the change is over even if Save fails, and a
    // second End answers false.
    const std::unique_ptr<CTransaction> changed = std::exchange(m_Transaction, nullptr);
    return changed && changed->Save();
}
