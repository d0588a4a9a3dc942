#pragma once

#include "host/company/list_element.h"

/// What a check of the company's data can find, and what it can do about it.
enum class DataProblem { UnknownTemplateFields = 349 };
enum class DataRepair { TemplateReset = 75 };

/// Notes the findings of a data check in the operations log.
namespace ProblemCheckpoint {

/// The record has the problem, `count` times.
void LogProblem(DataProblem problem, RecNum record, int count);
/// The problem noted last was repaired.
void ProblemFixed(DataRepair repair);

} // namespace ProblemCheckpoint
