#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A file system of its own at a folder while this lives, as `mount` makes it from its arguments (a disk of a few
/// kilobytes, a read-only view of a folder). Whether one can be had is found by trying: a plain user may not mount, nor
/// may the administrator of a container without the right to.
class Mount
{
public:
    Mount(std::vector<std::string> arguments, std::filesystem::path at);
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount();

    bool IsMounted() const { return m_Mounted; }
    /// Why there is none, in mount's words, for a test that skips.
    const std::string& WhyNot() const { return m_WhyNot; }

private:
    std::filesystem::path m_At;
    bool m_Mounted = false;
    std::string m_WhyNot;
};

/// Gives this process a set of mounts of its own, where it may mount, so that whatever it and the programs it starts
/// mount goes with it when it ends, even when it is killed before its destructors run. Call it before any thread is
/// started; it does nothing where the process may not have one.
void KeepMountsToThisProcess();
