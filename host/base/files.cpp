#include "host/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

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

} // namespace

bool IsPlainFileName(std::string_view name)
{
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.size() <= kMaxFileNameBytes && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

std::optional<fs::path> FileInFolder(const fs::path& folder, std::string_view name)
{
    return IsPlainFileName(name) ? std::optional(folder / name) : std::nullopt;
}

std::optional<fs::path> OutputTarget(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_symlink(path, error))
        return path;
    fs::path target = fs::canonical(path, error);
    return error ? std::nullopt : std::optional(target);
}

std::optional<std::string> WhyNotWritable(const fs::path& path)
{
    const std::optional<fs::path> target = OutputTarget(path);
    if (!target)
        return "it is a link to a file that does not exist";
    if (std::error_code error; fs::exists(*target, error) && !GFileExists(*target))
        return "it is not a regular file";
    const fs::path folder = target->has_parent_path() ? target->parent_path() : ".";
    if (access(folder.c_str(), W_OK) != 0)
        return std::strerror(errno);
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

bool WriteWholeFile(const fs::path& path, std::string_view content)
{
    PendingFile pending(path);
    std::ofstream stream(pending.Path(), std::ios::binary);
    stream << content;
    stream.close();
    return stream.good() && pending.Commit();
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
