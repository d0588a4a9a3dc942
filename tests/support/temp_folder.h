#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds.
class TempFolder
{
public:
    /// The names of these folders begin so.
    static constexpr std::string_view kNamePrefix = "vtstyle-test-";

    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(std::string_view name) const { return m_Path / name; }

    /// Writes a file in the folder and gives its path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path m_Path;
};

/// Lets the user's group into the host's folder for temporary files while this lives, so that the host finds no private
/// folder there.
class SharedTemporaryFolder
{
public:
    SharedTemporaryFolder();
    SharedTemporaryFolder(const SharedTemporaryFolder&) = delete;
    SharedTemporaryFolder& operator=(const SharedTemporaryFolder&) = delete;
    ~SharedTemporaryFolder();

private:
    std::filesystem::path m_Path;
};

/// A file's content; empty when there is no such file.
std::string ContentOf(const std::filesystem::path& path);
