/*
 * Runs work on a company file in a forked process that can be killed or limited, and reads
 * afterwards what is left of the file. A Worker returns from its constructor once the child has
 * opened the company or ended, and Wait turns the exit status into an End. RestoreCompany puts
 * back an untouched copy between rounds, and ReadCompany gives a summary to compare.
 */
#include "support/fault_fixture.h"

#include "application/template_files.h"
#include "host/base/messages.h"
#include "host/company/preferences.h"
#include "support/style_fixture.h"

#include <csignal>
#include <cstdlib>
#include <set>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned kPatienceSeconds = 240;
constexpr int kExitReportedFailure = 3;

[[noreturn]] void WorkAndExit(const std::filesystem::path& company, const std::function<void()>& work, int begun)
{
    // A child that hangs is ended by the alarm signal, which Wait reports as Died.
    alarm(kPatienceSeconds);
    SetMessagePresenter([](const Message& message) { return message.safeAnswer; });
    try {
        const VTCompanyFile file(company);
        // Tells the parent that the company is open. If opening throws, the exit closes the pipe
        // as well, so the parent does not wait for ever.
        close(begun);
        work();
    } catch (const std::exception&) {
        std::_Exit(kExitReportedFailure);
    }
    // _Exit skips exit handlers and the output buffers copied from the parent, which would
    // otherwise be written twice. `file` has already been closed by leaving the try block.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int Rounds(int quick, int thorough)
{
    return std::getenv("VTFORMS_LONG_TESTS") ? thorough : quick;
}

Worker::Worker(const std::filesystem::path& company, const std::function<void()>& work)
{
    int begun[2];
    if (pipe(begun) != 0 || (m_Process = fork()) < 0)
        throw std::runtime_error("No process can be started.");
    if (m_Process == 0)
        WorkAndExit(company, work, begun[1]);

    // While the parent kept its own writing end, the read below would never see the end of the
    // pipe.
    close(begun[1]);
    char nothing = 0;
    EXPECT_EQ(read(begun[0], &nothing, 1), 0);
    close(begun[0]);
}

Worker::End Worker::Wait()
{
    int status = 0;
    // The exchange lets a child be waited for once; a second Wait gives Died.
    if (m_Process == 0 || waitpid(std::exchange(m_Process, 0), &status, 0) < 0 || !WIFEXITED(status))
        return End::Died;
    if (WEXITSTATUS(status) == EXIT_SUCCESS)
        return End::Succeeded;
    return WEXITSTATUS(status) == kExitReportedFailure ? End::ReportedFailure : End::Died;
}

void Worker::Kill()
{
    // The check matters: kill with process 0 would signal the whole group, the test included.
    if (m_Process != 0)
        kill(m_Process, SIGKILL);
    Wait();
}

void LimitFileSize(std::size_t bytes)
{
    // By default this signal ends the process; ignored, the write fails with an error that the
    // code can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FaultFixture::FaultFixture()
{
    {
        const TempCompany company(SampleCompanyData(), TempCompany::Templates::Defaults);
        const StylePtr spare = NewTemplate();
        Field(*spare, TITLE).SetTitle("0", 0);
        StoreTemplate(*spare, kSpare);
        ExportTemplate(CCustomStyle::Named(kSpare), TemplateFile());
        // Copied inside the block, while the temporary company still exists.
        std::filesystem::copy(company.Folder().Path(), m_Folder / "first", std::filesystem::copy_options::recursive);
    }
    RestoreCompany();
}

void FaultFixture::RestoreCompany() const
{
    // The copy does not overwrite, so the old folder has to go first. On the first call there is
    // none, which remove_all accepts.
    std::filesystem::remove_all(m_Folder / "work");
    std::filesystem::copy(m_Folder / "first", m_Folder / "work", std::filesystem::copy_options::recursive);
}

FaultFixture::Content FaultFixture::ReadCompany() const
{
    const VTCompanyFile file(CompanyFile());
    Content content{{"sales tax " + GetPreference("salesTax"), 0}};
    std::set<RecNum> records;
    for (const CCustomStyle& element : ListCustomStyles()) {
        EXPECT_TRUE(records.insert(element.GetStyleRecNum()).second) << element.GetName() << " shares its record";
        const Bytes record = StoredRecord(element.GetName());
        const bool isDefault = element == ELStyleGetDefaultForView(ConvertCFTypeToTViewType(element.GetStyleView()));
        // The hash stands for the record's bytes and is comparable only within one run of the
        // program.
        content[element.GetName() + (isDefault ? " (default)" : "")] =
            std::hash<std::string_view>()({reinterpret_cast<const char*>(record.data()), record.size()});
    }
    return content;
}
