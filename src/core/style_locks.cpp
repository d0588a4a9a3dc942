/*
 * Takes and gives back the two locks that saving a template can need: the write lock on its own
 * element and the lock on the whole template list. The element is locked before the list, and the
 * two are released the other way round. When a lock is refused because of another user's work, a
 * delayed message tells the user why.
 */
#include "core/form_style.h"

#include "host/company/delayed_messages.h"

bool CFormStyle::m_LockStyle(FormWinTag* window)
{
    // A lock that is already held counts as success and is not asked for a second time.
    if (m_CustomStyle.IsWriteLocked())
        return true;

    LockReturnInfoType answer;
    m_CustomStyle.AcquireWriteLock(&answer);
    switch (answer.state) {
    case LockState::Changed:
        DelayedEdListItemChangedMsg(window, m_CustomStyle.GetList());
        return false;
    case LockState::InUse:
        DelayedEdListInUseMsg(WhoHasTheLock(answer), m_CustomStyle.GetList(), InUseType::Element);
        return false;
    case LockState::Deleted:
        DelayedEdListDeleteNCloseMsg(window, m_CustomStyle.GetList());
        return false;
    default:
        return true;
    }
}

bool CFormStyle::m_LockStyleNList(FormWinTag* window)
{
    if (!m_LockStyle(window))
        return false;

    LockReturnInfoType answer;
    if (EdListLockList(&answer, GetCustomStyleListPtr()))
        return true;
    DelayedEdListInUseMsg(WhoHasTheLock(answer), GetCustomStyleListPtr(), InUseType::List);
    // The caller gets both locks or neither.
    m_ReleaseStyleLock();
    return false;
}

long long CFormStyle::m_OnFormLock(FormWinTag* window)
{
    // Zero means success here, the reverse of the bool that m_LockStyle returns.
    constexpr long long kLocked = 0;
    constexpr long long kRefused = 1;
    if (!m_LockStyle(window))
        return kRefused;

    EdListTag* list = GetCustomStyleListPtr();
    LockReturnInfoType answer;
    const std::optional<EdListLockInfo> lock = EdListLockList(&answer, list);
    // Getting the lock is not enough: if the list has changed, the lock is given back below and
    // the request refused, so that the user goes on from the current list.
    if (lock && !lock->changed)
        return kLocked;

    if (lock) {
        // Another user may have taken the name meanwhile; without one, the next save checks it against the list.
        if (!IsPredefined())
            m_SetStyleName({});
        EdListReleaseLockList(list);
        DelayedEdListChangedMsg(list);
    } else if (answer.state == LockState::InUse) {
        DelayedEdListInUseMsg(WhoHasTheLock(answer), list, InUseType::List);
    }
    return kRefused;
}

void CFormStyle::m_ReleaseStyleLock()
{
    m_CustomStyle.ReleaseWriteLock();
}

void CFormStyle::m_ReleaseStyleNListLock()
{
    EdListReleaseLockList(GetCustomStyleListPtr());
    m_ReleaseStyleLock();
}
