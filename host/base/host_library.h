#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <string_view>

/// The folder of the host's own library, beside which its resources and the libraries that it opens later are found.
std::filesystem::path HostLibraryFolder();

/// A function of a library beside the host's, which is opened, with what it needs, and kept; null, after the operations
/// log has been told why, when the library or the function cannot be found.
void* FindInLibraryBesideHost(const char* library, const char* function);

/// Why a library beside the host's could not be used, as a clause to follow "as": "the library libx.so is missing".
/// Empty while nothing has been looked for in it, or when what was looked for was found.
Util::TString WhyLibraryIsUnusable(std::string_view library);
