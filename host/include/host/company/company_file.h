#pragma once

#include "host/base/files.h"
#include "host/base/text.h"

#include <functional>
#include <memory>
#include <stdexcept>

class Company;

/// A company file or its data cannot be used; the text is one sentence for the user.
class CompanyError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    /// A sentence, and why the file could not be used in the user's words, such as "database or disk is full".
    CompanyError(const std::string& sentence, std::string cause)
        : std::runtime_error(sentence), m_Cause(std::move(cause))
    {}

    /// Empty when the sentence gives no cause of its own.
    const std::string& Cause() const { return m_Cause; }

private:
    std::string m_Cause;
};

/// One user's open company file. While it lives it is the current company, which lists, preferences, records, locks
/// and transactions all refer to. Without a current company the lists are empty, the preferences have their defaults
/// and every write fails.
class VTCompanyFile
{
public:
    /// Opens the file for the named user, by default the one logged in. Throws CompanyError.
    explicit VTCompanyFile(const GlueFSSpecTag& file, std::string_view user = {});
    VTCompanyFile(const VTCompanyFile&) = delete;
    VTCompanyFile& operator=(const VTCompanyFile&) = delete;
    /// Closes the file and gives up its locks; the company that was current before is current again.
    ~VTCompanyFile();

    /// Makes a company file, which is current while `fill` runs and closed afterwards. The file appears, with its
    /// pictures, only when `fill` has returned; an existing one is never replaced. Throws CompanyError.
    static void Create(const GlueFSSpecTag& file, const std::function<void()>& fill);

    /// The current company; null when none is open.
    static VTCompanyFile* Current();
    /// Makes this the current company.
    void MakeCurrent();
    /// Whether this user can only read the file, as on a read-only disk.
    bool IsReadOnly() const;

private:
    friend class Company;

    std::unique_ptr<Company> m_Company;
};

/// The absolute path of the current company file; empty when none is open.
GlueFSSpecTag GetVTCurDataFSSpec();

/// The name under which other users see this one's locks.
Util::TString GetCurrentUserName();

/// Makes the writes of a scope happen together or not at all: they are undone unless Commit succeeds. Other users
/// cannot write meanwhile, so a record number that is chosen inside stays free. Transactions nest.
class [[nodiscard]] DatabaseTransaction
{
public:
    DatabaseTransaction();
    DatabaseTransaction(const DatabaseTransaction&) = delete;
    DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;
    ~DatabaseTransaction();

    /// Whether the transaction could be begun and has not ended.
    bool IsOpen() const { return m_Company != nullptr; }
    /// Keeps the writes; false, undoing them, when that fails or the transaction is not open.
    bool Commit();
    /// The sentence that says why the company file could not be written while the transaction was open, with the
    /// cause that the file gave for the first failure, and then the consequence: "..., so nothing was changed."
    std::string WhyNotWritten(std::string_view consequence) const;

    /// Notes the cause of a failure of the company file in each open transaction that has none yet.
    static void NoteFailure(const CompanyError& error);

private:
    Company* m_Company = nullptr;
    std::string m_Cause;
};
