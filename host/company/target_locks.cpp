#include "host/company/target_locks.h"

#include "host/company/company_file.h"
#include "host/company/transaction.h"

#include <utility>

std::unique_ptr<TargLockList> TargLockList::AcquireLock()
{
    return VTCompanyFile::Current() ? std::make_unique<TargLockList>() : nullptr;
}

CTargChange::CTargChange() = default;
CTargChange::~CTargChange() = default;

TargType* CTargChange::Start(const TargLock& lock)
{
    m_Transaction = lock.lock ? CTransaction::Create(lock.transaction) : nullptr;
    return m_Transaction ? m_Transaction->Edit().GetTarget(0) : nullptr;
}

bool CTargChange::End()
{
    const std::unique_ptr<CTransaction> changed = std::exchange(m_Transaction, nullptr);
    return changed && changed->Save();
}
