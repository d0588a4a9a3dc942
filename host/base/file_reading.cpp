#include "host/base/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

RegularFile::RegularFile(const std::filesystem::path& path)
{
    Open(path);
}

void RegularFile::Open(const std::filesystem::path& path)
{
    // A device is not even opened, as opening some of them does something; what is put in the file's place meanwhile is
    // seen on the descriptor. A pipe opened this way does not wait for a writer.
    struct stat info = {};
    if (stat(path.c_str(), &info) != 0)
        return Refuse(errno == ENOENT ? ReadFault::Missing : ReadFault::Refused, errno);
    if (!S_ISREG(info.st_mode))
        return Refuse(ReadFault::NotRegular);
    m_Descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_Descriptor < 0)
        return Refuse(errno == ENOENT ? ReadFault::Missing : ReadFault::Refused, errno);
    if (fstat(m_Descriptor, &info) != 0)
        return Refuse(ReadFault::Refused, errno);
    if (!S_ISREG(info.st_mode))
        return Refuse(ReadFault::NotRegular);
    m_Size = static_cast<std::uintmax_t>(info.st_size);
}

RegularFile::~RegularFile()
{
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

void RegularFile::Refuse(ReadFault fault, int error)
{
    if (m_Descriptor >= 0)
        close(m_Descriptor);
    m_Descriptor = -1;
    m_Fault = fault;
    m_Error = fault == ReadFault::Refused ? error : 0;
}

bool RegularFile::ReadAt(std::uintmax_t offset, std::span<std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t read = pread(m_Descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0) {
            // A file that has become shorter since it was opened holds no more here.
            m_Fault = ReadFault::Refused;
            m_Error = read < 0 ? errno : ENODATA;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(read));
        offset += static_cast<std::uintmax_t>(read);
    }
    return true;
}

FileContent ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxSize)
{
    RegularFile file(path);
    if (!file.IsOpen())
        return {.fault = file.Fault(), .error = file.Error()};
    if (file.Size() > maxSize)
        return {.fault = ReadFault::TooLarge};
    std::string content(file.Size(), '\0');
    if (!file.ReadAt(0, std::as_writable_bytes(std::span(content))))
        return {.fault = file.Fault(), .error = file.Error()};
    return {.content = std::move(content)};
}

std::string ReadFailure(int error)
{
    // The system's words begin a sentence of their own; here they go on one.
    std::string words = std::strerror(error);
    if (!words.empty())
        words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
    return words;
}

std::string ReadFaultClause(ReadFault fault, int error)
{
    switch (fault) {
    case ReadFault::None:
        break;
    case ReadFault::Missing:
        return "is missing";
    case ReadFault::NotRegular:
        return "is not a regular file";
    case ReadFault::TooLarge:
        return "is too large to be read";
    case ReadFault::Refused:
        return "cannot be read: " + ReadFailure(error);
    }
    return "can be read";
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize)
{
    return ReadRegularFile(path, maxSize).content;
}
