#include "app/commands.h"
#include "app/print_arguments.h"
#include "host/application/pdf_export.h"
#include "host/company/company_file.h"
#include "host/company/statement_records.h"

namespace {

DateType32 DateOption(const std::string& option, const std::string& text)
{
    const std::optional<DateType32> date = DateType32::Parse(text);
    if (!date)
        throw UsageError(option + " must be a day such as 2026-03-31, not \"" + text + "\".");
    return *date;
}

} // namespace

void RunStatements(const Arguments& arguments)
{
    StmtEditTag run;
    run.from = DateOption("--from", arguments.from);
    run.to = DateOption("--to", arguments.to);
    if (run.to < run.from)
        throw UsageError("--from must not be later than --to.");
    run.statementDate = run.to;
    run.showDueDates = run.showMemos = true;

    const VTCompanyFile company(arguments.company);
    RefuseToOverwriteCompany(arguments);
    ExportStatementsPdf(run, ChosenTemplate(arguments, CustomFormType::Statement), arguments.output);
}
