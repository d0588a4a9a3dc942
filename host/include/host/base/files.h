#pragma once

#include "host/base/text.h"

#include <cstdint>
#include <filesystem>
#include <optional>

/// Names a file.
using GlueFSSpecTag = std::filesystem::path;

/// Why writing failed, from the system's error number, as the end of a sentence in the user's words; `what` names the
/// file or folder that may not be written to.
std::string WriteFailure(int error, std::string_view what = "it");

/// The longest name that a folder's entry can have, in bytes of UTF-8.
constexpr std::size_t kMaxFileNameBytes = 255;

/// Whether the name is that of a file within a folder: not empty, no folder part, not "." or "..", and no longer than
/// a folder's entry can be.
bool IsPlainFileName(std::string_view name);

/// The path of a file whose name came from outside; nothing unless the name is plain.
std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder, std::string_view name);

/// The file that writing to `path` replaces: the path itself, or the file that a link leads to. Nothing for a link that
/// leads nowhere, or that the system would not follow for this user: one that another user put in a folder that anybody
/// may write but only owners may clean, such as the shared temporary folder. Neither is ever written through.
std::optional<std::filesystem::path> OutputTarget(const std::filesystem::path& path);

/// The sentence that says why no file can be written at `path`, or why the file there cannot be replaced, as when this
/// user may not write to it; nothing when it can be.
std::optional<std::string> WhyNotWritable(const std::filesystem::path& path);

/// Whether the path is that of a regular file.
bool GFileExists(const std::filesystem::path& path);

/// The whole content of a regular file; nothing when it cannot be read or is larger than `maxSize`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize);

/// Writes the file so that it appears whole or not at all.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content);

/// While this lives, it keeps why the first file that `WriteWholeFile` could not write failed, as the end of a
/// sentence such as "the disk is full": for work that learns only that a file is missing.
class WriteFailureWatch
{
public:
    WriteFailureWatch();
    WriteFailureWatch(const WriteFailureWatch&) = delete;
    WriteFailureWatch& operator=(const WriteFailureWatch&) = delete;
    ~WriteFailureWatch();

    const std::optional<std::string>& First() const { return m_First; }

private:
    friend bool WriteWholeFile(const std::filesystem::path& path, std::string_view content);

    WriteFailureWatch* m_Outer;
    std::optional<std::string> m_First;
};

/// A file that is written beside its target, replaces it on Commit, and is otherwise removed. A target that is a link
/// is written through: the link stays, and the file it leads to is replaced. The file that is replaced keeps its mode.
class PendingFile
{
public:
    explicit PendingFile(const std::filesystem::path& target);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    /// Where to write; nothing is there yet.
    const std::filesystem::path& Path() const { return m_Path; }
    /// Flushes the file to disk and puts it in the target's place.
    bool Commit();
    /// The same, but fails when the target exists.
    bool CommitAsNew();

private:
    std::filesystem::path m_Target;
    std::filesystem::path m_Path;
};

/// The folder for temporary files, which only this user can enter; it ends in a separator. Empty when none can be had.
Util::TString GetTempPathA();

namespace Util {

/// The folder for downloads and receipts, which only this user can enter; it ends in a separator.
TString GetWorkingFilesDirectory();

/// Copies a file so that the copy appears whole or not at all.
bool VTCopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes a file; false when there was none or it stays.
bool VTDeleteFile(const std::filesystem::path& path);

} // namespace Util
