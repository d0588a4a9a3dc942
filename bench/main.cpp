// Prints the table of docs/speed.md, and fails when a row misses its limit.
#include "rows.h"

#include "application/runtime.h"
#include "host/base/lists.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <iostream>

namespace {

struct Group
{
    std::string name;
    void (*measure)(Bench&);
};

// Memory is measured first: a child's peak is never less than what this process holds when it starts the child.
const Group kGroups[] = {
    {"forms", MeasureManyForms},          {"one", MeasureOneInvoice},    {"invoices", MeasureInvoices},
    {"paid", MeasurePaidInvoices},        {"lines", MeasureLongForm},    {"statements", MeasureStatements},
    {"templates", MeasureTemplateChange}, {"designer", MeasureDesigner}, {"preview", MeasurePreview},
};

bool Run(const std::vector<std::string>& chosen, int rounds)
{
    const TempFolder home;
    for (const char* variable : {"VTFORMS_SETTINGS", "XDG_RUNTIME_DIR"})
        setenv(variable, home.Path().c_str(), 1);
    const Runtime runtime(Runtime::Display::Offscreen);

    Bench bench(rounds);
    for (const Group& group : kGroups)
        if (IsIn(group.name, chosen))
            group.measure(bench);
    // The scripted user reports a window that does not behave as a failed test.
    return !bench.MissedAny() && !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> groups;
    for (const Group& group : kGroups)
        groups.push_back(group.name);
    int rounds = 5;

    CLI::App program("Measures vtforms against a bare Qt program, and against itself at a tenth of the size.");
    program.add_option("GROUP", groups, "The rows to measure; all without it")
        ->check(CLI::IsMember(std::vector(groups)));
    program.add_option("--rounds", rounds, "How many runs each median is taken of")->check(CLI::PositiveNumber);
    CLI11_PARSE(program, argc, argv);
    try {
        return Run(groups, rounds) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "vtbench: " << error.what() << '\n';
        return 1;
    }
}
