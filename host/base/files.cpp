#include "host/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

bool FlushToDisk(const fs::path& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool flushed = fsync(file) == 0;
    return close(file) == 0 && flushed;
}

/// Makes the folder, or accepts one that is this user's alone: anybody may have put a link or folder there first.
Util::TString PrivateFolder(const fs::path& path)
{
    mkdir(path.c_str(), S_IRWXU);
    struct stat info = {};
    const bool isPrivate = lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
                           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return isPrivate ? path.string() + '/' : "";
}

/// Where following a path's links ends.
enum class LinkEnd {
    File,
    /// A link leads to nothing.
    Nowhere,
    /// A link lies in a folder that anybody may write but only owners may clean, and neither the folder's owner nor
    /// this user made it: the system refuses to follow such a link for anybody else, lest it lead them astray.
    OthersInSharedFolder,
};

struct FollowedLinks
{
    fs::path path;
    LinkEnd end;
};

/// Whether the system would refuse to follow the link for this user.
bool IsOthersLinkInSharedFolder(const fs::path& link)
{
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    const fs::path folder = link.has_parent_path() ? link.parent_path() : ".";
    struct stat linkInfo = {};
    struct stat folderInfo = {};
    // A link that cannot be looked at is not followed either: it leads nowhere.
    if (lstat(link.c_str(), &linkInfo) != 0 || stat(folder.c_str(), &folderInfo) != 0)
        return false;
    return (folderInfo.st_mode & kShared) == kShared && linkInfo.st_uid != folderInfo.st_uid &&
           linkInfo.st_uid != geteuid();
}

/// Follows the links at the end of the path, one at a time, as the system would.
FollowedLinks FollowLinks(fs::path path)
{
    constexpr int kMaxLinks = 40;
    std::error_code error;
    int followed = 0;
    for (; fs::is_symlink(path, error); ++followed) {
        if (IsOthersLinkInSharedFolder(path))
            return {path, LinkEnd::OthersInSharedFolder};
        const fs::path next = fs::read_symlink(path, error);
        if (error || followed == kMaxLinks)
            return {path, LinkEnd::Nowhere};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {path, followed == 0 || fs::exists(path, error) ? LinkEnd::File : LinkEnd::Nowhere};
}

/// Why this user may not put another file in the place of an existing one in the folder; nothing when they may.
std::optional<std::string> WhyNotReplaceable(const fs::path& file, const fs::path& folder)
{
    if (access(file.c_str(), W_OK) != 0)
        return WriteFailure(errno);
    // Only the owners of a file or of its folder, and the administrator, may replace a file in a folder that is
    // shared that way.
    constexpr uid_t kAdministrator = 0;
    struct stat fileInfo = {};
    struct stat folderInfo = {};
    const uid_t user = geteuid();
    if (stat(file.c_str(), &fileInfo) == 0 && stat(folder.c_str(), &folderInfo) == 0 &&
        (folderInfo.st_mode & S_ISVTX) != 0 && user != kAdministrator && fileInfo.st_uid != user &&
        folderInfo.st_uid != user)
        return "it belongs to another user, and only its owner may replace it in that folder";
    return std::nullopt;
}

} // namespace

