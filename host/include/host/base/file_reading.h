#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

/// Why a file could not be read.
enum class ReadFault {
    None,
    /// Nothing is there.
    Missing,
    /// A pipe, a device, a folder or a socket: reading one could wait for ever or never end.
    NotRegular,
    TooLarge,
    /// The system refused, with the error number kept beside.
    Refused,
};

/// A regular file opened for reading. Every file that comes from outside is opened through this, which never waits:
/// what is not a regular file is refused as soon as it is opened, before anything is read.
class RegularFile
{
public:
    /// Opens the file that the path names, following links.
    explicit RegularFile(const std::filesystem::path& path);
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    /// Whether the file is open; if not, or once a read has failed, Fault() and Error() say why.
    bool IsOpen() const { return m_Descriptor >= 0; }
    ReadFault Fault() const { return m_Fault; }
    /// The system's error number of a refusal; 0 for the other failures.
    int Error() const { return m_Error; }

    std::uintmax_t Size() const { return m_Size; }
    /// Fills the bytes from the offset on; false, with the cause kept, when the file holds fewer or cannot be read
    /// there.
    bool ReadAt(std::uintmax_t offset, std::span<std::byte> bytes);
    /// The descriptor, which stays this object's.
    int Descriptor() const { return m_Descriptor; }

private:
    void Open(const std::filesystem::path& path);
    void Refuse(ReadFault fault, int error = 0);

    int m_Descriptor = -1;
    ReadFault m_Fault = ReadFault::None;
    int m_Error = 0;
    std::uintmax_t m_Size = 0;
};

/// The whole content of a regular file, or why there is none.
struct FileContent
{
    std::optional<std::string> content;
    ReadFault fault = ReadFault::None;
    int error = 0;
};

/// Reads a regular file whole; a file larger than `maxSize` is not read.
FileContent ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxSize);

/// The system's words for an error number, to go on a sentence: "no such file or directory".
std::string ReadFailure(int error);

/// Why the file could not be read, as the end of a sentence about it: "is not a regular file".
std::string ReadFaultClause(ReadFault fault, int error);

/// The whole content of a regular file; nothing when it cannot be read or is larger than `maxSize`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize);
