#include "company/database.h"

#include "host/company/company_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>

namespace {

constexpr int kBusyMilliseconds = 15000;
/// Ends each text of a list; no text that a user can enter holds it.
constexpr char kRecordSeparator = '\x1e';

constexpr const char* kInMemory = ":memory:";
/// The status of a failure without its detail.
constexpr int kPrimaryStatus = 0xff;
/// So little room that a company file may not take the next change.
constexpr std::uintmax_t kLittleRoom = 1024 * 1024;
constexpr std::uintmax_t kKilobyte = 1024;

/// Each connection that has the shared memory open holds a share of this byte of it, so that the last one can tell.
constexpr off_t kDeadManSwitch = 128;
/// The bytes of a database file that its connections lock, whatever their journal.
constexpr off_t kFileLocksStart = 0x40000000;
constexpr off_t kFileLocksLength = 512;

namespace fs = std::filesystem;

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool MayWriteInFolderOf(const fs::path& file)
{
    std::error_code error;
    const fs::path folder = fs::absolute(file, error).parent_path();
    return !error && faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

/// Whether this open file description can have the bytes to itself; locks of other processes and of SQLite in this one
/// stand in its way alike.
bool Lock(int descriptor, short type, off_t start, off_t length, int command = F_OFD_SETLK)
{
    struct flock range = {.l_type = type, .l_whence = SEEK_SET, .l_start = start, .l_len = length};
    return descriptor >= 0 && fcntl(descriptor, command, &range) == 0 &&
           (command != F_OFD_GETLK || range.l_type == F_UNLCK);
}

/// Whether any connection has the database file locked.
bool IsFileLocked(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return errno != ENOENT;
    const bool locked = !Lock(descriptor, F_WRLCK, kFileLocksStart, kFileLocksLength, F_OFD_GETLK);
    close(descriptor);
    return locked;
}

/// A URI that opens the file as one that nobody changes.
std::string ImmutableUri(const std::filesystem::path& file)
{
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '?' || c == '#' || c == '%')
            uri += Util::Format("%%%02X", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

/// How many connections of this process have each database file open. Closing any descriptor of a file gives up
/// every lock that the process holds on it, SQLite's included, so a file is looked into only when no connection
/// here has it open.
std::map<fs::path, int>& ConnectionsTo()
{
    static std::map<fs::path, int> connections;
    return connections;
}

Database::SideFiles::SideFiles(const fs::path& file)
{
    if (file == kInMemory)
        return;
    std::error_code error;
    m_File = fs::weakly_canonical(fs::absolute(file, error), error);
    if (++ConnectionsTo()[m_File] > 1)
        return;
    for (const char* suffix : {kWriteAheadSuffix, kSharedMemorySuffix, kJournalSuffix}) {
        if (fs::path side = m_File.string() + suffix; !Exists(side))
            m_Made.push_back(std::move(side));
    }
}

Database::SideFiles::~SideFiles()
{
    if (m_File.empty() || --ConnectionsTo()[m_File] > 0)
        return;
    ConnectionsTo().erase(m_File);
    if (m_Made.empty())
        return;
    const fs::path& file = m_File;
    const fs::path memory = file.string() + kSharedMemorySuffix;
    // Held while the files go, so that nobody can take them up meanwhile.
    const int memoryDescriptor = open(memory.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    const bool memoryFree =
        memoryDescriptor >= 0 ? Lock(memoryDescriptor, F_WRLCK, kDeadManSwitch, 1) : errno == ENOENT;
    if (memoryFree && !IsFileLocked(file)) {
        std::error_code error;
        // A log or journal that holds something may hold changes that are not yet in the file.
        for (const fs::path& side : m_Made) {
            if (side != memory && fs::file_size(side, error) == 0 && !error)
                fs::remove(side, error);
        }
        if (std::ranges::find(m_Made, memory) != m_Made.end() && !Exists(file.string() + kWriteAheadSuffix))
            fs::remove(memory, error);
    }
    if (memoryDescriptor >= 0)
        close(memoryDescriptor);
}

Database::Database(const fs::path& file, Mode mode) : m_SideFiles(file)
{
    Connect(file.string(), SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0));
    if (mode == Mode::Open && (IsReadOnly() || !MayWriteInFolderOf(file)))
        ConnectForReading(file);
}

void Database::ConnectForReading(const fs::path& file)
{
    // A file that this user may not change, or whose folder may not take the files of its sharing, is read with those
    // files when someone has them open. Without them the file holds all there is, and is read as it stands: the files
    // that SQLite would make would belong to this user, and keep the file's owner from writing.
    if (!Exists(file.string() + kWriteAheadSuffix))
        return Connect(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (MayWriteInFolderOf(file))
        return;
    // SQLite reads a log of changes only through the shared memory beside it, which it cannot make here.
    if (Exists(file.string() + kSharedMemorySuffix))
        return Connect(file.string(), SQLITE_OPEN_READONLY);
    Connect(m_Snapshot.Take(file).string(), SQLITE_OPEN_READONLY);
}

void Database::Connect(const std::string& name, int flags)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    m_Connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

bool Database::IsReadOnly() const
{
    return sqlite3_db_readonly(m_Connection.get(), "main") == 1;
}

void Database::Execute(const std::string& sql)
{
    if (sqlite3_exec(m_Connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
}

void Database::LoadUntrusted(std::string_view content)
{
    sqlite3* connection = m_Connection.get();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_drop_modules(connection, nullptr);
    Execute("PRAGMA cell_size_check = ON");

    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(content.size() + 1));
    if (!copy)
        MemFailAbort();
    std::ranges::copy(content, copy);
    const auto size = static_cast<sqlite3_int64>(content.size());
    if (sqlite3_deserialize(connection, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        Fail();
    // No value is longer than the file that holds it, whatever the file claims.
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, static_cast<int>(std::min<sqlite3_int64>(size, INT_MAX)));
}

std::string Database::Content() const
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(m_Connection.get(), "main", &size, 0), sqlite3_free);
    if (!bytes)
        Fail();
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

bool Database::IsDatabase()
{
    return sqlite3_exec(m_Connection.get(), "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_NOTADB;
}

RecNum Database::LastRowNumber() const
{
    return static_cast<RecNum>(sqlite3_last_insert_rowid(m_Connection.get()));
}

bool Database::InTransaction() const
{
    return sqlite3_get_autocommit(m_Connection.get()) == 0;
}

void Database::Fail() const
{
    sqlite3* connection = m_Connection.get();
    Util::TString cause = sqlite3_errmsg(connection);
    // A disk that is all but full shows as a plain input or output error; the room left tells the user why.
    const int status = sqlite3_extended_errcode(connection) & kPrimaryStatus;
    const char* file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    struct statvfs disk = {};
    if ((status == SQLITE_IOERR || status == SQLITE_FULL) && file && *file &&
        statvfs(fs::path(file).parent_path().c_str(), &disk) == 0) {
        const std::uintmax_t room = static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
        if (room < kKilobyte)
            cause += "; its disk is full";
        else if (room < kLittleRoom)
            cause += Util::Format("; its disk has only %ju kB free", room / kKilobyte);
    }
    throw CompanyError("The company file cannot be used: " + cause + '.', cause);
}

Statement::Statement(Database& database, const std::string& sql)
    : m_Database(database), m_Home(database.m_Idle[sql]), m_Compiled(std::move(m_Home))
{
    if (m_Compiled)
        return;
    sqlite3_stmt* compiled = nullptr;
    Check(sqlite3_prepare_v3(database.m_Connection.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &compiled,
                             nullptr));
    m_Compiled.reset(compiled);
}

Statement::~Statement()
{
    if (!m_Compiled)
        return;
    sqlite3_reset(m_Compiled.get());
    sqlite3_clear_bindings(m_Compiled.get());
    m_Home = std::move(m_Compiled);
}

void Statement::Check(int status) const
{
    if (status != SQLITE_OK)
        m_Database.Fail();
}

void Statement::BindInteger(std::int64_t value)
{
    Check(sqlite3_bind_int64(m_Compiled.get(), ++m_Parameter, value));
}

void Statement::BindUnlessZero(std::int64_t value)
{
    if (value == 0)
        ++m_Parameter;
    else
        BindInteger(value);
}

void Statement::Bind(std::string_view text)
{
    ++m_Parameter;
    if (!text.empty())
        Check(sqlite3_bind_text64(m_Compiled.get(), m_Parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
}

void Statement::Bind(ByteView bytes)
{
    Check(sqlite3_bind_blob64(m_Compiled.get(), ++m_Parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

void Statement::Bind(const BalType& value)
{
    if (value.IsUnset()) {
        ++m_Parameter;
        return;
    }
    const Util::TString text = value.ToString() + (value.IsPercent() ? "%" : "");
    if (!BalType::Parse(text))
        throw std::overflow_error("An amount is too large for the company file.");
    Bind(text);
}

void Statement::BindTexts(std::span<const Util::TString> texts)
{
    while (!texts.empty() && texts.back().empty())
        texts = texts.first(texts.size() - 1);
    Util::TString joined;
    for (Util::TString text : texts) {
        StripChars(text, kRecordSeparator);
        joined += text + kRecordSeparator;
    }
    Bind(joined);
}

bool Statement::Step()
{
    m_Column = 0;
    const int status = sqlite3_step(m_Compiled.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        m_Database.Fail();
    return status == SQLITE_ROW;
}

std::int64_t Statement::ReadInteger()
{
    return sqlite3_column_int64(m_Compiled.get(), m_Column++);
}

std::string_view Statement::ReadText()
{
    const int column = m_Column++;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_Compiled.get(), column));
    if (!bytes)
        return {};
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_Compiled.get(), column))};
}

void Statement::Read(Bytes& bytes)
{
    const ByteView stored = std::as_bytes(std::span(ReadText()));
    bytes.assign(stored.begin(), stored.end());
}

void Statement::Read(BalType& value)
{
    const std::string_view text = ReadText();
    if (text.empty())
        return;
    const std::optional<BalType> stored = BalType::Parse(text);
    if (!stored)
        throw CompanyError("The company file is damaged: it holds an amount that is no number.");
    value = value.IsQuantity() ? stored->AsQuantity() : *stored;
}

void Statement::Read(std::vector<Util::TString>& texts)
{
    texts.clear();
    std::string_view rest = ReadText();
    for (std::size_t end = 0; (end = rest.find(kRecordSeparator)) != std::string_view::npos;
         rest.remove_prefix(end + 1))
        texts.emplace_back(rest.substr(0, end));
}

void Statement::Read(Address& address)
{
    auto lines = Get<std::vector<Util::TString>>();
    lines.resize(address.size());
    std::move(lines.begin(), lines.end(), address.begin());
}
