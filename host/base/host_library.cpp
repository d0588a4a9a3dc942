#include "base/host_library.h"

#include "host/base/file_reading.h"
#include "host/base/log.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <map>
#include <mutex>
#include <span>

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
bool IsCutShort(RegularFile& file)
{
    Elf64_Ehdr header{};
    if (!file.ReadAt(0, std::as_writable_bytes(std::span(&header, 1))) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return false;
    const std::uintmax_t size = file.Size();
    const auto covers = [size](std::uint64_t offset, std::uint64_t length) {
        return offset <= size && length <= size - offset;
    };
    if (!covers(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize) ||
        !covers(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr)))
        return true;
    for (std::uint16_t index = 0; index < header.e_phnum; ++index) {
        Elf64_Phdr segment{};
        if (!file.ReadAt(header.e_phoff + std::uint64_t{index} * sizeof segment,
                         std::as_writable_bytes(std::span(&segment, 1))) ||
            !covers(segment.p_offset, segment.p_filesz))
            return true;
    }
    return false;
}

/// Why the file may not be handed to the loader, as the end of a sentence about the library; empty when it may. The
/// loader would wait for ever on a pipe, so nothing but a regular file is handed to it.
Util::TString WhyNotLoadable(const std::filesystem::path& file)
{
    RegularFile opened(file);
    if (!opened.IsOpen())
        return opened.Fault() == ReadFault::Refused ? "" : ReadFaultClause(opened.Fault(), opened.Error());
    return IsCutShort(opened) ? "is cut short" : "";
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
    const Util::TString unloadable = WhyNotLoadable(file);
    void* opened = unloadable.empty() ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    void* found = opened ? dlsym(opened, function) : nullptr;
    if (!found) {
        const Util::TString name = Util::TString("the library ") + library;
        const Util::TString problem = opened               ? name + " does not hold its function " + function
                                      : unloadable.empty() ? name + " cannot be opened (" + LoaderReason(file) + ')'
                                                           : name + ' ' + unloadable;
        Problems().Keep(library, problem);
        Log(LogLevel::HardFailure, "Cannot use " + file.string() + ": " + problem);
    }
    return found;
}

Util::TString WhyLibraryIsUnusable(std::string_view library)
{
    return Problems().Of(library);
}
