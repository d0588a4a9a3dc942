/*
 * Guards records against simultaneous change with system locks on 64-byte slots of a shared file.
 * Take opens the file on first need, locks the key's slot, writes the user's name there and hands
 * out a HeldLock, whose destructor calls back into Release. m_Held keeps weak pointers, so it
 * records a lock without keeping it alive. A shared lock on the presence slot, kept while the file
 * is open, tells the destructor whether other users remain.
 */
#include "company/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

constexpr off_t kSlotSize = 64;
constexpr off_t kSlotsPerNumber = 4;
/// Shared by everyone who has the file open.
constexpr off_t kPresenceSlot = 0;
constexpr mode_t kAnyUser = 0666;

using Slot = std::array<char, kSlotSize>;

// Kinds start at 1, so keys numbered from 0 up stay clear of the presence slot: list 0 gives (0 *
// 4 + 1) * 64 = 64, and transaction 5 gives (5 * 4 + 3) * 64 = 1472.
off_t OffsetOf(LockKey key)
{
    return (key.number * kSlotsPerNumber + static_cast<off_t>(key.kind)) * kSlotSize;
}

struct flock Range(short type, off_t offset)
{
    // The members left out are zeroed; the F_OFD commands need l_pid to be 0.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = offset, .l_len = kSlotSize};
}

bool SetLock(int descriptor, short type, off_t offset, int command = F_OFD_SETLK)
{
    struct flock range = Range(type, offset);
    return fcntl(descriptor, command, &range) == 0;
}

bool WasRemoved(int descriptor)
{
    struct stat status = {};
    return fstat(descriptor, &status) == 0 && status.st_nlink == 0;
}

} // namespace

class HeldLock
{
public:
    HeldLock(std::weak_ptr<LockFile> file, LockKey key) : m_File(std::move(file)), m_Key(key) {}
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    ~HeldLock()
    {
        if (const std::shared_ptr<LockFile> file = m_File.lock())
            file->Release(m_Key);
    }

private:
    std::weak_ptr<LockFile> m_File;
    LockKey m_Key;
};

LockFile::~LockFile()
{
    if (m_Descriptor < 0)
        return;
    // The shared lock becomes exclusive only if nobody else holds the presence slot. Closing comes
    // after the removal, because it drops the lock that newcomers wait for in Open.
    if (SetLock(m_Descriptor, F_WRLCK, kPresenceSlot))
        unlink(m_Path.c_str());
    close(m_Descriptor);
}

bool LockFile::Open()
{
    while (m_Descriptor < 0) {
        const int descriptor = open(m_Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kAnyUser);
        if (descriptor < 0)
            return false;
        // This waits only for a user who is just removing the file; a new one is then needed.
        const bool present = SetLock(descriptor, F_RDLCK, kPresenceSlot, F_OFD_SETLKW);
        // A file without links was removed during the wait. Locks on it would be unseen by those
        // who open the path anew, so the loop opens it again.
        if (present && !WasRemoved(descriptor))
            m_Descriptor = descriptor;
        else
            close(descriptor);
        if (!present)
            return false;
    }
    return true;
}

RecordLock LockFile::Take(LockKey key, LockReturnInfoType& answer)
{
    answer = {LockState::Granted};
    if (Holds(key))
        return m_Held.at(key).lock();

    if (!Open()) {
        if (m_ReadOnly)
            return Remember(key);
        answer = {LockState::Failed};
        return nullptr;
    }
    if (!SetLock(m_Descriptor, F_WRLCK, OffsetOf(key))) {
        const bool inUse = errno == EAGAIN || errno == EACCES;
        answer = inUse ? LockReturnInfoType{LockState::InUse, NameIn(key)} : LockReturnInfoType{LockState::Failed};
        return nullptr;
    }

    // The lock holds even when the name cannot be written.
    Slot slot;
    CopyToBuffer(slot, m_User);
    std::ignore = pwrite(m_Descriptor, slot.data(), slot.size(), OffsetOf(key));
    return Remember(key);
}

RecordLock LockFile::Remember(LockKey key)
{
    // The LockFile must be owned by a shared_ptr; otherwise the weak pointer is empty and Release
    // is not called.
    auto lock = std::make_shared<const HeldLock>(weak_from_this(), key);
    m_Held.emplace(key, lock);
    return lock;
}

void LockFile::Release(LockKey key)
{
    m_Held.erase(key);
    if (m_Descriptor >= 0)
        SetLock(m_Descriptor, F_UNLCK, OffsetOf(key));
}

std::optional<Util::TString> LockFile::OtherHolder(LockKey key)
{
    struct flock range = Range(F_WRLCK, OffsetOf(key));
    // The query sets l_type to F_UNLCK when nothing conflicts; locks taken through this same
    // descriptor do not conflict.
    if (!Open() || fcntl(m_Descriptor, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK)
        return std::nullopt;
    return NameIn(key);
}

Util::TString LockFile::NameIn(LockKey key) const
{
    Slot slot{};
    const bool named = pread(m_Descriptor, slot.data(), slot.size(), OffsetOf(key)) > 0 && slot.front() != 0;
    return Util::TString(named ? TextOfBuffer(slot) : "Another user");
}
