/*
 * Copies pictures between the folder of the current company and the file behind m_File, under
 * names that PicturePath accepts. Backup stores a picture; Restore writes one out and notes it in
 * the innermost RestoredPictures. Those objects form a stack through s_restoredPictures, so they
 * must end in the reverse order of their making. One that ends without being kept deletes what was
 * noted in it.
 */
#include "host/company/external_files.h"

#include "company/company.h"
#include "host/base/files.h"
#include "host/company/template_file.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

/// The innermost that notes what Restore puts into the pictures directory; none while nobody asks.
RestoredPictures* s_restoredPictures = nullptr;

} // namespace

RestoredPictures::RestoredPictures() : m_Outer(std::exchange(s_restoredPictures, this)) {}

RestoredPictures::~RestoredPictures()
{
    s_restoredPictures = m_Outer;
    if (!m_Kept) {
        for (const std::filesystem::path& picture : m_Written)
            Util::VTDeleteFile(picture);
        // A folder that has come to hold anything else stays.
        if (m_MadeFolder)
            rmdir(m_MadeFolder->c_str());
    } else if (m_Outer) {
        // What an inner one keeps is still provisional: the outer one takes it over, and deletes
        // it unless it is kept itself.
        m_Outer->m_Written.insert(m_Outer->m_Written.end(), m_Written.begin(), m_Written.end());
        if (!m_Outer->m_MadeFolder)
            m_Outer->m_MadeFolder = m_MadeFolder;
    }
}

Util::TString CExternalFiles::GetDirectory(ExternalDirectory directory)
{
    if (directory == ExternalDirectory::Working)
        return Util::GetWorkingFilesDirectory();
    const Company* company = Company::Current();
    return company ? PicturesFolderOf(company->path).string() + '/' : "";
}

Util::TString CExternalFiles::MakeDirectory(ExternalDirectory directory)
{
    const Util::TString path = GetDirectory(directory);
    // The pictures path ends in a slash, so parent_path gives the folder itself: "/a/b/" becomes
    // "/a/b".
    return !path.empty() && MakeFolder(std::filesystem::path(path).parent_path()) ? path : "";
}

bool CExternalFiles::Holds(std::string_view fileName) const
{
    return PicturePath(fileName) && m_File.ReadPicture(fileName);
}

bool CExternalFiles::Backup(std::string_view fileName)
{
    const std::optional<std::filesystem::path> path = PicturePath(fileName);
    const std::optional<std::string> content = path ? ReadWholeFile(*path, IDBManager::kMaxFileSize) : std::nullopt;
    return content && m_File.WritePicture(fileName, *content);
}

std::optional<Util::TString> CExternalFiles::Restore(std::string_view fileName) const
{
    namespace fs = std::filesystem;
    const std::optional<fs::path> wanted = PicturePath(fileName);
    const std::optional<std::string> content = wanted ? m_File.ReadPicture(fileName) : std::nullopt;
    if (!content)
        return std::nullopt;
    const auto failed = [](const WriteOutcome& outcome) {
        // Only the first failure is noted; later ones do not replace it.
        if (s_restoredPictures && !s_restoredPictures->m_NotWritten)
            s_restoredPictures->m_NotWritten = outcome;
        return std::nullopt;
    };
    const fs::path folder = wanted->parent_path();
    bool made = false;
    if (WriteOutcome outcome = MakeFolder(folder, &made); !outcome) {
        outcome.file = *wanted;
        return failed(outcome);
    }
    // Noted before the picture is written, so that a new folder can be removed even when the
    // writing fails.
    if (made && s_restoredPictures && !s_restoredPictures->m_MadeFolder)
        s_restoredPictures->m_MadeFolder = folder;

    fs::path path = *wanted;
    std::error_code error;
    // A taken name gets a number, built from the wanted name each time: "logo.png", "logo
    // (2).png", "logo (3).png". A dangling link counts as taken.
    for (int number = 2; fs::exists(fs::symlink_status(path, error)); ++number) {
        // The same picture is already there and serves as it is. It is not noted, so that undoing
        // does not delete a file that this call did not write.
        if (ReadWholeFile(path, content->size()) == content)
            return path.filename();
        path.replace_filename(Util::Format("%s (%d)%s", wanted->stem().c_str(), number, wanted->extension().c_str()));
    }
    FileWriter writer(path, WrittenFile::Picture);
    writer.Write(*content);
    if (const WriteOutcome& outcome = writer.CommitAsNew(); !outcome)
        return failed(outcome);
    if (s_restoredPictures)
        s_restoredPictures->m_Written.push_back(path);
    // This can differ from fileName, as when a number was added.
    return path.filename();
}

std::optional<std::filesystem::path> PicturePath(std::string_view fileName)
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    return folder.empty() ? std::nullopt : FileInFolder(folder, fileName);
}
