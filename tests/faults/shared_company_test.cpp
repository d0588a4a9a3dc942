/*
 * Lets several processes change one company file at the same time and checks that each change
 * survives. Every worker repeats its refused changes through Insist, and the final counts reveal
 * any that was lost or made twice.
 */
#include "application/company_features.h"
#include "application/template_files.h"
#include "support/fault_fixture.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <list>
#include <thread>

namespace {

using SharedCompany = FaultFixture;

/// Tries again while the change is refused, as a user would.
void Insist(const std::function<void()>& change)
{
    // Returns at the first success. A change that can never succeed would keep this loop running
    // forever.
    for (;;) {
        try {
            return change();
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

// Reads, adds one and writes back, so two processes may start from the same number. A refused
// write throws, and Insist then repeats the whole step from a fresh read.
void CountInTitle(std::string_view name)
{
    const StylePtr style = ReadTemplate(name);
    FormField& title = Field(*style, TITLE);
    title.SetTitle(std::to_string(std::stoi(title.GetTitle(0)) + 1), 0);
    if (!style->m_Write({}))
        throw std::runtime_error("Another user came first.");
}

TEST_F(SharedCompany, FourProcessesLoseNoUpdate)
{
    constexpr int kProcesses = 4;
    constexpr int kRoundsPerSwitch = 10;
    const int rounds = Rounds(4, 40);
    const std::size_t before = ReadCompany().size();

    // A list does not move its elements as it grows, so a started worker stays where it is.
    std::list<Worker> workers;
    for (int process = 0; process < kProcesses; ++process) {
        workers.emplace_back(CompanyFile(), [&] {
            for (int round = 0; round < rounds; ++round) {
                Insist([] { CountInTitle(kSpare); });
                Insist([&] { ImportTemplate(TemplateFile(), Util::Format("Own %d.%d", process, round)); });
                // Processes take turns: process 2 switches in rounds 2, 12, 22 and so on.
                if (round % kRoundsPerSwitch == process)
                    Insist([&] { SetPreferenceAndUpdateTemplates("salesTax", process % 2 ? "on" : "off"); });
            }
        });
    }
    for (Worker& worker : workers)
        ASSERT_EQ(worker.Wait(), Worker::End::Succeeded);

    EXPECT_EQ(RunVtforms({"verify", CompanyFile()}).exitCode, 0);
    // Only the imports add templates: 4 processes with 4 rounds make 16 more.
    EXPECT_EQ(ReadCompany().size(), before + kProcesses * rounds);
    const VTCompanyFile company(CompanyFile());
    EXPECT_EQ(Field(*ReadTemplate(kSpare), TITLE).GetTitle(0), std::to_string(kProcesses * rounds));
}

} // namespace
