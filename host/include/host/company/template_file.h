#pragma once

#include "host/base/files.h"
#include "host/company/form_types.h"
#include "host/company/records.h"

#include <memory>

class Database;

/// The block that says what a template file holds.
struct TemplateFileHeader
{
    CustomFormType kind = CustomFormType::None;

    /// The stored form, which is 20 bytes long.
    Bytes Pack() const;
    /// Nothing unless the bytes are a header's.
    static std::optional<TemplateFileHeader> Unpack(ByteView stored);
};

/// A template file: a small database of numbered records, a header block and pictures. It is held in memory, so no
/// file is open while this lives.
class IDBManager
{
public:
    /// No larger file is read or written.
    static constexpr std::size_t kMaxFileSize = std::size_t{128} << 20;
    static constexpr std::size_t kMaxRecordSize = std::size_t{4} << 20;

    /// An empty one; null when it cannot be had.
    static std::unique_ptr<IDBManager> Create();
    /// Reads a file, which may come from anywhere, for reading only; null unless it is a sound template file.
    static std::unique_ptr<IDBManager> Open(const GlueFSSpecTag& file);
    ~IDBManager();

    /// Writes the file so that it replaces one of that name whole or not at all.
    bool SaveAs(const GlueFSSpecTag& file) const;

    /// Reads or writes one record of the file, by type and number.
    DBStatus Read(DBRecordType type, RecNum number, Bytes& content) const;
    bool Write(DBRecordType type, RecNum number, ByteView content);

    /// Nothing when there is no header, or a foreign one.
    std::optional<TemplateFileHeader> ReadHeader() const;
    bool WriteHeader(const TemplateFileHeader& header);

    /// The content of the picture that is stored under this name.
    std::optional<std::string> ReadPicture(std::string_view name) const;
    bool WritePicture(std::string_view name, std::string_view content);

private:
    IDBManager();

    std::unique_ptr<Database> m_Database;
};

/// Whether a name from outside can be a template's: one line of text that is not blank.
bool IsFitStyleName(std::string_view name);

/// The folder of the standard template files, which are installed with the application; it ends in a separator.
Util::TString GetStartupDir();
