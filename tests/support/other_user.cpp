/*
 * Finds out by trial whether file modes bind this process, and builds command lines that run a
 * program as a user whom they do bind. The command is put together from the front: setpriv where
 * the user must change, then env for the temporary folder, then the program and its arguments. The
 * answers of both trials are kept in static variables, so each trial runs once per process.
 * OpenToOthers widens folder modes so that such a user can reach the files.
 */
#include "support/other_user.h"

#include "support/temp_folder.h"

#include <fstream>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The id that the kernel shows for a user that it cannot name, from one of its files; the usual one without it.
unsigned OverflowId(const char* file)
{
    constexpr unsigned kUsualOverflowId = 65534;
    unsigned id = kUsualOverflowId;
    // If the file cannot be opened, nothing is extracted and the id stays 65534.
    std::ifstream(file) >> id;
    return id;
}

/// The command line that hands a program to the unprivileged user.
std::vector<std::string> AsNobody()
{
    const UserIds nobody = Nobody();
    // The administrator's supplementary groups must go too, or their rights would still open files
    // to the program.
    return {"setpriv", "--reuid=" + std::to_string(nobody.user), "--regid=" + std::to_string(nobody.group),
            "--clear-groups"};
}

} // namespace

UserIds Nobody()
{
    if (const passwd* entry = getpwnam("nobody"))
        return {entry->pw_uid, entry->pw_gid};
    return {OverflowId("/proc/sys/kernel/overflowuid"), OverflowId("/proc/sys/kernel/overflowgid")};
}

bool ModesHoldBackThisUser()
{
    static const bool heldBack = [] {
        const TempFolder folder;
        const std::filesystem::path file = folder.Write("closed", "x");
        std::filesystem::permissions(file, std::filesystem::perms::none);
        // With no mode bits set, the open succeeds just for a process that may pass over modes.
        const int opened = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (opened >= 0)
            close(opened);
        return opened < 0;
    }();
    return heldBack;
}

bool CanRunAsReader()
{
    static const bool can = [] {
        if (ModesHoldBackThisUser())
            return true;
        std::vector<std::string> line = AsNobody();
        // The program `true` does nothing and succeeds, so the exit code tells whether setpriv
        // could change the user.
        line.emplace_back("true");
        return RunProgram(line.front(), {line.begin() + 1, line.end()}).exitCode == 0;
    }();
    return can;
}

ProgramResult RunVtformsAsReader(const std::vector<std::string>& arguments, const std::filesystem::path& temporary)
{
    std::vector<std::string> line;
    if (!ModesHoldBackThisUser())
        line = AsNobody();
    // Here env sits between setpriv and the program, so TMPDIR changes for the program run and not
    // for this process.
    if (!temporary.empty())
        line.insert(line.end(), {"env", "TMPDIR=" + temporary.string()});
    line.push_back(VtformsPath());
    line.insert(line.end(), arguments.begin(), arguments.end());
    return RunProgram(line.front(), {line.begin() + 1, line.end()});
}

bool GiveToAnotherUser(const std::filesystem::path& path)
{
    // Giving a file to its own user could succeed and yet leave no other owner, so that case is
    // refused first.
    const UserIds nobody = Nobody();
    return nobody.user != geteuid() && lchown(path.c_str(), nobody.user, nobody.group) == 0;
}

OpenToOthers::OpenToOthers(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    constexpr perms kReadAndSearch = perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    const auto open = [this](const std::filesystem::path& folder) {
        // The old mode is noted before it is widened, for the destructor to put back.
        m_Opened.emplace_back(folder, std::filesystem::status(folder).permissions());
        std::filesystem::permissions(folder, kReadAndSearch, std::filesystem::perm_options::add);
    };
    open(path);
    // Climbs while the folder's name has the tests' prefix and stops at the first without it, so
    // the system's own folders above keep their modes.
    for (std::filesystem::path folder = path.parent_path();
         folder.filename().string().starts_with(TempFolder::kNamePrefix); folder = folder.parent_path())
        open(folder);
}

OpenToOthers::~OpenToOthers()
{
    // Errors are dropped because a folder may be gone by now, and an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    for (const auto& [folder, mode] : m_Opened)
        std::filesystem::permissions(folder, mode, std::filesystem::perm_options::replace, ignored);
}
