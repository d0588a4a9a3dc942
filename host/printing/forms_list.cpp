/*
 * Collects the transactions of a view that are still marked to be printed, and puts that mark back
 * on a list of forms if the user asks to print them again.
 */
#include "host/printing/forms_list.h"

#include "host/base/messages.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"

namespace {

constexpr int kPrintConfirmationMessage = 16031;
constexpr int kPrintAgain = 1;

} // namespace

FOTxlTag ListFormsToBePrinted(TViewType view)
{
    FOTxlTag list;
    TargType header;
    for (const RecNum transaction : ListTransactions(view))
        if (ReadHeaderTarget(transaction, header) && header.GetToBePrinted())
            list.rows.push_back({transaction, view});
    return list;
}

bool InvoiceTypeFormsPrintConfirmation::DisplayDialog() const
{
    // An empty list raises no question.
    return !m_Forms.empty() && VTActionMessageO(kPrintConfirmationMessage) == kPrintAgain;
}

void InvoiceTypeFormsPrintConfirmation::PerformOperation() const
{
    DatabaseTransaction together;
    bool allMarked = true;
    // The call stands left of &&, so the remaining forms are still marked after one has failed.
    for (const RecNum transaction : m_Forms)
        allMarked = SetTransactionToBePrinted(transaction, true) && allMarked;
    // The commit comes first and runs even after a failed mark, which keeps the marks that
    // succeeded.
    if (!together.Commit() || !allMarked)
        VTWarnMsgO("Not all of the forms could be marked to be printed again.");
}
