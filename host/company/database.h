#pragma once

#include "host/base/date.h"
#include "host/base/decimal.h"
#include "host/base/memory.h"
#include "host/company/list_element.h"

#include <concepts>
#include <filesystem>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
class Statement;

// What the database keeps beside its file: the log of changes, the index of that log, and the journal.
inline constexpr const char* kWriteAheadSuffix = "-wal";
inline constexpr const char* kSharedMemorySuffix = "-shm";
inline constexpr const char* kJournalSuffix = "-journal";

/// A connection to an SQLite file. Whatever fails throws CompanyError.
class Database
{
public:
    enum class Mode { Open, Create };

    Database(const std::filesystem::path& file, Mode mode);

    /// Runs SQL that has no parameters.
    void Execute(const std::string& sql);

    /// One run of a statement with its first parameters bound. Each text is compiled only once.
    template <typename... Values>
    Statement Query(const std::string& sql, const Values&... values);

    /// Runs a statement that gives no rows.
    template <typename... Values>
    void Run(const std::string& sql, const Values&... values);

    /// The first value that a query gives, or T().
    template <typename T, typename... Values>
    T Value(const std::string& sql, const Values&... values);

    /// Makes a database in memory a read-only copy of a file's content, which may be hostile.
    void LoadUntrusted(std::string_view content);
    /// What a file of this database would hold.
    std::string Content() const;

    /// False for a file that SQLite did not write.
    bool IsDatabase();
    /// Whether this user can only read the file.
    bool IsReadOnly() const;
    /// The number of the row that was inserted last.
    RecNum LastRowNumber() const;
    /// False also when SQLite has had to undo a transaction by itself, as on a full disk.
    bool InTransaction() const;

private:
    friend class Statement;

    struct Closer
    {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Compiled = std::unique_ptr<sqlite3_stmt, Closer>;

    /// The files that SQLite keeps beside a database while it is open. Those that the connection made are removed once
    /// it is closed, when they hold nothing and nobody else has the database open: SQLite leaves them where it could
    /// not open the database at all, as on a full disk.
    class SideFiles
    {
    public:
        explicit SideFiles(const std::filesystem::path& file);
        SideFiles(const SideFiles&) = delete;
        SideFiles& operator=(const SideFiles&) = delete;
        ~SideFiles();

    private:
        std::filesystem::path m_File;
        std::vector<std::filesystem::path> m_Made;
    };

    /// A private copy of a database and its log of changes, for reading what a folder holds where SQLite cannot put
    /// the file that readers share. Removed with the connection, or by the signal that ends the process; what a
    /// process that was killed left is removed by the next one that takes a copy.
    class Snapshot
    {
    public:
        Snapshot() = default;
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot();

        /// The copy's path.
        std::filesystem::path Take(const std::filesystem::path& file);

    private:
        std::filesystem::path m_Folder;
        /// The folder, held locked while the copy is in use.
        int m_Lock = -1;
        /// Where the signal handler finds the copy's files; none when it does not know of them.
        int m_Slot = -1;
    };

    void Connect(const std::string& name, int flags);
    void ConnectForReading(const std::filesystem::path& file);
    [[noreturn]] void Fail() const;

    // Declared in this order, so that the connection is closed before its files are cleared away.
    Snapshot m_Snapshot;
    SideFiles m_SideFiles;
    std::unique_ptr<sqlite3, Closer> m_Connection;
    /// Null while a statement is running.
    std::unordered_map<std::string, Compiled> m_Idle;
};

template <typename T>
concept Integer = std::integral<T> || std::is_enum_v<T>;

/// A range of texts, stored as one.
template <typename T>
concept TextList = std::same_as<typename T::value_type, Util::TString>;

/// A running statement. Parameters are bound, and columns read, one after the other. What is empty, unset or no
/// element is stored as NULL, and reading NULL leaves a value as it is.
class Statement
{
public:
    Statement(Database& database, const std::string& sql);
    Statement(Statement&&) = default;
    ~Statement();

    void Bind(Integer auto value) { BindInteger(static_cast<std::int64_t>(value)); }
    void Bind(std::string_view text);
    void Bind(ByteView bytes);
    void Bind(const BalType& value);
    void Bind(DateType32 date) { BindUnlessZero(date.Serial()); }
    void Bind(const CAbstractEdListElement& element) { BindUnlessZero(element.GetRecNum()); }
    void Bind(const TextList auto& texts) { BindTexts(texts); }

    /// Moves to the next row; false when there is none.
    bool Step();

    template <Integer T>
    void Read(T& value)
    {
        value = static_cast<T>(ReadInteger());
    }
    void Read(Util::TString& text) { text = ReadText(); }
    void Read(Bytes& bytes);
    /// A quantity stays one.
    void Read(BalType& value);
    void Read(DateType32& date) { date = DateType32::FromSerial(Get<std::int32_t>()); }
    void Read(CAbstractEdListElement& element) { element.SetRecNum(Get<RecNum>()); }
    void Read(std::vector<Util::TString>& texts);
    void Read(Address& address);

    /// The next column.
    template <typename T>
    T Get()
    {
        T value{};
        Read(value);
        return value;
    }

private:
    void Check(int status) const;
    void BindInteger(std::int64_t value);
    void BindUnlessZero(std::int64_t value);
    void BindTexts(std::span<const Util::TString> texts);
    std::int64_t ReadInteger();
    std::string_view ReadText();

    Database& m_Database;
    Database::Compiled& m_Home;
    Database::Compiled m_Compiled;
    int m_Parameter = 0;
    int m_Column = 0;
};

template <typename... Values>
Statement Database::Query(const std::string& sql, const Values&... values)
{
    Statement statement(*this, sql);
    (statement.Bind(values), ...);
    return statement;
}

template <typename... Values>
void Database::Run(const std::string& sql, const Values&... values)
{
    Query(sql, values...).Step();
}

template <typename T, typename... Values>
T Database::Value(const std::string& sql, const Values&... values)
{
    Statement statement = Query(sql, values...);
    return statement.Step() ? statement.Get<T>() : T();
}
