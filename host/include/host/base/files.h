#pragma once

#include "host/base/file_reading.h"
#include "host/base/file_writer.h"
#include "host/base/text.h"

#include <cstdint>
#include <filesystem>
#include <optional>

/// Names a file.
using GlueFSSpecTag = std::filesystem::path;

/// The longest name that a folder's entry can have, in bytes of UTF-8.
constexpr std::size_t kMaxFileNameBytes = 255;

/// Whether the name is that of a file within a folder: not empty, no folder part, not "." or "..", and no longer than
/// a folder's entry can be.
bool IsPlainFileName(std::string_view name);

/// The path of a file whose name came from outside; nothing unless the name is plain.
std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder, std::string_view name);

/// Whether the path is that of a regular file.
bool GFileExists(const std::filesystem::path& path);

/// The folder for temporary files, which only this user can enter; it ends in a separator. Empty when none can be had.
Util::TString GetTempPathA();

namespace Util {

/// The folder for downloads and receipts, which only this user can enter; it ends in a separator.
TString GetWorkingFilesDirectory();

/// Copies a file through a FileWriter, so that the copy appears whole or not at all. A file that cannot be read
/// fails the copy as WriteFault::NotWritten, with the cause of the read.
WriteOutcome VTCopyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                        WrittenFile kind = WrittenFile::Output);

/// Removes a file; false when there was none or it stays.
bool VTDeleteFile(const std::filesystem::path& path);

} // namespace Util
