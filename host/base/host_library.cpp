#include "base/host_library.h"

#include "host/base/log.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace {

/// What went wrong with each library that could not be used, by its file's name.
class LibraryProblems
{
public:
    void Keep(std::string_view library, const Util::TString& problem)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Problems.insert_or_assign(Util::TString(library), problem);
    }

    Util::TString Of(std::string_view library)
    {
        const std::scoped_lock lock(m_Mutex);
        const auto found = m_Problems.find(library);
        return found == m_Problems.end() ? Util::TString() : found->second;
    }

private:
    std::mutex m_Mutex;
    std::map<Util::TString, Util::TString, std::less<>> m_Problems;
};

LibraryProblems& Problems()
{
    static LibraryProblems problems;
    return problems;
}

/// Whether the file is a library that lacks parts which its header promises. The loader maps the parts of a library
/// that was cut short as they are said to be, and the process would die where it reads past the end of the file. What
/// is no library at all, or cannot be read, the loader refuses by itself.
bool IsCutShort(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    Elf64_Ehdr header{};
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file, failed);
    if (failed || !stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return false;
    const auto covers = [size](std::uint64_t offset, std::uint64_t length) {
        return offset <= size && length <= size - offset;
    };
    if (!covers(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize) ||
        !covers(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr)))
        return true;
    stream.seekg(static_cast<std::streamoff>(header.e_phoff));
    for (std::uint16_t index = 0; index < header.e_phnum; ++index) {
        Elf64_Phdr segment{};
        if (!stream.read(reinterpret_cast<char*>(&segment), sizeof segment) ||
            !covers(segment.p_offset, segment.p_filesz))
            return true;
    }
    return false;
}

/// The loader's reason without the path in front, which the user does not need to read.
Util::TString LoaderReason(const std::filesystem::path& file)
{
    const char* text = dlerror();
    Util::TString reason = text ? text : "no reason given";
    if (const Util::TString prefix = file.string() + ": "; reason.starts_with(prefix))
        reason.erase(0, prefix.size());
    return reason;
}

Util::TString Describe(const char* library, const char* function, const std::filesystem::path& file, bool opened)
{
    const Util::TString name = Util::TString("the library ") + library;
    if (opened)
        return name + " does not hold its function " + function;
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        return name + " is missing";
    if (IsCutShort(file))
        return name + " is cut short";
    return name + " cannot be opened (" + LoaderReason(file) + ')';
}

} // namespace

std::filesystem::path HostLibraryFolder()
{
    Dl_info library{};
    dladdr(reinterpret_cast<const void*>(&HostLibraryFolder), &library);
    return std::filesystem::weakly_canonical(library.dli_fname).parent_path();
}

void* FindInLibraryBesideHost(const char* library, const char* function)
{
    const std::filesystem::path file = HostLibraryFolder() / library;
    void* opened = !IsCutShort(file) ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    void* found = opened ? dlsym(opened, function) : nullptr;
    if (!found) {
        const Util::TString problem = Describe(library, function, file, opened != nullptr);
        Problems().Keep(library, problem);
        Log(LogLevel::HardFailure, "Cannot use " + file.string() + ": " + problem);
    }
    return found;
}

Util::TString WhyLibraryIsUnusable(std::string_view library)
{
    return Problems().Of(library);
}
