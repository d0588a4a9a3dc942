/*
 * Keeps the open company files in a list whose last entry is the current one, which the rest of
 * the program reaches through Company::Current. A new company is built under a pending path and
 * takes its real name only when its contents and pictures are complete. DatabaseTransaction ties a
 * transaction to an object's lifetime: unless Commit succeeds, the changes are rolled back.
 */
#include "host/company/company_file.h"

#include "company/company.h"
#include "company/database.h"
#include "host/base/log.h"
#include "host/base/scope.h"
#include "host/company/delayed_messages.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <limits>

namespace fs = std::filesystem;

namespace {

/// The current one is the last.
std::vector<VTCompanyFile*>& OpenFiles()
{
    // The pointers are not owned; each file enters itself when constructed and leaves when
    // destroyed.
    static std::vector<VTCompanyFile*> files;
    return files;
}

Util::TString LoginName()
{
    const char* chosen = std::getenv("VTFORMS_USER");
    // A variable that is set but empty counts as not set.
    if (chosen && *chosen)
        return chosen;
    const passwd* account = getpwuid(geteuid());
    return account ? account->pw_name : Util::Format("User %u", geteuid());
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link counts as existing.
    return fs::exists(fs::symlink_status(path, error));
}

/// Puts the pictures of a new company in their folder, which another company may share, and lists what it added.
void MovePictures(const fs::path& from, const fs::path& to, std::vector<fs::path>& added)
{
    constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();
    std::error_code error;
    for (const fs::directory_entry& picture : fs::directory_iterator(from, error)) {
        const fs::path target = to / picture.path().filename();
        if (Exists(target)) {
            // A picture with the same content is shared. It is not listed as added, so undoing a
            // failed creation leaves it alone.
            if (ReadWholeFile(target, kAnySize) != ReadWholeFile(picture, kAnySize))
                throw CompanyError("The picture " + Util::QuotedPath(target) + " already exists, and is another one.");
            continue;
        }
        bool made = false;
        if (const WriteOutcome folder = MakeFolder(to, &made); !folder)
            throw CompanyError(WhyNotWritten(folder));
        if (made)
            added.push_back(to);
        // Through the writer, as every file is, so that a link that another user put in the way is not followed.
        if (const WriteOutcome written = Util::VTCopyFile(picture, target, WrittenFile::Picture); !written)
            throw CompanyError(WhyNotWritten(written));
        // Files go to the front and the folder stays last, because the clean-up removes in list
        // order and a folder can only be removed once it is empty.
        added.insert(added.begin(), target);
    }
}

} // namespace

VTCompanyFile::VTCompanyFile(const GlueFSSpecTag& file, std::string_view user)
    : m_Company(std::make_unique<Company>(file, user.empty() ? LoginName() : user))
{
    // Reached only when the company has opened, so a failed opening leaves the current file as it
    // was.
    MakeCurrent();
}

VTCompanyFile::~VTCompanyFile()
{
    // If this was the current file, the one before it in the list becomes current again.
    std::erase(OpenFiles(), this);
    if (OpenFiles().empty())
        ShowDelayedMessages();
}

