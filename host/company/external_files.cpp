#include "host/company/external_files.h"

#include "company/company.h"
#include "host/base/files.h"
#include "host/company/template_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    std::error_code error;
    std::filesystem::create_directory(path, error);
    return error ? "" : path;
}

std::optional<std::string> CExternalFiles::WhyNoPictureCanBeStored()
{
    namespace fs = std::filesystem;
    const Util::TString directory = GetDirectory();
    if (directory.empty())
        return "no company file is open";
    const fs::path folder = fs::path(directory).parent_path();
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status))
        return "it is not a folder";
    const fs::path writable = fs::exists(status) ? folder : folder.parent_path();
    if (faccessat(AT_FDCWD, writable.c_str(), W_OK, AT_EACCESS) != 0)
        return WriteFailure(errno);
    return std::nullopt;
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
    const std::optional<std::filesystem::path> wanted = PicturePath(fileName);
    const std::optional<std::string> content = wanted ? m_File.ReadPicture(fileName) : std::nullopt;
    if (!content)
        return std::nullopt;
    std::error_code error;
    const bool hadFolder = std::filesystem::is_directory(wanted->parent_path(), error);
    const Util::TString folder = MakeDirectory();
    if (folder.empty()) {
        if (s_restoredPictures && !s_restoredPictures->m_NotWritten)
            s_restoredPictures->m_NotWritten = WhyNoPictureCanBeStored().value_or("the folder could not be made");
        return std::nullopt;
    }
    if (!hadFolder && s_restoredPictures && !s_restoredPictures->m_MadeFolder)
        s_restoredPictures->m_MadeFolder = folder;

    std::filesystem::path path = *wanted;
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(path, error)); ++number) {
        if (ReadWholeFile(path, content->size()) == content)
            return path.filename();
        path.replace_filename(Util::Format("%s (%d)%s", wanted->stem().c_str(), number, wanted->extension().c_str()));
    }
    PendingFile pending(path);
    errno = 0;
    if (!WriteWholeFile(pending.Path(), *content) || !pending.CommitAsNew()) {
        if (s_restoredPictures && errno != 0)
            s_restoredPictures->m_NotWritten = WriteFailure(errno);
        return std::nullopt;
    }
    if (s_restoredPictures)
        s_restoredPictures->m_Written.push_back(path);
    return path.filename();
}

std::optional<std::filesystem::path> PicturePath(std::string_view fileName)
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    return folder.empty() ? std::nullopt : FileInFolder(folder, fileName);
}
