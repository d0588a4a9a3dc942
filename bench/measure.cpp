/*
 * Measures work and judges the results against limits. A cost comes either from a child process,
 * with its processor time and peak memory, or from calls timed within this process. Bench runs two
 * kinds of work alternately, reduces their costs to medians and prints each comparison as a table
 * row, while a missed limit is remembered for the program's exit code. Company files are made on
 * demand in its folder and reused by later rows.
 */
#include "measure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double SecondsOf(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Needs at least one cost. Five costs use index 2 twice; four average indices 2 and 1. Sorting
// anew for each figure means that the time and the memory may come from different runs.
Cost MedianOf(std::vector<Cost> costs)
{
    const auto median = [&costs](double Cost::*figure) {
        std::ranges::sort(costs, {}, figure);
        return (costs[costs.size() / 2].*figure + costs[(costs.size() - 1) / 2].*figure) / 2;
    };
    return {median(&Cost::seconds), median(&Cost::megabytes)};
}

} // namespace

Cost RunSibling(const std::string& program, std::vector<std::string> arguments)
{
    std::string path = QCoreApplication::applicationDirPath().toStdString() + '/' + program;
    // These pointers lead into path and arguments, which must stay unchanged until execv has read
    // them. The list has to end with a null pointer.
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    // A child of posix_spawn would start with this process's peak of memory as its own.
    const pid_t child = fork();
    if (child == 0) {
        execv(path.c_str(), words.data());
        // Reached only if execv fails. _exit leaves the output buffers copied from the parent
        // unflushed, so no table text is printed twice.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    // A failed fork has to be caught before wait4, where -1 would mean any child. A nonzero status
    // covers both an error exit and death by a signal.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error(program + ' ' + arguments.front() + " failed.");
    // Linux gives the peak in kilobytes, so 2048 becomes 2 megabytes.
    return {SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

Cost TimeOfEach(int calls, const std::function<void()>& call)
{
    const std::clock_t start = std::clock();
    for (int made = 0; made < calls; ++made)
        call();
    return {static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / calls};
}

Bench::Bench(int rounds) : m_Rounds(rounds)
{
    std::puts("| work | measured | against | ratio | must reach | |\n|---|--:|--:|--:|--:|---|");
}

// The file name is the cache key, as in 1000-20-5-paid.vtc, so whatever else in a workload changes
// its data has to enter the name too, or an unsuitable file would be reused.
std::string Bench::Company(const Workload& work) const
{
    const std::string company = PathOf(std::to_string(work.invoices) + '-' + std::to_string(work.lines) + '-' +
                                       std::to_string(work.customers) + (work.paid ? "-paid.vtc" : ".vtc"));
    if (!std::filesystem::exists(company)) {
        work.WriteDataFile(PathOf("data.json"));
        RunSibling("vtforms", {"new", company, "--data", PathOf("data.json")});
    }
    return company;
}

std::string Bench::LogoOf(const std::string& company)
{
    return std::filesystem::path(company).replace_extension().string() + " - Images/Logo.png";
}

// Alternating lets a gradual change in the machine's speed touch both sides alike. Five rounds
// mean six runs of each.
Comparison Bench::Compare(const Work& work, const Work& base) const
{
    work();
    base();
    std::vector<Cost> works;
    std::vector<Cost> bases;
    for (int round = 0; round < m_Rounds; ++round) {
        works.push_back(work());
        bases.push_back(base());
    }
    return {MedianOf(works), MedianOf(bases)};
}

void Bench::ReportTime(const std::string& name, const Comparison& times, double limit)
{
    Report(name, times.work.seconds * 1000, times.base.seconds * 1000, " ms", limit);
}

// With a base of 8 and a limit of 1.2, a figure of 9.5 is within 9.6 and passes. Two decimals
// appear only for a base below 10 that has a unit; counts stay whole.
void Bench::Report(const std::string& name, double figure, double base, const std::string& unit, double limit)
{
    const bool reached = figure <= limit * base;
    m_Missed = m_Missed || !reached;
    const int decimals = base < 10 && !unit.empty() ? 2 : 0;
    std::printf("| %s | %.*f%s | %.*f%s | %.2f | %g | %s |\n", name.c_str(), decimals, figure, unit.c_str(), decimals,
                base, unit.c_str(), figure / base, limit, reached ? "reached" : "MISSED");
    std::fflush(stdout);
}
