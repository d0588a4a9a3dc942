// Other processes that work on a company file, and what they leave in it.
#pragma once

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/types.h>

/// `quick`, or `thorough` when VTFORMS_LONG_TESTS is set, as "./run faults" does.
int Rounds(int quick, int thorough);

/// A forked process that opens a company file and works on it. This process must not have the file open meanwhile.
class Worker
{
public:
    enum class End { Succeeded, ReportedFailure, Died };

    /// Returns when the work begins. The work fails by throwing; a process that hangs dies.
    Worker(const std::filesystem::path& company, const std::function<void()>& work);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Kill(); }

    End Wait();
    void Kill();

private:
    pid_t m_Process = 0;
};

/// From now on this process cannot write beyond so many bytes of any file.
void LimitFileSize(std::size_t bytes);

/// A test with the sample company, which is closed.
class FaultFixture : public testing::Test
{
protected:
    /// What a company file holds, in a form that tells where two of them differ.
    using Content = std::map<std::string, std::size_t>;

    /// The name of an invoice template beside the default ones; TemplateFile holds it too.
    static constexpr const char* kSpare = "Spare";

    FaultFixture();

    std::filesystem::path CompanyFile() const { return m_Folder / "work" / "Company.vtc"; }
    std::filesystem::path TemplateFile() const { return m_Folder / "spare.vtt"; }
    /// Makes the company and its pictures what they were at first.
    void RestoreCompany() const;
    /// The templates, the default of each kind and the sales tax preference. No record may be shared.
    Content ReadCompany() const;

private:
    TempFolder m_Folder;
};
