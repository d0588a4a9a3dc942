// What the description column of a statement says.
#pragma once

#include "host/company/statement_records.h"

/// The entries of the application's list of statement texts.
enum class StatementText { NumberSign = 1, Discount = 3, OpeningBalance = 4, BalanceDue = 5 };

/// The host's text of that entry.
Util::TString LoadStatementText(StatementText text);

/// How a kind of transaction is written.
enum class TxnViewStringTag { Short = 0, Full = 1 };

/// The line that heads a job's transactions.
Util::TString DescribeJob(const CName& job);

/// Kind and number of the transaction whose target 0 is `target`, and whatever else the run's options ask for.
Util::TString DescribeTransaction(const TargType& target, const TransTag& trans, const StmtPrintInfoTag& info);
