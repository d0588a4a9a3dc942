#pragma once

#include "host/base/files.h"

#include <vector>

class IDBManager;

/// The folders outside the company file that the company keeps files in.
enum class ExternalDirectory {
    /// "<company> - Images" beside the company file: the logos and pictures of its templates.
    Pictures = 1,
    /// This user's private folder for downloads and receipts.
    Working = 9
};

/// The files that belong to a company but lie outside its file.
class CExternalFiles
{
public:
    /// The directory, ending in a separator; empty for the pictures when no company is open. It need not exist.
    static Util::TString GetDirectory(ExternalDirectory directory = ExternalDirectory::Pictures);
    /// The same, after making it: for those who put a file there. Empty when it cannot be made.
    static Util::TString MakeDirectory(ExternalDirectory directory = ExternalDirectory::Pictures);

    /// Moves pictures between the pictures directory and this template file.
    explicit CExternalFiles(IDBManager& file) : m_File(file) {}

    /// Stores a picture of the directory in the file.
    bool Backup(std::string_view fileName);
    /// Puts a stored picture into the directory, and gives the name that it has there. No file is overwritten: when
    /// another picture has the name, this one is numbered, as in "logo (2).png".
    std::optional<Util::TString> Restore(std::string_view fileName) const;
    /// Whether the file holds a picture of this name that may lie in the pictures directory.
    bool Holds(std::string_view fileName) const;

private:
    IDBManager& m_File;
};

/// While this lives, it notes the pictures that `CExternalFiles::Restore` puts into the pictures directory, and the
/// directory itself when Restore makes it, and the outcome of the first that it could not put there. Unless the work
/// that needs them is kept, it takes them out again on every way out; a picture that was there before, or that Restore
/// only used again, stays.
class RestoredPictures
{
public:
    RestoredPictures();
    RestoredPictures(const RestoredPictures&) = delete;
    RestoredPictures& operator=(const RestoredPictures&) = delete;
    ~RestoredPictures();

    /// The work that put them there is done: they stay, unless an enclosing one takes them out.
    void Keep() { m_Kept = true; }
    /// The outcome of the first picture that could not be put into the directory, with its cause; nothing when none
    /// failed so.
    const std::optional<WriteOutcome>& FirstNotWritten() const { return m_NotWritten; }

private:
    friend class CExternalFiles;

    RestoredPictures* m_Outer;
    std::vector<std::filesystem::path> m_Written;
    std::optional<std::filesystem::path> m_MadeFolder;
    std::optional<WriteOutcome> m_NotWritten;
    bool m_Kept = false;
};

/// Where a template's picture lies in the company's pictures folder. Names come from records, and so from imported
/// files: one that is empty or would lead out of the folder has no path, and counts as a missing file.
std::optional<std::filesystem::path> PicturePath(std::string_view fileName);
