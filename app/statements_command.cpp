#include "app/commands.h"
#include "app/print_arguments.h"
#include "application/pdf_export.h"
#include "host/base/clock.h"
#include "host/base/text.h"
#include "host/company/company_file.h"
#include "host/company/statement_records.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace {

/// The most days that the statement window's field holds.
constexpr int kMaxDaysPastDue = std::numeric_limits<short>::max();

DateType32 DateOption(const std::string& option, const std::string& text)
{
    const std::optional<DateType32> date = DateType32::Parse(text);
    if (!date)
        throw UsageError(option + " must be a day such as 2026-03-31, not " + Util::Quoted(text) + '.');
    return *date;
}

/// Days are written in decimal digits, as the statement window's field takes them: no sign, no "0x", no blank.
int DaysPastDue(const std::string& text)
{
    int days = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, days);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) || stop != end ||
        error != std::errc() || days > kMaxDaysPastDue)
        throw UsageError("--past-due must be a number of days from 0 to " + std::to_string(kMaxDaysPastDue) + ", not " +
                         Util::Quoted(text) + '.');
    return days;
}

/// The period, the statement date and whether only open transactions count.
void ChooseDates(const StatementArguments& choices, StmtEditTag& run)
{
    run.openTransactions = choices.openTransactions;
    if (run.openTransactions) {
        run.statementDate = choices.date.empty() ? Today() : DateOption("--date", choices.date);
        run.from = run.to = run.statementDate;
    } else {
        if (choices.from.empty() || choices.to.empty())
            throw UsageError("A run needs --from and --to, or --open.");
        run.from = DateOption("--from", choices.from);
        run.to = DateOption("--to", choices.to);
        if (run.to < run.from)
            throw UsageError("--from must not be later than --to.");
        run.statementDate = choices.date.empty() ? run.to : DateOption("--date", choices.date);
    }
    if (choices.daysPastDue) {
        run.pastDueOnly = true;
        run.daysPastDue = DaysPastDue(*choices.daysPastDue);
    }
}

/// The customers that get statements. Must run with the company open.
void ChooseCustomers(const StatementArguments& choices, StmtEditTag& run)
{
    run.perJob = choices.eachJob;
    if (choices.customer) {
        run.selection = StmtSelection::Single;
        if (!run.name.StringToItem(*choices.customer))
            throw std::runtime_error("The company has no customer or job " + Util::Quoted(*choices.customer) + '.');
        if (run.name.IsVendor())
            throw std::runtime_error(Util::Quoted(run.name.GetFullName()) + " is a vendor, not a customer.");
    } else if (choices.rep) {
        run.selection = StmtSelection::OfRep;
        if (!run.rep.StringToItem(*choices.rep))
            throw std::runtime_error("The company has no sales rep " + Util::Quoted(*choices.rep) + '.');
    }
}

/// What the statements show, and who gets none.
void ChooseOptions(const StatementArguments& choices, StmtEditTag& run)
{
    run.itemDetails = choices.itemDetails;
    run.showDueDates = choices.dueDates;
    run.showMemos = choices.memos;
    run.skipZeroBalance = choices.skipZeroBalance;
    run.skipNoActivity = choices.skipNoActivity;
    if (choices.skipBelow) {
        const std::optional<BalType> minimum = BalType::Parse(*choices.skipBelow);
        if (!minimum || minimum->IsPercent() || minimum->IsNegative())
            throw UsageError("--skip-balance-less-than must be an amount of 0 or more, such as 25.00, not " +
                             Util::Quoted(*choices.skipBelow) + '.');
        run.skipBelowMinimum = true;
        run.minimumBalance = *minimum;
    }
}

} // namespace

void RunStatements(const Arguments& arguments)
{
    StmtEditTag run;
    ChooseDates(arguments.statements, run);
    ChooseOptions(arguments.statements, run);

    const VTCompanyFile company(arguments.company);
    ChooseCustomers(arguments.statements, run);
    ExportStatementsPdf(run, ChosenTemplate(arguments, CustomFormType::Statement), arguments.output);
}
