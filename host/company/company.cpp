/*
 * Opens a company file, keeps what is held of it in memory in step with the file, and nests
 * transactions on it. Begin takes in what others have committed before the caller's work starts,
 * and Rollback loads the memory again from the file. TryReading and TryWriting turn failures into
 * a logged false. A new file first gets its tables and is shared afterwards, which is also how the
 * constructor tells the two states apart.
 */
#include "company/company.h"

#include "company/preference_keys.h"
#include "host/base/log.h"

namespace fs = std::filesystem;

namespace {

/// "VTco", in the file's header.
constexpr int kApplicationId = 0x5654636f;
constexpr int kFormatVersion = 2;

constexpr const char* kTables = R"(
    CREATE TABLE preferences (key PRIMARY KEY, value) WITHOUT ROWID;
    CREATE TABLE stored_values (owner, key, value, PRIMARY KEY (owner, key)) WITHOUT ROWID;
    CREATE TABLE custom_fields (list, position, dict_index, label, PRIMARY KEY (list, position)) WITHOUT ROWID;
    CREATE TABLE records (type, number, content, PRIMARY KEY (type, number));
    CREATE TABLE templates (id INTEGER PRIMARY KEY AUTOINCREMENT, name NOT NULL UNIQUE, kind, predefined, hidden,
                            record, revision);
)";

/// The file's one true path, so that all users agree on where its locks and pictures are.
fs::path CheckedPath(const fs::path& file)
{
    std::error_code error;
    fs::path path = fs::canonical(file, error);
    if (error)
        throw CompanyError("There is no company file " + Util::QuotedPath(file) + ".");
    if (!GFileExists(path))
        throw CompanyError("The company file " + Util::QuotedPath(file) + " is not a regular file.");
    return path;
}

void CheckFormat(Database& database, const fs::path& file)
{
    const auto header = [&](const char* pragma) { return database.Value<int>(pragma); };
    if (!database.IsDatabase() || header("PRAGMA application_id") != kApplicationId)
        throw CompanyError(Util::QuotedPath(file) + " is not a company file.");
    if (header("PRAGMA user_version") != kFormatVersion)
        throw CompanyError(Util::QuotedPath(file) + " was made by another version of this program.");
}

} // namespace

// Members are made in the order the class declares them, and this relies on it: the guard and the
// database need the path, and the locks ask the opened database whether it is read-only.
Company::Company(const fs::path& file, std::string_view userName)
    : path(CheckedPath(file)), user(userName),
      guard(path, PicturesFolderOf(path),
            {kWriteAheadSuffix, kSharedMemorySuffix, kJournalSuffix, std::string(kLocksSuffix)}),
      database(path, Database::Mode::Open),
      locks(std::make_shared<LockFile>(path.string() + std::string(kLocksSuffix), user, database.IsReadOnly()))
{
    CheckFormat(database, file);
    // A shared file survives a crash whole without waiting for the disk at each commit; a new one is not yet in place.
    const bool shared = database.Value<Util::TString>("PRAGMA journal_mode") == "wal";
    database.Execute(shared ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");

    for (AnyList* list : lists.All())
        list->Load(database);
    // Read before the load: if another user commits between the two, the next Refresh sees a new
    // version and loads again. The other way round, that commit would go unnoticed.
    m_DataVersion = database.Value<std::int64_t>("PRAGMA data_version");
    LoadChangeable(false);
}

Company& Company::Require()
{
    Company* company = Current();
    if (!company)
        throw CompanyError("No company file is open.");
    return *company;
}

void Company::LoadChangeable(bool byOthers)
{
    ledger.ForgetBalances();
    templates.Load(database, byOthers);
    preferences = PrefsTag(LoadPreferences(database));
    customFields = LoadCustomFields(database);
}

void Company::Refresh()
{
    // SQLite changes this number for a connection only when another connection has committed, so
    // the program's own commits through this one cause no reload.
    const auto version = database.Value<std::int64_t>("PRAGMA data_version");
    if (version == m_DataVersion)
        return;
    LoadChangeable(true);
    // Kept only after the load has succeeded; if it throws, the old number stays and the next
    // Refresh tries again.
    m_DataVersion = version;
}

void Company::Begin()
{
    if (database.IsReadOnly())
        throw CompanyError("The company file " + Util::QuotedPath(path) + " is read-only.");
    // SQLite can end a whole transaction by itself after some errors. A savepoint would then start
    // a transaction of its own, and its release would commit these writes without the earlier
    // ones.
    if (m_Depth > 0 && !database.InTransaction())
        throw CompanyError("An earlier write to the company file has failed.");
    // IMMEDIATE takes the write lock at once, so what Refresh reads next cannot be changed by
    // others before the commit. Nested savepoints can share a name, as SQLite picks the latest.
    database.Run(m_Depth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    ++m_Depth;
    try {
        Refresh();
    } catch (const CompanyError&) {
        // The depth has been raised by now, so the rollback's lowering of it balances.
        Rollback();
        throw;
    }
}

void Company::Commit()
{
    // If this throws, the depth still counts the transaction, and the caller must call Rollback to
    // end it.
    database.Run(m_Depth == 1 ? "COMMIT" : "RELEASE nested");
    --m_Depth;
}

void Company::Rollback() noexcept
{
    // Lowered first, so below a depth of 0 means that the outermost transaction is being undone.
    --m_Depth;
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE removes it.
        if (database.InTransaction())
            database.Execute(m_Depth == 0 ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
        // Needed even when SQLite has already ended the transaction, since memory may still hold
        // the undone changes.
        LoadChangeable(false);
    } catch (const std::exception& error) {
        Log(LogLevel::HardFailure, error.what());
    }
}

void CreateCompanyTables(const fs::path& file)
{
    Database database(file, Database::Mode::Create);
    // The journal mode cannot change inside a transaction, so it is set before BEGIN. The COMMIT
    // at the end covers the header numbers and all the tables together.
    database.Execute(Util::Format("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; BEGIN; "
                                  "PRAGMA application_id = %d; PRAGMA user_version = %d",
                                  kApplicationId, kFormatVersion));
    database.Execute(kTables);
    for (Lists lists; const AnyList* list : lists.All())
        list->CreateTable(database);
    Ledger::CreateTables(database);
    database.Execute("COMMIT");
}

void ShareCompanyFile(const fs::path& file)
{
    // WAL mode is stored in the file, so later connections find it set.
    Database(file, Database::Mode::Open).Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
}

fs::path PicturesFolderOf(const fs::path& companyFile)
{
    // Only the last extension is dropped: "Shop.old.dat" has its pictures in "Shop.old - Images"
    // beside it.
    return companyFile.parent_path() / (companyFile.stem().string() + " - Images");
}

bool TryReading(const std::function<void(Company&)>& action)
{
    Company* company = Company::Current();
    if (!company)
        return false;
    try {
        action(*company);
        return true;
    } catch (const CompanyError& error) {
        // Tells the open transactions the cause, which they can then give in their own messages.
        DatabaseTransaction::NoteFailure(error);
        Log(LogLevel::Failure, error.what());
        return false;
    } catch (const std::runtime_error& error) {
        Log(LogLevel::Failure, error.what());
        return false;
    }
}

bool TryWriting(const std::function<bool(Company&)>& action)
{
    DatabaseTransaction transaction;
    bool keep = false;
    // The order matters: the action runs only in an open transaction, and the commit only if it
    // answered true. Otherwise the transaction's destructor rolls back.
    return transaction.IsOpen() && TryReading([&](Company& company) { keep = action(company); }) && keep &&
           transaction.Commit();
}
