#include "host/base/file_writer.h"

#include "host/base/text.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;
/// The permissions that a replaced file hands on.
constexpr mode_t kPermissions = S_IRWXU | S_IRWXG | S_IRWXO;
/// The mode of a new file, before the user's mask.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr uid_t kAdministrator = 0;

/// An open file descriptor, closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1) : m_Descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_Descriptor(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Reset(); }

    int Get() const { return m_Descriptor; }
    bool IsOpen() const { return m_Descriptor >= 0; }
    int Release() { return std::exchange(m_Descriptor, -1); }
    void Reset(int descriptor = -1)
    {
        if (m_Descriptor >= 0)
            close(m_Descriptor);
        m_Descriptor = descriptor;
    }

private:
    int m_Descriptor;
};

std::vector<WriteOutcomeOf*>& Waiting()
{
    static std::vector<WriteOutcomeOf*> waiting;
    return waiting;
}

/// The path as a write is told apart by.
fs::path Spelled(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path normal = (error ? path : absolute).lexically_normal();
    // A folder is told apart with or without a separator at its end.
    return normal.has_filename() || !normal.has_parent_path() ? normal : normal.parent_path();
}

std::vector<const GuardedCompanyFile*>& Guards()
{
    static std::vector<const GuardedCompanyFile*> guards;
    return guards;
}

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::optional<struct stat> StatOf(int descriptor)
{
    struct stat info = {};
    return fstat(descriptor, &info) == 0 ? std::optional(info) : std::nullopt;
}

std::optional<struct stat> StatOf(int folder, const std::string& name)
{
    struct stat info = {};
    return fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 ? std::optional(info) : std::nullopt;
}

std::optional<struct stat> StatOf(const fs::path& path)
{
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 ? std::optional(info) : std::nullopt;
}

