#include "app/commands.h"
#include "app/form_kinds.h"
#include "app/print_arguments.h"
#include "application/desktop.h"
#include "host/company/company_file.h"
#include "host/windows/form_window.h"

void RunOpen(const Arguments& arguments)
{
    if (!arguments.kind.empty() && !HasScreenForm(TransactionKindOf(arguments.kind)))
        throw UsageError("A transaction of the kind " + arguments.kind + " has no form on screen.");

    const VTCompanyFile company(arguments.company);
    if (!(arguments.kind.empty() ? OpenMainWindow() : OpenTransactionForm(NumberedTransaction(arguments))))
        throw std::runtime_error("The window could not be opened.");
    FormWinRunUntilAllClosed();
}