void VTCompanyFile::Create(const GlueFSSpecTag& file, const std::function<void()>& fill)
{
    // Thrown from two places: the early test spares the work, and the commit at the end finds a
    // file that has appeared meanwhile.
    const CompanyError exists(Util::QuotedPath(file) + " already exists.");
    if (Exists(file))
        throw exists;
    const fs::path target = fs::absolute(file);
    // The database would take the changes left in them for its own, and the new file would be another's.
    for (const char* leftOver : {kWriteAheadSuffix, kJournalSuffix}) {
        if (std::error_code error; fs::exists(file.string() + leftOver, error) || error)
            throw CompanyError(Util::QuotedPath(file) +
                               " cannot be made: " + Util::QuotedPath(file.string() + leftOver) +
                               " is left from an earlier company file of that name; move it away first.");
    }

    FileWriter pending(target);
    if (!pending.IsOpen())
        throw CompanyError(WhyNotWritten(pending.Outcome()));
    const fs::path pendingPictures = PicturesFolderOf(pending.Path());
    std::vector<fs::path> pictures;
    // Runs on success as well as on failure, and before the pending file's writer is destroyed, as
    // it is declared after it.
    const ScopeExit cleanUp([&] {
        std::error_code error;
        fs::remove_all(pendingPictures, error);
        for (const fs::path& picture : pictures)
            fs::remove(picture, error);
    });

    CreateCompanyTables(pending.Path());
    {
        // Being current, this company is the one that fill works on. It is closed at the end of
        // the block, so that the change to WAL has the file to itself and the earlier company is
        // current again.
        const VTCompanyFile company(pending.Path());
        fill();
    }
    ShareCompanyFile(pending.Path());
    // The pictures go first, so the company file never appears under its name without them.
    MovePictures(pendingPictures, PicturesFolderOf(target), pictures);
    if (const WriteOutcome& outcome = pending.CommitAsNew(); !outcome)
        throw outcome.fault == WriteFault::Exists ? exists : CompanyError(WhyNotWritten(outcome));
    // The new company owns them now; the clean-up is left with only the pending folder.
    pictures.clear();
}

bool VTCompanyFile::IsReadOnly() const
{
    return m_Company->database.IsReadOnly();
}

VTCompanyFile* VTCompanyFile::Current()
{
    return OpenFiles().empty() ? nullptr : OpenFiles().back();
}

void VTCompanyFile::MakeCurrent()
{
    // Erased before it is added, so a file is in the list once however often it is made current.
    std::erase(OpenFiles(), this);
    OpenFiles().push_back(this);
}

Company* Company::Current()
{
    const VTCompanyFile* file = VTCompanyFile::Current();
    return file ? file->m_Company.get() : nullptr;
}

GlueFSSpecTag GetVTCurDataFSSpec()
{
    const Company* company = Company::Current();
    return company ? company->path : GlueFSSpecTag();
}

Util::TString GetCurrentUserName()
{
    const Company* company = Company::Current();
    return company ? company->user : LoginName();
}

namespace {

std::vector<DatabaseTransaction*>& OpenTransactions()
{
    static std::vector<DatabaseTransaction*> transactions;
    return transactions;
}

} // namespace

void DatabaseTransaction::NoteFailure(const CompanyError& error)
{
    // Outer transactions learn of a failure in an inner one too, and each keeps the first cause it
    // was given.
    for (DatabaseTransaction* transaction : OpenTransactions())
        if (transaction->m_Cause.empty())
            transaction->m_Cause = error.Cause();
}

std::string DatabaseTransaction::WhyNotWritten(std::string_view consequence) const
{
    return "The company file could not be written" + (m_Cause.empty() ? std::string() : ": " + m_Cause) +
           std::string(consequence) + '.';
}

DatabaseTransaction::DatabaseTransaction()
{
    // Entered before Begin, so that a failure to begin is noted as this transaction's cause as
    // well.
    OpenTransactions().push_back(this);
    TryReading([this](Company& company) {
        company.Begin();
        // Set only once Begin has succeeded; null means that there is nothing to commit or roll
        // back.
        m_Company = &company;
    });
}

DatabaseTransaction::~DatabaseTransaction()
{
    std::erase(OpenTransactions(), this);
    if (m_Company)
        m_Company->Rollback();
}

bool DatabaseTransaction::Commit()
{
    // Taken away from the destructor, which would otherwise roll back a second time; a second
    // Commit answers false.
    Company* company = std::exchange(m_Company, nullptr);
    if (!company)
        return false;
    try {
        company->Commit();
        return true;
    } catch (const CompanyError& error) {
        NoteFailure(error);
        Log(LogLevel::Failure, error.what());
        // The failed commit left the depth raised, and this lowers it.
        company->Rollback();
        return false;
    }
}
