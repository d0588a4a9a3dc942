#include "host/company/external_files.h"

#include "company/company.h"
#include "host/company/template_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
        return std::strerror(errno);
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
    if (!content || MakeDirectory().empty())
        return std::nullopt;

    std::filesystem::path path = *wanted;
    std::error_code error;
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(path, error)); ++number) {
        if (ReadWholeFile(path, content->size()) == content)
            return path.filename();
        path.replace_filename(Util::Format("%s (%d)%s", wanted->stem().c_str(), number, wanted->extension().c_str()));
    }
    PendingFile pending(path);
    if (!WriteWholeFile(pending.Path(), *content) || !pending.CommitAsNew())
        return std::nullopt;
    return path.filename();
}

std::optional<std::filesystem::path> PicturePath(std::string_view fileName)
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    return folder.empty() ? std::nullopt : FileInFolder(folder, fileName);
}
