#pragma once

#include <filesystem>

/// The folder of the host's own library, beside which its resources and the libraries that it opens later are found.
std::filesystem::path HostLibraryFolder();
