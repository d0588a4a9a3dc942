#include "host/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace fs = std::filesystem;

namespace {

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

bool GFileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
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

WriteOutcome Util::VTCopyFile(const fs::path& from, const fs::path& to, WrittenFile kind)
{
    FileWriter writer(to, kind);
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info = {};
    if (source < 0 || fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = source < 0 ? errno : EINVAL;
        if (source >= 0)
            close(source);
        WriteOutcome outcome = writer.Outcome();
        if (outcome.Succeeded())
            outcome = {.fault = WriteFault::SourceUnreadable, .error = error, .file = to, .part = from};
        return outcome;
    }
    std::array<char, 1 << 16> buffer = {};
    for (ssize_t read = 0; writer.IsOpen() && (read = ::read(source, buffer.data(), buffer.size())) != 0;) {
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            const int error = errno;
            close(source);
            return {.fault = WriteFault::SourceUnreadable, .error = error, .file = to, .part = from};
        }
        writer.Write({buffer.data(), static_cast<std::size_t>(read)});
    }
    close(source);
    return writer.Commit();
}

bool Util::VTDeleteFile(const fs::path& path)
{
    return unlink(path.c_str()) == 0;
}
