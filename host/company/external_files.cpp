#include "host/company/external_files.h"

#include "company/company.h"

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

std::optional<std::filesystem::path> PicturePath(std::string_view fileName)
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    return folder.empty() ? std::nullopt : FileInFolder(folder, fileName);
}
