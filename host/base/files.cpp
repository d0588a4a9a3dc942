#include "host/base/files.h"

#include "host/base/file_reading.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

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
    RegularFile source(from);
    std::array<std::byte, 1 << 16> buffer = {};
    for (std::uintmax_t offset = 0; writer.IsOpen() && source.IsOpen() && offset < source.Size();) {
        const std::size_t size =
            static_cast<std::size_t>(std::min<std::uintmax_t>(buffer.size(), source.Size() - offset));
        if (!source.ReadAt(offset, std::span(buffer).first(size)))
            break;
        writer.Write({reinterpret_cast<const char*>(buffer.data()), size});
        offset += size;
    }
    if (!writer.Outcome() || source.Fault() == ReadFault::None)
        return writer.Commit();
    return {.fault = WriteFault::SourceUnreadable,
            .error = source.Error(),
            .file = to,
            .part = from,
            .read = source.Fault()};
}

bool Util::VTDeleteFile(const fs::path& path)
{
    return unlink(path.c_str()) == 0;
}