bool IsPlainFileName(std::string_view name)
{
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.size() <= kMaxFileNameBytes && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

std::string WriteFailure(int error, std::string_view what)
{
    switch (error) {
    case EACCES:
        return "you may not write to " + std::string(what);
    case EPERM:
        return std::string(what) + " is marked as one that nobody may change";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
        return "the disk may only be read";
    default: {
        // The system's words, which begin a sentence of their own, go on this one.
        std::string words = std::strerror(error);
        if (!words.empty())
            words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
        return words;
    }
    }
}

std::optional<fs::path> FileInFolder(const fs::path& folder, std::string_view name)
{
    return IsPlainFileName(name) ? std::optional(folder / name) : std::nullopt;
}

std::optional<fs::path> OutputTarget(const fs::path& path)
{
    const FollowedLinks followed = FollowLinks(path);
    return followed.end == LinkEnd::File ? std::optional(followed.path) : std::nullopt;
}

std::optional<std::string> WhyNotWritable(const fs::path& path)
{
    const std::string file = "The file " + path.string();
    const FollowedLinks followed = FollowLinks(path);
    if (followed.end == LinkEnd::OthersInSharedFolder)
        return file + " is a link that another user put in a shared folder, so it is not followed.";
    if (followed.end == LinkEnd::Nowhere)
        return file + " is a link to a file that does not exist.";
    const fs::path& target = followed.path;
    if (std::error_code error; fs::exists(target, error) && !GFileExists(target))
        return file + " could not be written: it is not a regular file.";
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (access(folder.c_str(), W_OK) != 0)
        return file + " could not be written: " + WriteFailure(errno, "its folder") + '.';
    if (const std::optional<std::string> reason =
            GFileExists(target) ? WhyNotReplaceable(target, folder) : std::nullopt)
        return file + " cannot be replaced: " + *reason + '.';
    return std::nullopt;
}

bool GFileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::uintmax_t maxSize)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > maxSize)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

namespace {

WriteFailureWatch* s_writeFailureWatch = nullptr;

} // namespace

WriteFailureWatch::WriteFailureWatch() : m_Outer(std::exchange(s_writeFailureWatch, this)) {}

WriteFailureWatch::~WriteFailureWatch()
{
    s_writeFailureWatch = m_Outer;
}

bool WriteWholeFile(const fs::path& path, std::string_view content)
{
    PendingFile pending(path);
    errno = 0;
    std::ofstream stream(pending.Path(), std::ios::binary);
    stream << content;
    stream.close();
    if (stream.good() && pending.Commit())
        return true;
    if (s_writeFailureWatch && !s_writeFailureWatch->m_First && errno != 0)
        s_writeFailureWatch->m_First = WriteFailure(errno);
    return false;
}

PendingFile::PendingFile(const fs::path& target)
    : m_Target(OutputTarget(target).value_or(target)),
      m_Path(m_Target.parent_path() / (".pending-" + Util::CreateUuid()))
{}

PendingFile::~PendingFile()
{
    Util::VTDeleteFile(m_Path);
}

bool PendingFile::Commit()
{
    // Renaming over a device or a pipe would destroy it, and over a link that leads nowhere would replace the link.
    std::error_code error;
    if ((fs::exists(m_Target, error) && !GFileExists(m_Target)) || fs::is_symlink(m_Target, error))
        return false;
    // The file that is replaced keeps its mode, and so who may read it; a new one has the usual mode.
    constexpr mode_t kPermissions = S_IRWXU | S_IRWXG | S_IRWXO;
    if (struct stat replaced = {};
        stat(m_Target.c_str(), &replaced) == 0 && chmod(m_Path.c_str(), replaced.st_mode & kPermissions) != 0)
        return false;
    return FlushToDisk(m_Path) && rename(m_Path.c_str(), m_Target.c_str()) == 0;
}

bool PendingFile::CommitAsNew()
{
    if (!FlushToDisk(m_Path))
        return false;
    if (renameat2(AT_FDCWD, m_Path.c_str(), AT_FDCWD, m_Target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Network file systems lack that kind of renaming.
    return errno == EINVAL && link(m_Path.c_str(), m_Target.c_str()) == 0;
}

Util::TString GetTempPathA()
{
    std::error_code error;
    const fs::path shared = fs::temp_directory_path(error);
    return error ? "" : PrivateFolder(shared / ("vtforms-" + std::to_string(geteuid())));
}

Util::TString Util::GetWorkingFilesDirectory()
{
    const TString temporary = GetTempPathA();
    return temporary.empty() ? "" : PrivateFolder(temporary + "working");
}

bool Util::VTCopyFile(const fs::path& from, const fs::path& to)
{
    PendingFile pending(to);
    std::error_code error;
    return fs::copy_file(from, pending.Path(), error) && pending.Commit();
}

bool Util::VTDeleteFile(const fs::path& path)
{
    return unlink(path.c_str()) == 0;
}
