#pragma once

#include "host/company/locks.h"

#include <filesystem>
#include <map>

/// Names what is locked.
struct LockKey
{
    enum class Kind { List = 1, Template = 2, Transaction = 3 };

    Kind kind;
    RecNum number;

    static LockKey Of(const EdListTag* list) { return {Kind::List, static_cast<RecNum>(list->type)}; }

    auto operator<=>(const LockKey&) const = default; // NOLINT(modernize-use-nullptr): no pointer here
};

/// One user's locks on a company file. Each is the system's lock on a slot of a file beside it, which is why it ends
/// with its process; the slot holds the user's name. The last user to leave removes the file.
class LockFile : public std::enable_shared_from_this<LockFile>
{
public:
    /// Readers of a company file that nobody can change need no locks among each other: where the file of locks cannot
    /// be had for one, each lock is this process's own.
    LockFile(std::filesystem::path path, Util::TString user, bool readOnly = false)
        : m_Path(std::move(path)), m_User(std::move(user)), m_ReadOnly(readOnly)
    {}
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    /// Takes the lock, or another share in it.
    RecordLock Take(LockKey key, LockReturnInfoType& answer);
    /// Whether this user has it.
    bool Holds(LockKey key) const { return m_Held.contains(key); }
    /// The other user who has it.
    std::optional<Util::TString> OtherHolder(LockKey key);

private:
    friend class HeldLock;

    bool Open();
    RecordLock Remember(LockKey key);
    void Release(LockKey key);
    Util::TString NameIn(LockKey key) const;

    std::filesystem::path m_Path;
    Util::TString m_User;
    bool m_ReadOnly;
    int m_Descriptor = -1;
    std::map<LockKey, std::weak_ptr<const HeldLock>> m_Held;
};
