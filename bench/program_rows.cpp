// The rows that run whole programs.
#include "rows.h"

#include "support/page_reader.h"
#include "support/style_fixture.h"

#include <algorithm>

namespace {

// Used where the work grows tenfold: strictly proportional growth would give a ratio of 10, which
// leaves a fifth to spare.
constexpr double kGrowthLimit = 12;

// The company file is made here, while the work is being put together, so its making is not part
// of the measured cost. Every run overwrites the same forms.pdf, and readers of that file see the
// last run.
Work Printing(const Bench& bench, const Workload& work)
{
    const std::vector<std::string> arguments{"pdf", bench.Company(work), "invoice", "-o", bench.PathOf("forms.pdf")};
    return [=] { return RunSibling("vtforms", arguments); };
}

// Only the number of invoices reaches the other program, which leaves the rest of its workload at
// the defaults. A comparison is therefore fair only for workloads that set nothing else. The
// company is asked for because its logo is drawn.
Work BarePrinting(const Bench& bench, const Workload& work)
{
    const std::vector<std::string> arguments{std::to_string(work.invoices), Bench::LogoOf(bench.Company(work)),
                                             bench.PathOf("bare.pdf")};
    return [=] { return RunSibling("vtbench_bare", arguments); };
}

// Word order does not matter, but the counts must agree and every word needs a twin less than 2
// points away in both directions: an offset of 1.9 passes and one of 2 does not.
bool ShowSameWords(const PrintedPage& one, const PrintedPage& other)
{
    constexpr double kTolerancePoints = 2;
    const auto isMatched = [&other](const PageWord& word) {
        return std::ranges::any_of(other.words, [&word](const PageWord& twin) {
            return twin.text == word.text && std::abs(twin.left - word.left) < kTolerancePoints &&
                   std::abs(twin.bottom - word.bottom) < kTolerancePoints;
        });
    };
    return one.words.size() == other.words.size() && std::ranges::all_of(one.words, isMatched);
}

/// Compares vtforms with the yardstick, and refuses the result unless they have printed the same.
Comparison CompareWithBare(const Bench& bench, const Workload& work)
{
    const Comparison costs = bench.Compare(Printing(bench, work), BarePrinting(bench, work));
    // Reads what the last round left behind, so it has to follow Compare. Documents with different
    // numbers of pages are unequal as well.
    if (!std::ranges::equal(ReadPages(bench.PathOf("forms.pdf")), ReadPages(bench.PathOf("bare.pdf")), ShowSameWords))
        throw std::runtime_error("The yardstick's pages are no longer those of vtforms; adjust bench/bare_page.cpp.");
    return costs;
}

// Invoices grow with the customers: 450 customers have 1,800 invoices, and 4,500 have 18,000.
Work PrintingStatements(const Bench& bench, int customers)
{
    constexpr int kInvoicesEach = 4;
    const std::string company =
        bench.Company({.invoices = customers * kInvoicesEach, .lines = 2, .customers = customers});
    const std::string pdf = bench.PathOf("statements.pdf");
    return [=] {
        return RunSibling("vtforms", {"statements", company, "--from", "2026-03-01", "--to", "2026-03-31", "-o", pdf});
    };
}

/// Each run switches sales tax the other way, which rewrites every one of so many invoice templates.
Work SwitchingTax(const Bench& bench, int templates)
{
    const std::string company = bench.PathOf("templates-" + std::to_string(templates) + ".vtc");
    RunSibling("vtforms", {"new", company});
    {
        // The inner scope closes the company before another process opens it.
        const VTCompanyFile open(company);
        // Counting starts at the templates that a new company already has. With 5 of them and 100
        // wanted, "Invoice 5" to "Invoice 99" are added, and lastRecord reads the last one.
        for (auto count = std::ssize(ListCustomStyles()); count < templates; ++count)
            StoreTemplate(*NewTemplate(), "Invoice " + std::to_string(count));
    }
    const auto lastRecord = [=] {
        const VTCompanyFile open(company);
        return StoredRecord("Invoice " + std::to_string(templates - 1));
    };
    // The switch's position lives inside this lambda, so successive runs must use the same Work
    // object. It is flipped before use, which makes the first run turn the tax off. Reading the
    // record before and after costs nothing in the result, which is the child's time alone.
    return [=, on = true]() mutable {
        on = !on;
        const Bytes before = lastRecord();
        const Cost cost = RunSibling("vtforms", {"pref", company, "salesTax", on ? "on" : "off"});
        if (lastRecord() == before)
            throw std::runtime_error("Switching sales tax has left the templates as they were.");
        return cost;
    };
}

} // namespace

void MeasureOneInvoice(Bench& bench)
{
    bench.ReportTime("one invoice, whole process, against bare", CompareWithBare(bench, {.invoices = 1}), 1.5);
}

void MeasureInvoices(Bench& bench)
{
    bench.ReportTime("1,000 invoices of 20 lines against bare", CompareWithBare(bench, {.invoices = 1000}), 1.2);
    // Counts in the forms.pdf that the comparison above has just written, so the two rows cannot
    // change places.
    bench.Report("pictures stored for the logo on 1,000 invoices", CountStoredPictures(bench.PathOf("forms.pdf")), 1,
                 "", 1);
}

void MeasurePaidInvoices(Bench& bench)
{
    // Paid and unpaid workloads have different file names, so each keeps its own company.
    const Work paid = Printing(bench, {.invoices = 1000, .paid = true});
    bench.ReportTime("1,000 invoices with dated PAID stamps against the same unpaid",
                     bench.Compare(paid, Printing(bench, {.invoices = 1000})), 2);
}

void MeasureManyForms(Bench& bench)
{
    const Comparison costs = bench.Compare(Printing(bench, {.invoices = 10'000}), Printing(bench, {.invoices = 1000}));
    bench.ReportTime("10,000 invoices against 1,000", costs, kGrowthLimit);
    bench.Report("peak memory at 10,000 invoices against 1,000", costs.work.megabytes, costs.base.megabytes, " MB",
                 1.5);
    // The base is a fixed 100 and the limit 1, which makes this an absolute ceiling rather than a
    // ratio of two runs.
    bench.Report("peak memory at 10,000 invoices against 100 MB", costs.work.megabytes, 100, " MB", 1);
}

void MeasureLongForm(Bench& bench)
{
    bench.ReportTime("one invoice of 20,000 lines against 2,000",
                     bench.Compare(Printing(bench, {.lines = 20'000}), Printing(bench, {.lines = 2000})), kGrowthLimit);
}

void MeasureStatements(Bench& bench)
{
    bench.ReportTime("statements for 4,500 customers against 450",
                     bench.Compare(PrintingStatements(bench, 4500), PrintingStatements(bench, 450)), kGrowthLimit);
}

void MeasureTemplateChange(Bench& bench)
{
    // Both companies are created and filled before Compare starts, so only the switching is timed.
    bench.ReportTime("a company-wide change of 1,000 templates against 100",
                     bench.Compare(SwitchingTax(bench, 1000), SwitchingTax(bench, 100)), kGrowthLimit);
}
