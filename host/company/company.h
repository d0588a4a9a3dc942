#pragma once

#include "company/ledger_tables.h"
#include "company/lists.h"
#include "company/lock_file.h"
#include "company/template_list.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"

/// The definitions of the item, customer and vendor fields, by CustomFieldRow.
using CustomFieldRows = std::array<std::vector<CustomFieldDefinition>, std::tuple_size_v<CustomFieldTable>>;

CustomFieldRows LoadCustomFields(Database& database);

/// An open company file, with all that is kept of it in memory. Whatever fails throws CompanyError.
class Company
{
public:
    Company(const std::filesystem::path& file, std::string_view userName);

    /// Null when none is open.
    static Company* Current();
    /// The current company, which there must be.
    static Company& Require();

    /// Takes in what other users have committed, if anything.
    void Refresh();

    void Begin();
    void Commit();
    /// Undoes the innermost transaction, in the file and in memory.
    void Rollback() noexcept;

    const std::filesystem::path path;
    const Util::TString user;
    /// Keeps every file that the program writes off this one, what goes with it and its pictures folder.
    const GuardedCompanyFile guard;
    Database database;
    Lists lists;
    TemplateList templates;
    PrefsTag preferences;
    CustomFieldRows customFields;
    Ledger ledger{database};
    const std::shared_ptr<LockFile> locks;
    /// A share for each EdListLockList that has not been undone.
    std::multimap<EdListType, RecordLock> listLocks;

private:
    void LoadChangeable(bool byOthers);

    std::int64_t m_DataVersion = 0;
    int m_Depth = 0;
};

/// Makes the tables of a company file in a new file.
void CreateCompanyTables(const std::filesystem::path& file);

/// Lets several users work in a company file at once from now on.
void ShareCompanyFile(const std::filesystem::path& file);

std::filesystem::path PicturesFolderOf(const std::filesystem::path& companyFile);

/// What a company file's locks are kept in, named as the file with this after it.
constexpr std::string_view kLocksSuffix = "-locks";

/// Runs the action on the current company; false when there is none, or when the action fails, which is logged.
bool TryReading(const std::function<void(Company&)>& action);

/// The same within a transaction, which is kept only when the action answers true.
bool TryWriting(const std::function<bool(Company&)>& action);

/// The same for one statement.
bool TryRunning(const std::string& sql, const auto&... values)
{
    return TryWriting([&](Company& company) {
        company.database.Run(sql, values...);
        return true;
    });
}
