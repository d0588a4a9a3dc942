/*
 * Keeps a template file as an SQLite database in memory and turns it into a file's bytes and back.
 * Create makes the tables, Open loads a whole file and accepts it only after checking its tables,
 * integrity and length, and SaveAs writes everything out at once. Records, pictures and the header
 * are read and written in memory in between, so no change reaches the disk before SaveAs. Queries
 * run through Attempt, which turns a CompanyError into a logged warning and a plain answer.
 */
#include "host/company/template_file.h"

#include "company/database.h"
#include "host/base/log.h"
#include "host/base/resources.h"
#include "host/base/tagged_buffer.h"
#include "host/company/company_file.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderSize = 20;
constexpr std::uint32_t kKindOffset = 0x10000;
/// The bytes 7D 41 55 79.
constexpr std::uint32_t kMagic = 0x7955417D;

// HasOnlyOurTables compares these texts, in this order, with what a file holds, so changing even a
// space makes existing files unreadable. WITHOUT ROWID also keeps SQLite from listing an automatic
// index for each primary key, which would count as a foreign entry.
constexpr const char* kTables[] = {
    "CREATE TABLE header (content BLOB)",
    "CREATE TABLE records (type INTEGER, number INTEGER, content BLOB, PRIMARY KEY (type, number)) WITHOUT ROWID",
    "CREATE TABLE pictures (name TEXT PRIMARY KEY, content BLOB) WITHOUT ROWID",
};

/// Whether the action ran to its end.
bool Attempt(const auto& action)
{
    // Only CompanyError is turned into an answer; other exceptions pass through to the caller.
    try {
        action();
        return true;
    } catch (const CompanyError& error) {
        Log(LogLevel::Warning, Util::TString("Template file: ") + error.what());
        return false;
    }
}

/// A view, a trigger or a computed column would have a query do what the file's author wants.
bool HasOnlyOurTables(Database& database)
{
    // The table texts must match row by row, and the last Step makes sure that nothing follows
    // them.
    Statement rows = database.Query("SELECT sql FROM sqlite_master ORDER BY rowid");
    return std::ranges::all_of(kTables,
                               [&](const char* table) { return rows.Step() && rows.Get<Util::TString>() == table; }) &&
           !rows.Step();
}

/// Reads the one value that a query gives.
DBStatus ReadValue(Database& database, auto& value, const std::string& sql, const auto&... parameters)
{
    // Error remains if the query throws before its first step has answered.
    DBStatus status = DBStatus::Error;
    Attempt([&] {
        Statement row = database.Query(sql, parameters...);
        status = row.Step() ? DBStatus::Found : DBStatus::NoRecord;
        if (status == DBStatus::Found)
            row.Read(value);
    });
    return status;
}

} // namespace

Bytes TemplateFileHeader::Pack() const
{
    SerializedRecordBuffer block;
    // The kind is stored on top of the offset, so a kind of 3 becomes 0x10003.
    block << kKindOffset + static_cast<std::uint16_t>(kind) << kMagic;
    Bytes stored(block.Content().begin(), block.Content().end());
    // Pads the block to the fixed size that Unpack insists on.
    stored.resize(kHeaderSize);
    return stored;
}

std::optional<TemplateFileHeader> TemplateFileHeader::Unpack(ByteView stored)
{
    SerializedRecordBuffer block(kHeaderSize);
    std::uint32_t kind = 0;
    std::uint32_t magic = 0;
    block.Assign(stored);
    block >> kind >> magic;
    // Dividing by the offset must give exactly 1, which admits 0x10000 to 0x1FFFF, the range that
    // Pack can produce from a 16-bit kind.
    if (stored.size() != kHeaderSize || magic != kMagic || kind / kKindOffset != 1)
        return std::nullopt;
    return TemplateFileHeader{static_cast<CustomFormType>(kind - kKindOffset)};
}

IDBManager::IDBManager() : m_Database(std::make_unique<Database>(":memory:", Database::Mode::Create)) {}

IDBManager::~IDBManager() = default;

