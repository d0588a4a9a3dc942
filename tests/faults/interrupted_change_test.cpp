// A change of the company file that is cut short happens whole or not at all.
#include "application/company_features.h"
#include "application/template_files.h"
#include "exchange/design/apply_design_command.h"
#include "host/company/preferences.h"
#include "support/design_service.h"
#include "support/fault_fixture.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <chrono>
#include <optional>
#include <random>

namespace {

using End = Worker::End;

class InterruptedChange : public FaultFixture, public testing::WithParamInterface<std::string>
{
protected:
    // Runs the change once undisturbed to learn the only two contents that may ever be found
    // later, and how long the change takes. The last assertion matters: if old and new were equal,
    // no test could tell one outcome from the other.
    void SetUp() override
    {
        // A forked worker copies the allocator's locks as the parent's threads hold them, so the server's threads are
        // started only where the change needs them.
        if (GetParam() == "ApplyDesign")
            m_Service.emplace().AddDesign("plain", DesignWith());
        m_Old = ReadCompany();
        Worker worker(CompanyFile(), [this] { Change(); });
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(worker.Wait(), End::Succeeded);
        m_Duration = std::chrono::steady_clock::now() - start;
        m_New = ReadCompany();
        ASSERT_NE(m_New, m_Old);
    }

    void Change() const
    {
        // A parameter with no branch of its own, such as "CompanyWide", falls through to the
        // preference. That branch flips the stored value, because writing the same value again
        // might change nothing.
        if (GetParam() == "Save")
            ReplaceSpare();
        else if (GetParam() == "Import")
            ImportTemplate(TemplateFile(), "Imported");
        else if (GetParam() == "ApplyDesign")
            ApplyDesign();
        else
            SetPreferenceAndUpdateTemplates("salesTax", GetPreference("salesTax") == "on" ? "off" : "on");
    }

    Content m_Old;
    Content m_New;
    std::chrono::duration<double> m_Duration{};

private:
    static void ReplaceSpare() { StoreTemplate(*ReadDefaultTemplate(), kSpare); }

    // Change returns nothing, so a failed result has to become an exception to be noticed at all.
    static void ApplyDesign()
    {
        using Command = ApplyDesignToTemplatesCommand;
        if (Failed(Command::Run("plain", "Invoice,Credit,Statement", Command::Choice::DefaultTemplates)))
            throw std::runtime_error("The design was not applied.");
    }

    std::optional<DesignService> m_Service;
};

TEST_P(InterruptedChange, AKilledProcessLeavesTheOldOrTheNew)
{
    std::mt19937 random(std::random_device{}());
    const int rounds = Rounds(3, 50);
    int completed = 0;
    for (int round = 0; round < rounds; ++round) {
        RestoreCompany();
        Worker worker(CompanyFile(), [this] { Change(); });
        // Spreads the kills over the measured duration. With 3 rounds, round 1 sleeps between one
        // third and two thirds of it.
        std::this_thread::sleep_for(m_Duration * (round + std::uniform_real_distribution()(random)) / rounds);
        worker.Kill();

        const ProgramResult verified = RunVtforms({"verify", CompanyFile()});
        ASSERT_EQ(verified.exitCode, 0) << verified.errors;
        if (const Content content = ReadCompany(); content == m_New) {
            ++completed;
        } else {
            ASSERT_EQ(content, m_Old);
            // No lock outlives its process.
            ASSERT_EQ(Worker(CompanyFile(), [this] { Change(); }).Wait(), End::Succeeded);
        }
    }
    // Only recorded, as the timing decides how many changes finish before the kill.
    RecordProperty("completedBeforeTheKill", completed);
}

TEST_P(InterruptedChange, AFullDiskIsReportedAndLeavesTheOld)
{
    const std::size_t step = Rounds(24'000, 2'000);
    // The room grows from nothing, so the change is cut off at ever later points until it fits.
    for (std::size_t room = 0;; room += step) {
        RestoreCompany();
        const End end = Worker(CompanyFile(), [&] {
                            // Set inside the worker, so the limit does not hinder RestoreCompany
                            // in the test's own process.
                            LimitFileSize(room);
                            Change();
                        }).Wait();
        // A worker that died has not reported the full disk, so intact old content is not enough.
        ASSERT_NE(end, End::Died) << room;
        ASSERT_EQ(ReadCompany(), end == End::Succeeded ? m_New : m_Old) << room;
        if (end == End::Succeeded)
            break;
        ASSERT_LT(room, 10'000'000u) << "It fails for another reason.";
    }
}

// GoogleTest builds the test names from these values, so they may hold letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Each, InterruptedChange, testing::Values("Save", "Import", "ApplyDesign", "CompanyWide"),
                         [](const auto& test) { return test.param; });

} // namespace
