// Which targets a run of statements reads.
#pragma once

#include "host/company/statement_records.h"
#include "host/windows/progress.h"

#include <functional>

/// The last day that the run reads, which is also the day that ages are counted from.
DateType32 LastDayOfRun(const StmtEditTag& edit);
/// The first day whose targets are lines of the statements.
DateType32 FirstDayOfLines(const StmtEditTag& edit);

/// The targets of the run up to its last day, of whatever names.
TCritType MakeRunCriteria(const StmtEditTag& edit);
/// The names that get a statement and, unless each job gets its own, all their jobs.
VTitMapTag GetSelectedCustomersBitmap(const StmtEditTag& edit);

/// Visits the name and, unless each job has its own statement, every name above it.
void ForEachStatementOf(CName name, bool perJob, const std::function<void(const CName&)>& visit);

/// Shows the progress of one pass over so many names.
WorkingScope ShowRunProgress(int names);
