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
    static std::vector<VTCompanyFile*> files;
    return files;
}

Util::TString LoginName()
{
    const char* chosen = std::getenv("VTFORMS_USER");
    if (chosen && *chosen)
        return chosen;
    const passwd* account = getpwuid(geteuid());
    return account ? account->pw_name : Util::Format("User %u", geteuid());
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Moves the pictures of a new company to their folder, which another company may share, and lists what it added.
void MovePictures(const fs::path& from, const fs::path& to, std::vector<fs::path>& added)
{
    constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();
    std::error_code error;
    for (const fs::directory_entry& picture : fs::directory_iterator(from, error)) {
        const fs::path target = to / picture.path().filename();
        if (Exists(target)) {
            if (ReadWholeFile(target, kAnySize) != ReadWholeFile(picture, kAnySize))
                throw CompanyError(target.string() + " already exists, and is another picture.");
            continue;
        }
        if (fs::create_directory(to, error))
            added.push_back(to);
        fs::rename(picture, target, error);
        if (error)
            throw CompanyError(target.string() + " could not be written.");
        added.insert(added.begin(), target);
    }
}

/// Whether the two paths lead to one existing file or folder, however each is spelled.
bool IsSame(const fs::path& one, const fs::path& other)
{
    std::error_code error;
    return fs::equivalent(one, other, error);
}

/// Why an output at `path` would land on what belongs to the company file: the file itself, what the database and its
/// locks keep beside it, or its pictures, which the templates would lose.
std::optional<std::string> WhyNotBesideCompany(const Company& company, const fs::path& path)
{
    // The database's log of changes, the index of that log and its journal, and the locks.
    static constexpr std::array<std::string_view, 4> kSideSuffixes = {kWriteAheadSuffix, kSharedMemorySuffix,
                                                                      kJournalSuffix, kLocksSuffix};
    const fs::path target = OutputTarget(path).value_or(path);
    std::error_code error;
    const fs::path folder = fs::canonical(target.has_parent_path() ? target.parent_path() : ".", error);
    if (error)
        return std::nullopt;
    if (IsSame(target, company.path))
        return "The output file would replace the company file.";

    const std::string name = target.filename().string();
    const fs::path pictures = PicturesFolderOf(company.path);
    if (IsSame(folder, company.path.parent_path())) {
        for (const std::string_view suffix : kSideSuffixes)
            if (name == company.path.filename().string() + std::string(suffix))
                return "The output file would replace " + name + ", which goes with the company file.";
        if (name == pictures.filename())
            return "The output file would take the place of the company's pictures folder.";
    }
    for (fs::path inside = folder; inside.has_relative_path(); inside = inside.parent_path())
        if (IsSame(inside, pictures))
            return "The output file would land in \"" + pictures.filename().string() +
                   "\", the folder of the company's pictures.";
    return std::nullopt;
}

} // namespace

VTCompanyFile::VTCompanyFile(const GlueFSSpecTag& file, std::string_view user)
    : m_Company(std::make_unique<Company>(file, user.empty() ? LoginName() : user))
{
    MakeCurrent();
}

VTCompanyFile::~VTCompanyFile()
{
    std::erase(OpenFiles(), this);
    if (OpenFiles().empty())
        ShowDelayedMessages();
}

void VTCompanyFile::Create(const GlueFSSpecTag& file, const std::function<void()>& fill)
{
    const CompanyError exists(file.string() + " already exists.");
    if (Exists(file))
        throw exists;
    const fs::path target = fs::absolute(file);
    if (!target.has_filename() || access(target.parent_path().c_str(), W_OK) != 0)
        throw CompanyError(file.string() + " cannot be made: its folder is missing or cannot be written to.");
    // The database would take the changes left in them for its own, and the new file would be another's.
    for (const char* leftOver : {kWriteAheadSuffix, kJournalSuffix}) {
        if (std::error_code error; fs::exists(file.string() + leftOver, error) || error)
            throw CompanyError(file.string() + " cannot be made: " + file.string() + leftOver +
                               " is left from an earlier company file of that name; move it away first.");
    }

    PendingFile pending(target);
    std::vector<fs::path> pictures;
    const ScopeExit cleanUp([&] {
        std::error_code error;
        fs::remove_all(PicturesFolderOf(pending.Path()), error);
        for (const fs::path& picture : pictures)
            fs::remove(picture, error);
    });

    CreateCompanyTables(pending.Path());
    {
        const VTCompanyFile company(pending.Path());
        fill();
    }
    ShareCompanyFile(pending.Path());
    MovePictures(PicturesFolderOf(pending.Path()), PicturesFolderOf(target), pictures);
    if (!pending.CommitAsNew())
        throw Exists(target) ? exists : CompanyError(file.string() + " could not be written.");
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

std::optional<std::string> WhyNoOutputAt(const GlueFSSpecTag& path)
{
    const Company* company = Company::Current();
    std::optional<std::string> refusal = company ? WhyNotBesideCompany(*company, path) : std::nullopt;
    return refusal ? refusal : WhyNotWritable(path);
}

Util::TString GetCurrentUserName()
{
    const Company* company = Company::Current();
    return company ? company->user : LoginName();
}

DatabaseTransaction::DatabaseTransaction()
{
    TryReading([this](Company& company) {
        company.Begin();
        m_Company = &company;
    });
}

DatabaseTransaction::~DatabaseTransaction()
{
    if (m_Company)
        m_Company->Rollback();
}

bool DatabaseTransaction::Commit()
{
    Company* company = std::exchange(m_Company, nullptr);
    if (!company)
        return false;
    try {
        company->Commit();
        return true;
    } catch (const CompanyError& error) {
        Log(LogLevel::Failure, error.what());
        company->Rollback();
        return false;
    }
}
