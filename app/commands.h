#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What each command of vtforms does, once its arguments are parsed and the Runtime is up. A command that fails throws
// a std::exception with one plain sentence.

/// The arguments are well-formed but make no sense; the program ends as for bad usage.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The choices of `statements`, with the defaults of the statement window.
struct StatementArguments
{
    std::string from;
    std::string to;
    /// The statement date; empty for the period's last day, or today with `openTransactions`.
    std::string date;
    bool openTransactions = false;
    /// Only what is more than so many days past due: a whole number of days, as given.
    std::optional<std::string> daysPastDue;
    /// One customer or job, or the customers of one sales representative; neither for all customers.
    std::optional<std::string> customer;
    std::optional<std::string> rep;
    bool eachJob = false;
    bool itemDetails = false;
    bool dueDates = true;
    bool memos = true;
    bool skipZeroBalance = true;
    /// No statement for a balance below this amount.
    std::optional<std::string> skipBelow;
    bool skipNoActivity = false;
};

/// The arguments of all commands; each reads those it has.
struct Arguments
{
    std::filesystem::path company;
    /// The data file of `new`, or the template file of `import`.
    std::filesystem::path input;
    std::filesystem::path output;
    std::vector<std::string> sets;
    std::string kind;
    /// The transaction of `open`, and those of `pdf`.
    std::optional<std::string> number;
    std::vector<std::string> numbers;
    std::string templateName;
    StatementArguments statements;
    std::string key;
    std::optional<std::string> value;
    std::string imprint;
    std::string url;
    std::optional<std::string> uploadId;
    bool designer = false;
    bool yes = false;
};

void RunNew(const Arguments& arguments);
void RunTemplates(const Arguments& arguments);
void RunVerify(const Arguments& arguments);
void RunPdf(const Arguments& arguments);
void RunStatements(const Arguments& arguments);
void RunPref(const Arguments& arguments);
void RunExport(const Arguments& arguments);
void RunImport(const Arguments& arguments);
void RunJson(const Arguments& arguments);
void RunOpen(const Arguments& arguments);
void RunCustomize(const Arguments& arguments);
void RunApplyDesign(const Arguments& arguments);
void RunUpload(const Arguments& arguments);