std::unique_ptr<IDBManager> IDBManager::Create()
{
    std::unique_ptr<IDBManager> file;
    const bool made = Attempt([&] {
        file.reset(new IDBManager);
        // The page size has to be set before the first table is made, because SQLite fixes it once
        // the database has content.
        file->m_Database->Execute("PRAGMA page_size = 1024");
        for (const char* table : kTables)
            file->m_Database->Execute(table);
    });
    return made ? std::move(file) : nullptr;
}

std::unique_ptr<IDBManager> IDBManager::Open(const GlueFSSpecTag& path)
{
    // The limit is the one that SaveAs keeps, so a file is not refused here for a size that was
    // allowed when it was saved.
    const std::optional<std::string> content = ReadWholeFile(path, kMaxFileSize);
    if (!content)
        return nullptr;

    std::unique_ptr<IDBManager> file;
    // This stays false if loading or a check throws. The tables are checked first, so the later
    // queries run only on a schema that is known. The pages must also add up to the file's length:
    // 5 pages of 1024 bytes need 5120, and a file cut to 5000 is refused.
    bool sound = false;
    Attempt([&] {
        file.reset(new IDBManager);
        Database& database = *file->m_Database;
        database.LoadUntrusted(*content);
        // SQLite fills a last page that is cut with zeros.
        sound = HasOnlyOurTables(database) && database.Value<Util::TString>("PRAGMA quick_check(1)") == "ok" &&
                database.Value<std::size_t>("PRAGMA page_count") * database.Value<std::size_t>("PRAGMA page_size") ==
                    content->size();
    });
    return sound ? std::move(file) : nullptr;
}

bool IDBManager::SaveAs(const GlueFSSpecTag& file) const
{
    std::string content;
    return Attempt([&] { content = m_Database->Content(); }) && content.size() <= kMaxFileSize &&
           WriteWholeFile(file, content);
}

DBStatus IDBManager::Read(DBRecordType type, RecNum number, Bytes& content) const
{
    const DBStatus status =
        ReadValue(*m_Database, content, "SELECT content FROM records WHERE type = ? AND number = ?", type, number);
    // The limit is checked again on reading, since a file that was opened need not have been
    // filled through Write. An oversized record reports Error, though its bytes remain in content.
    return content.size() <= kMaxRecordSize ? status : DBStatus::Error;
}

bool IDBManager::Write(DBRecordType type, RecNum number, ByteView content)
{
    return content.size() <= kMaxRecordSize &&
           Attempt([&] { m_Database->Run("REPLACE INTO records VALUES (?, ?, ?)", type, number, content); });
}

std::optional<TemplateFileHeader> IDBManager::ReadHeader() const
{
    Bytes stored;
    // The status can be ignored: without a header the bytes stay empty, and Unpack refuses them
    // for their size.
    ReadValue(*m_Database, stored, "SELECT content FROM header");
    return TemplateFileHeader::Unpack(stored);
}

bool IDBManager::WriteHeader(const TemplateFileHeader& header)
{
    // The fixed rowid makes a second write replace the first, so the table holds one header. The
    // packed bytes are a temporary that lasts until Run returns, which is long enough for the
    // view.
    return Attempt(
        [&] { m_Database->Run("REPLACE INTO header (rowid, content) VALUES (1, ?)", ByteView(header.Pack())); });
}

std::optional<std::string> IDBManager::ReadPicture(std::string_view name) const
{
    std::string content;
    if (ReadValue(*m_Database, content, "SELECT content FROM pictures WHERE name = ?", name) != DBStatus::Found)
        return std::nullopt;
    return content;
}

bool IDBManager::WritePicture(std::string_view name, std::string_view content)
{
    return Attempt(
        [&] { m_Database->Run("REPLACE INTO pictures VALUES (?, ?)", name, std::as_bytes(std::span(content))); });
}

bool IsFitStyleName(std::string_view name)
{
    // The parameter is unsigned because bytes above 127 could be negative as plain char and would
    // then count as control characters, refusing accented letters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    // Refuses a name of blanks only, one with a tab or line break, and one that isn't valid UTF-8,
    // which shows in MakeValidUtf8 giving back something else.
    return !Util::Trim(name).empty() && std::ranges::none_of(name, isControl) && Util::MakeValidUtf8(name) == name;
}

Util::TString GetStartupDir()
{
    // The closing slash lets a caller append a file name directly.
    return GetResourceFolder("templates").string() + '/';
}
