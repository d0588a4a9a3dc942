#include "base/host_library.h"

#include "host/base/log.h"

#include <dlfcn.h>

std::filesystem::path HostLibraryFolder()
{
    Dl_info library{};
    dladdr(reinterpret_cast<const void*>(&HostLibraryFolder), &library);
    return std::filesystem::weakly_canonical(library.dli_fname).parent_path();
}

void* FindInLibraryBesideHost(const char* library, const char* function)
{
    const std::filesystem::path file = HostLibraryFolder() / library;
    void* opened = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* found = opened ? dlsym(opened, function) : nullptr;
    if (!found) {
        const char* reason = dlerror();
        Log(LogLevel::HardFailure,
            Util::TString("Cannot use ") + library + ": " + (reason ? reason : "no reason given"));
    }
    return found;
}
