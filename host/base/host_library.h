#pragma once

#include <filesystem>

/// The folder of the host's own library, beside which its resources and the libraries that it opens later are found.
std::filesystem::path HostLibraryFolder();

/// A function of a library beside the host's, which is opened, with what it needs, and kept; null, after the operations
/// log has been told why, when the library or the function cannot be found.
void* FindInLibraryBesideHost(const char* library, const char* function);
