#pragma once

#include "host/base/files.h"

#include <string_view>

// The JSON data file is described in docs/data-file.md. What is wrong with one is thrown as a CompanyError whose
// sentence names the entry.

/// Fills the current company, which is new, from a data file.
void LoadDataFile(const GlueFSSpecTag& file);

/// The same from such a file's text; the pictures it names are looked for in `folder`.
void LoadCompanyData(std::string_view json, const std::filesystem::path& folder = {});
