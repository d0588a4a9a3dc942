// Finds the files that lie beside the tests' sources.
#pragma once

#include <filesystem>

/// The folder tests/ of the source tree.
std::filesystem::path TestsFolder();
