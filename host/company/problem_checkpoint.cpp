/*
 * Writes data problems to the log as warnings and their repairs as notes; both enums index the
 * same list of texts, so equal values would pick the same text.
 */
#include "host/company/problem_checkpoint.h"

#include "host/base/log.h"
#include "host/base/resources.h"

namespace {

constexpr int kFindingsList = 8000;

} // namespace

void ProblemCheckpoint::LogProblem(DataProblem problem, RecNum record, int count)
{
    const Util::TString& text = HostString(kFindingsList, static_cast<int>(problem));
    Log(LogLevel::Warning, Util::Substitute(text, {std::to_string(record), std::to_string(count)}));
}

void ProblemCheckpoint::ProblemFixed(DataRepair repair)
{
    Log(LogLevel::Note, HostString(kFindingsList, static_cast<int>(repair)));
}
