#pragma once

#include "support/temp_folder.h"
#include "workload.h"

#include <functional>

/// What a piece of work took. The time is the processor's, user and system, which other programs disturb least.
struct Cost
{
    double seconds = 0;
    /// The peak of resident memory; known only of programs.
    double megabytes = 0;
};

using Work = std::function<Cost()>;

/// Runs a program that lies beside this one; throws when it fails.
Cost RunSibling(const std::string& program, std::vector<std::string> arguments);

/// The time of one of so many calls in this process.
Cost TimeOfEach(int calls, const std::function<void()>& call);

/// The medians of some work and of what it is held against.
struct Comparison
{
    Cost work;
    Cost base;
};

/// A run of the benchmark: its files, and the table that it prints.
class Bench
{
public:
    /// Prints the table's head.
    explicit Bench(int rounds);

    std::string PathOf(std::string_view name) const { return (m_Folder / name).string(); }
    /// The company file of this work, made when it is first asked for.
    std::string Company(const Workload& work) const;
    /// The logo of a company file.
    static std::string LogoOf(const std::string& company);

    /// Runs the two in turn, after a round that only warms them up.
    Comparison Compare(const Work& work, const Work& base) const;

    /// Prints a row with the ratio of two times, which must not pass the limit.
    void ReportTime(const std::string& name, const Comparison& times, double limit);
    /// Prints a row with the ratio of two figures.
    void Report(const std::string& name, double figure, double base, const std::string& unit, double limit);

    bool MissedAny() const { return m_Missed; }

private:
    TempFolder m_Folder;
    int m_Rounds;
    bool m_Missed = false;
};
