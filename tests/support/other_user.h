#pragma once

// What a program does for a user whom the modes of files hold back. The administrator may read and write anything, so
// where the tests run as the administrator they hand the program to the unprivileged user "nobody"; anyone else is held
// back by the modes already and runs it as themselves.
#include "support/run_program.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

/// The ids of the unprivileged user and of its group, as this machine's user list gives them, or the kernel's ids for
/// a user that it does not know where the list has no "nobody".
struct UserIds
{
    uid_t user = 0;
    gid_t group = 0;
};
UserIds Nobody();

/// Whether the modes of files keep this process out of a file that nobody may read or write, as they keep every user
/// out but the administrator. Found by trying.
bool ModesHoldBackThisUser();

/// Whether the tests can run a program as a user whom the modes hold back: as themselves, or, as the administrator, as
/// the unprivileged user, which a container may forbid. Found by trying.
bool CanRunAsReader();

/// Runs vtforms as a user whom the modes hold back: as nobody where the tests run as the administrator, else as their
/// own user. Its temporary files go to `temporary` when that is given. See `CanRunAsReader` first.
ProgramResult RunVtformsAsReader(const std::vector<std::string>& arguments,
                                 const std::filesystem::path& temporary = {});

/// Makes the unprivileged user, as another user than this process's, the owner of a file or link (the link itself, not
/// what it leads to); false where this process may not give files away, or is that user itself.
bool GiveToAnotherUser(const std::filesystem::path& path);

/// Lets every user through `path` and the folders of the tests' own above it (read and search, not write) while this
/// lives, so that the reader can reach what lies in them. Taken back on every way out.
class OpenToOthers
{
public:
    explicit OpenToOthers(const std::filesystem::path& path);
    OpenToOthers(const OpenToOthers&) = delete;
    OpenToOthers& operator=(const OpenToOthers&) = delete;
    ~OpenToOthers();

private:
    /// Each folder opened, with the mode that it had before.
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> m_Opened;
};
