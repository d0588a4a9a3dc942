#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// Where a template's picture lies in the company's pictures folder. Names come from records, and so from imported
/// files: one that is empty or would lead out of the folder has no path, and counts as a missing file.
std::optional<std::filesystem::path> PicturePath(std::string_view fileName);
