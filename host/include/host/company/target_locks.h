#pragma once

#include "host/company/locks.h"

#include <memory>
#include <vector>

class CTransaction;
class TargType;

/// A share in the lock on a transaction's target 0.
struct TargLock
{
    RecNum transaction = kNoRecord;
    RecordLock lock;
};

/// The locks that a print holds until it is over.
class TargLockList
{
public:
    /// A list that holds the transaction's lock, or for kNoRecord none yet; null when the lock is refused or no company
    /// is open.
    static std::unique_ptr<TargLockList> AcquireLock(RecNum transaction = kNoRecord);

    /// Locks one more transaction; false when it is in use or was deleted. `answer` may be null.
    bool Lock(RecNum transaction, LockReturnInfoType* answer = nullptr);
    /// Keeps a share in a lock that was taken elsewhere.
    void Add(TargLock lock) { m_Locks.push_back(std::move(lock)); }
    /// In the order in which they came.
    const std::vector<TargLock>& GetLocks() const { return m_Locks; }

private:
    std::vector<TargLock> m_Locks;
};

/// Changes locked targets, one after the other.
class CTargChange
{
public:
    CTargChange();
    ~CTargChange();

    /// The target, to be changed; null when it cannot be read. A change that was not ended is dropped.
    TargType* Start(const TargLock& lock);
    /// Stores it; false when that fails.
    bool End();

private:
    std::unique_ptr<CTransaction> m_Transaction;
};

/// Sent through CNotify before and after many targets change, so that windows can refresh once.
struct CNotifyDataBulkChange
{
    bool finished = false;
};
