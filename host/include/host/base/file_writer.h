#pragma once

#include "host/base/file_reading.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a file is, which decides the places it may take. No file may take the place of an open company file or of a
/// file that the database keeps beside it; only a picture may go into the company's pictures folder.
enum class WrittenFile {
    /// Whatever the program writes but a picture: outputs, template files, JSON, settings, new company files.
    Output,
    /// A picture that the company's templates print.
    Picture,
    /// A file for this user alone, such as a download in the working folder: others may not read it.
    Private,
};

/// Why a file was not written.
enum class WriteFault {
    None,
    /// The place is the open company file.
    CompanyFile,
    /// The place is a file that the database or its locks keep beside the company file; `part` names it.
    CompanySideFile,
    /// The place is the company's pictures folder, or lies within it; `part` names the folder.
    CompanyPictures,
    /// A part of the path is a link that another user put in a shared folder; `part` names it.
    PlantedLink,
    /// The path leads through a link to a file or folder that does not exist.
    LinkToNothing,
    /// The path names no file: it is empty, or names a folder.
    NoFileName,
    /// What the path names is a folder, a device or a pipe.
    NotRegularFile,
    /// A part of the path that should be a folder cannot be gone through; `part` names it and `error` says why.
    Folder,
    /// The file there is not this user's to replace; `error` is EACCES when they may not write to it, and EPERM when
    /// the folder lets only its owners replace it.
    NotReplaceable,
    /// Only a new file was to be written, and there is a file there.
    Exists,
    /// The system refused to make the file in its folder; `error` says why.
    NotMade,
    /// The folder that the file goes in could not be made; `part` names it and `error` says why.
    FolderNotMade,
    /// The system refused to write, flush or put the file in its place; `error` says why.
    NotWritten,
    /// What was to be copied into the file cannot be read; `part` names it, and `read` and `error` say why.
    SourceUnreadable,
};

/// The outcome of writing one file, with its cause.
struct WriteOutcome
{
    WriteFault fault = WriteFault::None;
    /// The system's error number, for the faults that have one.
    int error = 0;
    /// The path as it was given.
    std::filesystem::path file;
    /// The part of the path or the file that the fault is about.
    std::filesystem::path part;
    /// Why what was to be copied could not be read.
    ReadFault read = ReadFault::None;

    bool Succeeded() const { return fault == WriteFault::None; }
    explicit operator bool() const { return Succeeded(); }
};

/// The one sentence that says why the file was not written, such as: The file "out.pdf" could not be written: the
/// disk is full. A `consequence` goes on the end: ", so nothing was imported". Empty for a write that succeeded.
std::string WhyNotWritten(const WriteOutcome& outcome, std::string_view consequence = {});

/// Why writing failed, from the system's error number, as the end of a sentence in the user's words; `what` names the
/// file or folder that may not be written to.
std::string WriteFailure(int error, std::string_view what = "it");

/// Nothing when a file of the kind may be written at `path`; otherwise why not. It writes nothing: it lets a window
/// refuse a place before it asks whether to replace the file there. The write itself decides again.
std::optional<WriteOutcome> RefusedPlace(const std::filesystem::path& path, WrittenFile kind = WrittenFile::Output);

/// Writes one file so that it appears whole or not at all. It resolves the path once, following links as the system
/// would but for one that another user put in a shared folder, refuses the places that belong to an open company
/// file, and then writes through the folder that it resolved, beside the file that it replaces. A file that is
/// replaced keeps its mode where the disk can keep one; a new one has the usual mode. Until it is committed, nothing
/// is in the file's place; what it wrote goes on every way out.
class FileWriter
{
public:
    explicit FileWriter(const std::filesystem::path& target, WrittenFile kind = WrittenFile::Output);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// The outcome so far: a refused place, or the first failed write.
    const WriteOutcome& Outcome() const { return m_Outcome; }
    /// Whether the file is open and nothing has failed.
    bool IsOpen() const { return m_Outcome.Succeeded() && m_File >= 0; }

    /// Adds bytes at the end; false, keeping the cause, when the system refuses.
    bool Write(std::string_view bytes);
    /// Writes bytes at an offset from the start.
    bool WriteAt(std::string_view bytes, std::uint64_t offset);
    /// A path by which another library can open the file that is being written: it leads through the folder that was
    /// resolved. Empty when there is no such file, as after Commit.
    std::filesystem::path Path() const;

