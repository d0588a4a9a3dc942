#include "base/host_library.h"

#include <dlfcn.h>

std::filesystem::path HostLibraryFolder()
{
    Dl_info library{};
    dladdr(reinterpret_cast<const void*>(&HostLibraryFolder), &library);
    return std::filesystem::weakly_canonical(library.dli_fname).parent_path();
}