/// The path that the system gives for an open folder.
fs::path PathOf(int descriptor)
{
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

/// The parts of a path between its separators.
std::deque<std::string> PartsOf(std::string_view path)
{
    std::deque<std::string> parts;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

/// Whether the system would refuse to follow the link for this user: it lies in a folder that anybody may write but
/// only owners may clean, such as the shared temporary folder, and neither the folder's owner nor this user made it.
bool IsPlanted(int folder, const struct stat& link)
{
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    const std::optional<struct stat> info = StatOf(folder);
    return info && (info->st_mode & kShared) == kShared && link.st_uid != info->st_uid && link.st_uid != geteuid();
}

/// What a link leads to; `name` is empty for a descriptor opened on the link itself.
std::optional<std::string> LinkTarget(int folder, const std::string& name)
{
    std::array<char, PATH_MAX> target = {};
    const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    return std::string(target.data(), static_cast<std::size_t>(length));
}

/// The name with upper and lower case swapped; the same name when it has no letters.
std::string SwappedCase(std::string_view name)
{
    QString swapped = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QChar& c : swapped)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped.toStdString();
}

/// Whether the folder takes names without telling upper from lower case. `known` is a name that it holds.
bool FoldsCase(int folder, const std::string& known)
{
    if (const std::string swapped = SwappedCase(known); swapped != known)
        return StatOf(folder, swapped).has_value();
    const Descriptor open(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int flags = 0;
    return open.IsOpen() && ioctl(open.Get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
}

/// A place resolved once: the folder, open, and the entry in it.
struct Place
{
    WriteOutcome outcome;
    Descriptor folder;
    std::string name;
    std::optional<struct stat> existing;
};

/// Whether an open guard says that the folder entered from `parent` by `name` is a company's pictures folder.
bool IsPicturesFolder(int parent, const std::string& name, int folder)
{
    return std::ranges::any_of(
        Guards(), [&](const GuardedCompanyFile* guard) { return guard->IsPicturesFolder(parent, name, folder); });
}

/// The pictures folder of an open company that is the folder or holds it, however far up; nothing when there is none.
/// A path that begins in the working folder, or goes up by "..", arrives in a folder that was never entered by name.
std::optional<fs::path> PicturesHolding(int folder)
{
    Descriptor current(Guards().empty() ? -1 : openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    while (current.IsOpen()) {
        Descriptor parent(openat(current.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        for (const GuardedCompanyFile* guard : Guards())
            if (guard->IsPicturesFolder(parent.Get(), {}, current.Get()))
                return guard->Pictures();
        const std::optional<struct stat> here = StatOf(current.Get());
        const std::optional<struct stat> above = parent.IsOpen() ? StatOf(parent.Get()) : std::nullopt;
        // The top of the tree is its own parent.
        if (!here || !above || SameFile(*here, *above))
            break;
        current = std::move(parent);
    }
    return std::nullopt;
}

/// Why this user may not replace the existing file; nothing when they may.
std::optional<int> WhyNotReplaceable(int folder, const std::string& name, const struct stat& file)
{
    if (faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    // Only the owners of a file or of its folder, and the administrator, may replace a file in a folder that is
    // shared that way.
    const uid_t user = geteuid();
    const std::optional<struct stat> info = StatOf(folder);
    if (info && (info->st_mode & S_ISVTX) != 0 && user != kAdministrator && file.st_uid != user && info->st_uid != user)
        return EPERM;
    return std::nullopt;
}

Place Refused(Place place, WriteFault fault, int error, fs::path part = {})
{
    place.outcome.fault = fault;
    place.outcome.error = error;
    place.outcome.part = std::move(part);
    place.folder.Reset();
    return place;
}

/// Follows the path one part at a time, as the system would, through folders that it keeps open, so that what is
/// checked is what is written to.
Place Resolve(const fs::path& given, WrittenFile kind)
{
    Place place;
    place.outcome.file = given;
    std::string text = given.string();
    if (text.empty())
        return Refused(std::move(place), WriteFault::NoFileName, 0);
    place.folder.Reset(open(text.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.IsOpen())
        return Refused(std::move(place), WriteFault::Folder, errno, ".");

    std::deque<std::string> parts = PartsOf(text);
    bool namesFolder = text.back() == '/';
    fs::path walked = text.front() == '/' ? "/" : "";
    int links = 0;
    // Whether the file itself is a link, so that what is left to look up is what the link leads to.
    bool fileIsLink = false;
    while (!parts.empty()) {
        const std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty() && !namesFolder;
        walked /= part;
        if (part == "." || part == "..") {
            if (part == "..") {
                const int parent = openat(place.folder.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
                const int error = errno;
                place.folder.Reset(parent);
                if (parent < 0)
                    return Refused(std::move(place), WriteFault::Folder, error, walked);
            }
            if (last)
                return Refused(std::move(place), WriteFault::NotRegularFile, EISDIR);
            continue;
        }

        // The last part is looked at, and written beside; a folder is entered and kept open.
        Descriptor entered;
        std::optional<struct stat> info;
        if (last) {
            info = StatOf(place.folder.Get(), part);
            if (!info && errno == ENOENT && !fileIsLink) {
                place.name = part;
                break;
            }
        } else {
            entered.Reset(openat(place.folder.Get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (entered.IsOpen())
                info = StatOf(entered.Get());
        }
        if (!info) {
            const int error = errno;
            if (error == ENOENT && fileIsLink)
                return Refused(std::move(place), WriteFault::LinkToNothing, error, walked);
            // A folder that may not be looked into keeps what is in it from being found.
            const bool inFolder = last || error == EACCES;
            const fs::path folder = walked.parent_path().empty() ? fs::path(".") : walked.parent_path();
            return Refused(std::move(place), WriteFault::Folder, error, inFolder ? folder : walked);
        }

        if (S_ISLNK(info->st_mode)) {
            if (IsPlanted(place.folder.Get(), *info))
                return Refused(std::move(place), WriteFault::PlantedLink, 0, walked);
            const std::optional<std::string> target =
                last ? LinkTarget(place.folder.Get(), part) : LinkTarget(entered.Get(), "");
            if (!target || ++links > kMaxLinks)
                return Refused(std::move(place), WriteFault::Folder, ELOOP, walked);
            fileIsLink = fileIsLink || last;
            std::deque<std::string> leadsTo = PartsOf(*target);
            parts.insert(parts.begin(), leadsTo.begin(), leadsTo.end());
            namesFolder = namesFolder || (last && target->back() == '/');
            walked = walked.parent_path();
            if (target->front() == '/') {
                walked = "/";
                place.folder.Reset(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            }
            continue;
        }
        if (S_ISDIR(info->st_mode)) {
            // A folder on the way is judged by where the path ends, which ".." may lead out of it again.
            if (last)
                return kind != WrittenFile::Picture && IsPicturesFolder(place.folder.Get(), part, -1)
                           ? Refused(std::move(place), WriteFault::CompanyPictures, 0, walked)
                           : Refused(std::move(place), WriteFault::NotRegularFile, EISDIR);
            place.folder = std::move(entered);
            continue;
        }
        if (!last)
            return Refused(std::move(place), WriteFault::Folder, ENOTDIR, walked);
        if (!S_ISREG(info->st_mode))
            return Refused(std::move(place), WriteFault::NotRegularFile, 0);
        place.name = part;
        place.existing = info;
        break;
    }
    if (place.name.empty())
        return Refused(std::move(place), WriteFault::NotRegularFile, EISDIR);
    if (kind != WrittenFile::Picture)
        if (std::optional<fs::path> pictures = PicturesHolding(place.folder.Get()))
            return Refused(std::move(place), WriteFault::CompanyPictures, 0, std::move(*pictures));

    for (const GuardedCompanyFile* guard : Guards())
        if (std::optional<WriteOutcome> refusal = guard->Refuses(place.folder.Get(), place.name)) {
            refusal->file = given;
            place.outcome = std::move(*refusal);
            place.folder.Reset();
            return place;
        }
    if (place.existing)
        if (const std::optional<int> error = WhyNotReplaceable(place.folder.Get(), place.name, *place.existing))
            return Refused(std::move(place), WriteFault::NotReplaceable, *error);
    return place;
}

/// A file shown in a message.
std::string Shown(const fs::path& path)
{
    return Util::QuotedPath(path);
}

/// The end of the sentence for each fault, after the file's name.
std::string Cause(const WriteOutcome& outcome)
{
    const std::string part = Shown(outcome.part);
    switch (outcome.fault) {
    case WriteFault::None:
        return {};
    case WriteFault::CompanyFile:
        return "would replace the company file";
    case WriteFault::CompanySideFile:
        return "would replace " + part + ", which goes with the company file";
    case WriteFault::CompanyPictures:
        return "would land in " + Util::Quoted(outcome.part.filename().string()) +
               ", the folder of the company's pictures";
    case WriteFault::PlantedLink:
        return (outcome.part == outcome.file ? "is" : "could not be written: " + part + " is") +
               std::string(" a link that another user put in a shared folder, so it is not followed");
    case WriteFault::LinkToNothing:
        return "is a link to a file that does not exist";
    case WriteFault::NoFileName:
        return "could not be written: no file was named";
    case WriteFault::NotRegularFile:
        return outcome.error == EISDIR ? "could not be written: it is a folder"
                                       : "could not be written: it is not a regular file";
    case WriteFault::Folder:
        switch (outcome.error) {
        case ENOENT:
            return "could not be written: its folder " + part + " does not exist";
        case ENOTDIR:
            return "could not be written: " + part + " is not a folder";
        case ELOOP:
            return "could not be written: " + part + " leads through too many links";
        case EACCES:
            return "could not be written: you may not look into the folder " + part;
        default:
            return "could not be written: " + WriteFailure(outcome.error, part);
        }
    case WriteFault::NotReplaceable:
        return outcome.error == EPERM
                   ? "cannot be replaced: it belongs to another user, and only its owner may replace it in that folder"
                   : "cannot be replaced: " + WriteFailure(outcome.error);
    case WriteFault::Exists:
        return "already exists";
    case WriteFault::NotMade:
        return "could not be written: " + WriteFailure(outcome.error, "its folder");
    case WriteFault::FolderNotMade:
        return outcome.error == EEXIST || outcome.error == ENOTDIR
                   ? "could not be written: " + part + " is not a folder"
                   : "could not be written: its folder " + part + " could not be made, as " +
                         WriteFailure(outcome.error, "the folder that it goes in");
    case WriteFault::NotWritten:
        return "could not be written: " + WriteFailure(outcome.error);
    case WriteFault::SourceUnreadable:
        return "could not be written: " + part + ' ' + ReadFaultClause(outcome.read, outcome.error);
    }
    return "could not be written";
}

/// Errors of a disk that keeps no modes, or of a file system that cannot change them.
bool CannotKeepModes(int error)
{
    return error == EPERM || error == ENOTSUP || error == ENOSYS || error == EROFS;
}

/// Errors of a disk that flushes by itself, or not at all.
bool CannotFlush(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

} // namespace

std::string WriteFailure(int error, std::string_view what)
{
    switch (error) {
    case EACCES:
        return "you may not write to " + std::string(what);
    case EPERM:
        return std::string(what) + " is marked as one that nobody may change";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EFBIG:
        return "it would be larger than the disk or this user may have a file";
    case EROFS:
        return "the disk may only be read";
    default:
        // The system's words, which begin a sentence of their own, go on this one.
        return ReadFailure(error);
    }
}

std::string WhyNotWritten(const WriteOutcome& outcome, std::string_view consequence)
{
    if (outcome.Succeeded())
        return {};
    if (outcome.fault == WriteFault::FolderNotMade && outcome.file == outcome.part)
        return "The folder " + Shown(outcome.file) + " could not be made: " +
               (outcome.error == ENOTDIR ? "a file has its name" : WriteFailure(outcome.error, "its folder")) +
               std::string(consequence) + '.';
    const std::string written = outcome.file.empty() ? "The output" : "The file " + Shown(outcome.file);
    return written + ' ' + Cause(outcome) + std::string(consequence) + '.';
}

std::optional<WriteOutcome> RefusedPlace(const fs::path& path, WrittenFile kind)
{
    Place place = Resolve(path, kind);
    return place.outcome.Succeeded() ? std::nullopt : std::optional(std::move(place.outcome));
}

FileWriter::FileWriter(const fs::path& target, WrittenFile kind)
{
    Place place = Resolve(target, kind);
    m_Outcome = std::move(place.outcome);
    if (!m_Outcome.Succeeded())
        return;
    m_Folder = place.folder.Release();
    m_Name = std::move(place.name);
    if (place.existing)
        m_ReplacedMode = place.existing->st_mode & kPermissions;
    m_PendingName = ".pending-" + Util::CreateUuid();
    m_File = openat(m_Folder, m_PendingName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    kind == WrittenFile::Private ? S_IRUSR | S_IWUSR : kNewFileMode);
    if (m_File < 0) {
        m_PendingName.clear();
        Fail(WriteFault::NotMade, errno);
        return;
    }
    // The file that is replaced keeps its mode, and so who may read it, where the disk keeps modes at all.
    if (m_ReplacedMode && fchmod(m_File, *m_ReplacedMode) != 0 && !CannotKeepModes(errno))
        Fail(WriteFault::NotWritten, errno);
}

FileWriter::~FileWriter()
{
    Report();
    if (m_File >= 0)
        close(m_File);
    if (!m_PendingName.empty())
        unlinkat(m_Folder, m_PendingName.c_str(), 0);
    if (m_Folder >= 0)
        close(m_Folder);
}

const WriteOutcome& FileWriter::Fail(WriteFault fault, int error)
{
    if (m_Outcome.Succeeded()) {
        m_Outcome.fault = fault;
        m_Outcome.error = error;
    }
    return m_Outcome;
}

void FileWriter::Report() const
{
    // A write that was given up on, neither failed nor committed, has no outcome.
    if (m_Outcome.Succeeded() && !m_PendingName.empty())
        return;
    WriteOutcomeOf::Report(m_Outcome, m_Outcome.file);
}

bool FileWriter::Write(std::string_view bytes)
{
    if (!WriteAt(bytes, m_End))
        return false;
    m_End += bytes.size();
    return true;
}

bool FileWriter::WriteAt(std::string_view bytes, std::uint64_t offset)
{
    if (!IsOpen())
        return false;
    while (!bytes.empty()) {
        const ssize_t written = pwrite(m_File, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail(WriteFault::NotWritten, written < 0 ? errno : ENOSPC);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
    m_End = std::max(m_End, offset);
    return true;
}

fs::path FileWriter::Path() const
{
    return m_PendingName.empty() ? fs::path() : fs::path("/proc/self/fd") / std::to_string(m_Folder) / m_PendingName;
}

bool FileWriter::Flush()
{
    if (!IsOpen())
        return false;
    if (fsync(m_File) != 0 && !CannotFlush(errno))
        return Fail(WriteFault::NotWritten, errno), false;
    const int file = std::exchange(m_File, -1);
    if (close(file) != 0)
        return Fail(WriteFault::NotWritten, errno), false;
    // Renaming over a folder, a device or a pipe that has come meanwhile would lose it.
    if (const std::optional<struct stat> now = StatOf(m_Folder, m_Name); now && !S_ISREG(now->st_mode))
        return Fail(WriteFault::NotRegularFile, S_ISDIR(now->st_mode) ? EISDIR : 0), false;
    return true;
}

const WriteOutcome& FileWriter::Committed()
{
    m_PendingName.clear();
    // The new name lasts only once the folder is on the disk too.
    if (const Descriptor folder(openat(m_Folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder.IsOpen())
        fsync(folder.Get());
    return m_Outcome;
}

const WriteOutcome& FileWriter::Commit()
{
    if (!Flush())
        return m_Outcome;
    if (renameat(m_Folder, m_PendingName.c_str(), m_Folder, m_Name.c_str()) != 0)
        return Fail(WriteFault::NotWritten, errno);
    return Committed();
}

const WriteOutcome& FileWriter::CommitAsNew()
{
    if (!Flush())
        return m_Outcome;
    if (renameat2(m_Folder, m_PendingName.c_str(), m_Folder, m_Name.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return Fail(WriteFault::Exists, EEXIST);
        // Network and user-space file systems lack that kind of renaming; a second name, made only where there is
        // none, does the same.
        if (errno != EINVAL && errno != ENOSYS)
            return Fail(WriteFault::NotWritten, errno);
        if (linkat(m_Folder, m_PendingName.c_str(), m_Folder, m_Name.c_str(), 0) != 0)
            return Fail(errno == EEXIST ? WriteFault::Exists : WriteFault::NotWritten, errno);
        unlinkat(m_Folder, m_PendingName.c_str(), 0);
    }
    return Committed();
}

WriteOutcome WriteWholeFile(const fs::path& path, std::string_view content, WrittenFile kind)
{
    FileWriter writer(path, kind);
    writer.Write(content);
    return writer.Commit();
}

WriteOutcomeOf::WriteOutcomeOf(const fs::path& path, Of of) : m_Path(Spelled(path)), m_Of(of)
{
    Waiting().push_back(this);
}

void WriteOutcomeOf::Report(const WriteOutcome& outcome, const fs::path& path)
{
    const fs::path spelled = Spelled(path);
    for (WriteOutcomeOf* waiting : Waiting())
        if (waiting->m_Path == spelled ||
            (waiting->m_Of == Of::FilesInFolder && waiting->m_Path == spelled.parent_path()))
            waiting->m_Outcome = outcome;
}

WriteOutcome MakeFolder(const fs::path& folder, bool* made)
{
    constexpr mode_t kUsualFolderMode = S_IRWXU | S_IRWXG | S_IRWXO;
    WriteOutcome outcome{.file = folder, .part = folder};
    const bool madeNow = mkdir(folder.c_str(), kUsualFolderMode) == 0;
    if (made)
        *made = madeNow;
    if (!madeNow) {
        const int error = errno;
        struct stat info = {};
        if (error != EEXIST || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            outcome.fault = WriteFault::FolderNotMade;
            outcome.error = error == EEXIST ? ENOTDIR : error;
        }
    }
    WriteOutcomeOf::Report(outcome, folder);
    return outcome;
}

WriteOutcomeOf::~WriteOutcomeOf()
{
    std::erase(Waiting(), this);
}

std::string WriteOutcomeOf::WhyNotWritten(std::string_view consequence) const
{
    return m_Outcome ? ::WhyNotWritten(*m_Outcome, consequence) : std::string();
}

bool NamesAgreeIgnoringCase(std::string_view one, std::string_view other)
{
    const auto folded = [](std::string_view name) {
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
            .normalized(QString::NormalizationForm_C)
            .toCaseFolded();
    };
    return one == other || folded(one) == folded(other);
}

GuardedCompanyFile::GuardedCompanyFile(const fs::path& file, const fs::path& pictures,
                                       std::vector<std::string> sideSuffixes)
    : m_File(fs::absolute(file).lexically_normal()), m_Pictures(fs::absolute(pictures).lexically_normal()),
      m_SideSuffixes(std::move(sideSuffixes))
{
    std::error_code error;
    m_Folder = fs::canonical(m_File.parent_path(), error);
    if (error)
        m_Folder = m_File.parent_path();
    if (const std::optional<struct stat> folder = StatOf(m_Folder)) {
        m_FolderDevice = folder->st_dev;
        m_FolderInode = folder->st_ino;
    }
    if (const Descriptor folder(open(m_Folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)); folder.IsOpen())
        m_FoldsCase = FoldsCase(folder.Get(), m_File.filename().string());
    Guards().push_back(this);
}

GuardedCompanyFile::~GuardedCompanyFile()
{
    std::erase(Guards(), this);
}

bool GuardedCompanyFile::IsCompanyFolder(int folder) const
{
    const std::optional<struct stat> info = StatOf(folder);
    if (!info || info->st_dev != m_FolderDevice)
        return false;
    // A disk that folds case may give one folder another number for each spelling of its path.
    return info->st_ino == m_FolderInode ||
           (m_FoldsCase && NamesAgreeIgnoringCase(PathOf(folder).string(), m_Folder.string()));
}

bool GuardedCompanyFile::NamesAgree(int folder, std::string_view one, std::string_view other) const
{
    return one == other ||
           ((m_FoldsCase || FoldsCase(folder, m_File.filename().string())) && NamesAgreeIgnoringCase(one, other));
}

std::optional<WriteOutcome> GuardedCompanyFile::Refuses(int folder, const std::string& name) const
{
    const auto refusal = [](WriteFault fault, fs::path part = {}) {
        return std::optional(WriteOutcome{.fault = fault, .part = std::move(part)});
    };
    const std::string company = m_File.filename().string();
    if (IsCompanyFolder(folder)) {
        if (NamesAgree(folder, name, company))
            return refusal(WriteFault::CompanyFile);
        for (const std::string& suffix : m_SideSuffixes)
            if (NamesAgree(folder, name, company + suffix))
                return refusal(WriteFault::CompanySideFile, company + suffix);
        if (NamesAgree(folder, name, m_Pictures.filename().string()))
            return refusal(WriteFault::CompanyPictures, m_Pictures);
    }
    // Another name of the same file, as a second link to it or the folder seen through another mount.
    const std::optional<struct stat> target = StatOf(folder, name);
    if (!target)
        return std::nullopt;
    if (const std::optional<struct stat> file = StatOf(m_File); file && SameFile(*file, *target))
        return refusal(WriteFault::CompanyFile);
    for (const std::string& suffix : m_SideSuffixes)
        if (const std::optional<struct stat> side = StatOf(m_Folder / (company + suffix));
            side && SameFile(*side, *target))
            return refusal(WriteFault::CompanySideFile, company + suffix);
    return std::nullopt;
}

bool GuardedCompanyFile::IsPicturesFolder(int parent, const std::string& name, int folder) const
{
    if (IsCompanyFolder(parent) && NamesAgree(parent, name, m_Pictures.filename().string()))
        return true;
    const std::optional<struct stat> pictures = StatOf(m_Pictures);
    const std::optional<struct stat> entered = folder >= 0 ? StatOf(folder) : StatOf(parent, name);
    if (!pictures || !entered || pictures->st_dev != entered->st_dev)
        return false;
    return SameFile(*pictures, *entered) ||
           (m_FoldsCase && folder >= 0 && NamesAgreeIgnoringCase(PathOf(folder).string(), m_Pictures.string()));
}
