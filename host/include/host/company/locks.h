#pragma once

#include "host/base/handles.h"
#include "host/company/list_element.h"

#include <chrono>
#include <memory>
#include <optional>

// Locks hold between all who have the company file open, and end with their holder's process. Asking for one never
// waits. One user can take the same lock several times.

enum class LockState : std::int32_t { None = 0, Granted = 1, Changed = 2, InUse = 3, Failed = 4, Deleted = 5 };

/// The answer to a request for a lock.
struct LockReturnInfoType
{
    LockState state = LockState::None;
    /// Who has the lock, when it is in use.
    Util::TString holder;
};

/// The user who has the lock that was refused.
inline const Util::TString& WhoHasTheLock(const LockReturnInfoType& answer)
{
    return answer.holder;
}

/// A share in a lock, or null. The lock is released with its last share, or when the company is closed.
using RecordLock = std::shared_ptr<const class HeldLock>;

/// Locks a transaction against other users; null when it is in use or was deleted.
RecordLock LockTransaction(RecNum transaction, LockReturnInfoType* answer);

/// What comes with a list's lock.
struct EdListLockInfo
{
    /// Another user has changed the list since this one last locked, refreshed or walked it.
    bool changed = false;
};

/// Locks a whole list, so that no other user can save its elements; nothing when that is refused. Calls nest.
std::optional<EdListLockInfo> EdListLockList(LockReturnInfoType* answer, EdListTag* list);

/// Undoes one EdListLockList; harmless when the list is not locked.
void EdListReleaseLockList(EdListTag* list);

/// Holds a list's lock for a scope, if it can be had within the time given.
class [[nodiscard]] ListLockScope
{
public:
    explicit ListLockScope(EdListTag* list, std::chrono::milliseconds patience = {});
    ListLockScope(const ListLockScope&) = delete;
    ListLockScope& operator=(const ListLockScope&) = delete;
    ~ListLockScope();

    /// Whether the lock was granted, and what the company file answered.
    bool IsLocked() const { return m_Answer.state == LockState::Granted; }
    const LockReturnInfoType& GetAnswer() const { return m_Answer; }

private:
    EdListTag* m_List;
    LockReturnInfoType m_Answer;
};

/// A ListLockScope that waits some seconds for another user to finish.
class [[nodiscard]] BlockingListLockHandler : public ListLockScope
{
public:
    explicit BlockingListLockHandler(EdListTag* list) : ListLockScope(list, std::chrono::seconds(5)) {}
};
