#include "company/database.h"

#include "host/base/files.h"
#include "host/company/company_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <mutex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSnapshotPrefix = "snapshot-";
/// The files of a copy: the database and what SQLite keeps beside it.
constexpr std::array<const char*, 4> kCopySuffixes = {"", kWriteAheadSuffix, kSharedMemorySuffix, kJournalSuffix};
/// How many copies the signal handler knows of at once; a process reads only a few company files at a time.
constexpr std::size_t kMaxSnapshots = 8;
/// The signals that end a process which is asked to, at a terminal or by the system.
constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};
/// A folder that an earlier run is still making is taken again under another name so many times at most.
constexpr int kFolderAttempts = 3;

/// What the signal handler removes: fixed buffers, which it can read without allocating.
struct SnapshotPaths
{
    using Path = std::array<char, PATH_MAX>;

    std::atomic<bool> used{false};
    Path folder = {};
    std::array<Path, kCopySuffixes.size()> files = {};
};

/// Puts the path in the buffer, with the NUL that ends it; false when it does not fit.
bool CopyPath(SnapshotPaths::Path& buffer, const std::string& path)
{
    if (path.size() >= buffer.size())
        return false;
    std::ranges::copy(path, buffer.begin());
    buffer[path.size()] = '\0';
    return true;
}

std::array<SnapshotPaths, kMaxSnapshots> s_snapshots;
std::array<struct sigaction, kEndingSignals.size()> s_before = {};

/// Removes the copies, then ends the process as the signal would have without this handler.
void RemoveSnapshotsAndEnd(int signal)
{
    for (SnapshotPaths& snapshot : s_snapshots) {
        if (!snapshot.used.load())
            continue;
        for (const SnapshotPaths::Path& file : snapshot.files)
            unlink(file.data());
        rmdir(snapshot.folder.data());
    }
    for (std::size_t index = 0; index < kEndingSignals.size(); ++index)
        if (kEndingSignals[index] == signal)
            sigaction(signal, &s_before[index], nullptr);
    raise(signal);
}

/// Handles the ending signals that would end the process; one that it ignores stays ignored.
void HandleEndingSignals()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction handler = {};
        handler.sa_handler = RemoveSnapshotsAndEnd;
        sigemptyset(&handler.sa_mask);
        for (const int signal : kEndingSignals)
            sigaddset(&handler.sa_mask, signal);
        for (std::size_t index = 0; index < kEndingSignals.size(); ++index) {
            sigaction(kEndingSignals[index], nullptr, &s_before[index]);
            if (s_before[index].sa_handler != SIG_IGN)
                sigaction(kEndingSignals[index], &handler, nullptr);
        }
    });
}

/// Tells the signal handler of the copy's files; the slot, or -1 when the handler has no room or the paths are too
/// long.
int KeepForSignals(const fs::path& folder, const fs::path& copy)
{
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    for (std::size_t slot = 0; slot < s_snapshots.size(); ++slot) {
        SnapshotPaths& snapshot = s_snapshots[slot];
        if (snapshot.used.load())
            continue;
        bool fits = CopyPath(snapshot.folder, folder.string());
        for (std::size_t file = 0; file < kCopySuffixes.size(); ++file)
            fits = fits && CopyPath(snapshot.files[file], copy.string() + kCopySuffixes[file]);
        if (!fits)
            return -1;
        HandleEndingSignals();
        snapshot.used.store(true);
        return static_cast<int>(slot);
    }
    return -1;
}

/// Locks the folder; -1 when it cannot be had or is gone, as when another run removed it as a leftover while it was
/// being made.
int LockedFolder(const fs::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info = {};
    if (descriptor >= 0 && flock(descriptor, LOCK_EX) == 0 && fstat(descriptor, &info) == 0 && info.st_nlink > 0)
        return descriptor;
    if (descriptor >= 0)
        close(descriptor);
    return -1;
}

/// Removes the copies that earlier runs left, as when they were killed: those whose folder nobody holds.
void RemoveLeftSnapshots(const fs::path& temporary)
{
    std::error_code error;
    std::vector<fs::path> left;
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename().string().starts_with(kSnapshotPrefix))
            left.push_back(entry->path());
    for (const fs::path& folder : left) {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            fs::remove_all(folder, error);
        close(descriptor);
    }
}

} // namespace

Database::Snapshot::~Snapshot()
{
    if (m_Slot >= 0)
        s_snapshots[static_cast<std::size_t>(m_Slot)].used.store(false);
    std::error_code error;
    if (!m_Folder.empty())
        fs::remove_all(m_Folder, error);
    if (m_Lock >= 0)
        close(m_Lock);
}

fs::path Database::Snapshot::Take(const fs::path& file)
{
    const Util::TString temporary = GetTempPathA();
    if (!temporary.empty()) {
        RemoveLeftSnapshots(temporary);
        for (int attempt = 0; attempt < kFolderAttempts && m_Lock < 0; ++attempt) {
            m_Folder = temporary + kSnapshotPrefix + Util::CreateUuid();
            if (mkdir(m_Folder.c_str(), S_IRWXU) == 0)
                m_Lock = LockedFolder(m_Folder);
        }
    }
    fs::path copy = m_Folder / file.filename();
    if (m_Lock >= 0)
        m_Slot = KeepForSignals(m_Folder, copy);
    std::error_code error;
    if (m_Lock < 0 || !fs::copy_file(file.string() + kWriteAheadSuffix, copy.string() + kWriteAheadSuffix, error) ||
        !fs::copy_file(file, copy, error))
        throw CompanyError("The company file " + Util::QuotedPath(file) +
                           " cannot be read: no copy of it and its latest changes could be made to read them from.");
    return copy;
}
