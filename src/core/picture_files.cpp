/*
 * Builds a picture's path from the pictures directory; when that directory is empty, there is no
 * path.
 */
#include "core/picture_files.h"

#include "host/base/files.h"
#include "host/company/external_files.h"

std::optional<std::filesystem::path> PicturePath(std::string_view fileName)
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    return folder.empty() ? std::nullopt : FileInFolder(folder, fileName);
}
