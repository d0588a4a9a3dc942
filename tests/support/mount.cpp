/*
 * Runs the mount and umount programs for the life of a Mount, and keeps the outcome for the test
 * to ask about.
 */
#include "support/mount.h"

#include "support/run_program.h"

#include <sched.h>
#include <sys/mount.h>

Mount::Mount(std::vector<std::string> arguments, std::filesystem::path at) : m_At(std::move(at))
{
    arguments.push_back(m_At);
    const ProgramResult result = RunProgram("mount", arguments);
    m_Mounted = result.exitCode == 0;
    // Just the first line of the errors is kept; without a line break, find gives npos and substr
    // takes the whole text.
    if (!m_Mounted)
        m_WhyNot = result.errors.empty() ? "mount could not be run" : result.errors.substr(0, result.errors.find('\n'));
}

Mount::~Mount()
{
    if (m_Mounted)
        RunProgram("umount", {m_At});
}

void KeepMountsToThisProcess()
{
    // Private, so that no mount of the tests' reaches the machine's set.
    if (unshare(CLONE_NEWNS) == 0)
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}
