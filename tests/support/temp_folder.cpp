/*
 * Gives tests folders and access rights that last as long as an object does, and writes and reads
 * whole files in binary mode, so line ends stay as they are.
 */
#include "support/temp_folder.h"

#include "host/base/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X characters in place, so pattern holds the folder's real name
    // after the call.
    std::string pattern = std::filesystem::temp_directory_path() / (std::string(kNamePrefix) + "XXXXXX");
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("No temporary folder could be made.");
    m_Path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const
{
    std::filesystem::path path = m_Path / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string ContentOf(const std::filesystem::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

SharedTemporaryFolder::SharedTemporaryFolder() : m_Path(GetTempPathA())
{
    std::filesystem::permissions(m_Path, std::filesystem::perms::group_all, std::filesystem::perm_options::add);
}

SharedTemporaryFolder::~SharedTemporaryFolder()
{
    std::filesystem::permissions(m_Path, std::filesystem::perms::group_all, std::filesystem::perm_options::remove);
}