    /// Flushes the file to disk and puts it in the place of the target.
    const WriteOutcome& Commit();
    /// The same, but fails when the target exists.
    const WriteOutcome& CommitAsNew();

private:
    const WriteOutcome& Fail(WriteFault fault, int error);
    bool Flush();
    /// The file is in its place: nothing is to be taken out, and the folder goes to the disk.
    const WriteOutcome& Committed();
    /// Hands the outcome to those who wait for it.
    void Report() const;

    WriteOutcome m_Outcome;
    int m_Folder = -1;
    int m_File = -1;
    std::string m_Name;
    std::string m_PendingName;
    /// The mode of the file that is replaced.
    std::optional<unsigned> m_ReplacedMode;
    std::uint64_t m_End = 0;
};

/// While this lives, it keeps the outcome of the last write of the file at `path`, as the path is given: for work that
/// writes a file through a layer that tells only whether it succeeded, and wants to say why it did not.
class WriteOutcomeOf
{
public:
    /// Which writes it keeps the outcome of.
    enum class Of {
        /// Those of the file at the path.
        File,
        /// Those of any file in the folder at the path, and of the folder itself, as when it is made.
        FilesInFolder,
    };

    explicit WriteOutcomeOf(const std::filesystem::path& path, Of of = Of::File);
    WriteOutcomeOf(const WriteOutcomeOf&) = delete;
    WriteOutcomeOf& operator=(const WriteOutcomeOf&) = delete;
    ~WriteOutcomeOf();

    /// Nothing while no write of the file has ended.
    const std::optional<WriteOutcome>& Outcome() const { return m_Outcome; }
    /// The sentence of a failed write; empty when none failed.
    std::string WhyNotWritten(std::string_view consequence = {}) const;

    /// Keeps the outcome of a write of the file or folder at `path`, when it is one of those it waits for.
    static void Report(const WriteOutcome& outcome, const std::filesystem::path& path);

private:
    std::filesystem::path m_Path;
    Of m_Of;
    std::optional<WriteOutcome> m_Outcome;
};

/// Makes the folder unless there is one. Its outcome names the folder both as the file and as the part.
WriteOutcome MakeFolder(const std::filesystem::path& folder, bool* made = nullptr);

/// Writes the whole file through a FileWriter.
WriteOutcome WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                            WrittenFile kind = WrittenFile::Output);

/// While this lives, no file is written on the company file at `file`, on the files that the database and its locks
/// keep beside it (named as the file with one of `sideSuffixes` after it) or into its pictures folder, however a path
/// to them is spelled, through links, or on a disk that does not tell upper from lower case; only pictures may go into
/// the pictures folder.
class GuardedCompanyFile
{
public:
    GuardedCompanyFile(const std::filesystem::path& file, const std::filesystem::path& pictures,
                       std::vector<std::string> sideSuffixes);
    GuardedCompanyFile(const GuardedCompanyFile&) = delete;
    GuardedCompanyFile& operator=(const GuardedCompanyFile&) = delete;
    ~GuardedCompanyFile();

    /// What a write at the entry `name` of the folder open at `folder` (whose `stat` is given) would take.
    std::optional<WriteOutcome> Refuses(int folder, const std::string& name) const;
    /// Whether the folder open at `folder`, with its `stat`, is the pictures folder; `name` is its entry in `parent`.
    bool IsPicturesFolder(int parent, const std::string& name, int folder) const;

    const std::filesystem::path& File() const { return m_File; }
    const std::filesystem::path& Pictures() const { return m_Pictures; }

private:
    bool IsCompanyFolder(int folder) const;
    bool NamesAgree(int folder, std::string_view one, std::string_view other) const;

    std::filesystem::path m_File;
    std::filesystem::path m_Folder;
    std::filesystem::path m_Pictures;
    std::vector<std::string> m_SideSuffixes;
    std::uint64_t m_FolderDevice = 0;
    std::uint64_t m_FolderInode = 0;
    /// Whether the company's folder takes names without telling upper from lower case.
    bool m_FoldsCase = false;
};

/// Whether two names of one folder name the same entry on a disk that does not tell upper from lower case.
bool NamesAgreeIgnoringCase(std::string_view one, std::string_view other);
