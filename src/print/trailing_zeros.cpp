// Which lines of a transaction have a say in the decimals that its quantities print with.
#include "core/form_style.h"
#include "host/company/preferences.h"
#include "host/company/transaction_record.h"
#include "print/line_origins.h"

namespace {

bool IsGroupEnd(const TargType& line)
{
    return line.GetItem().GetType() == ItemTypeType::GroupEnd;
}

bool LeavesOutZeroLines(const TransTag& transaction)
{
    return (PrefGetPrefHandle()->GetDontPrintItemsWithZeroAmount() && IsSalesOrderTransfer(transaction)) ||
           (EJXReadPref().dontPrintZeroAmountLines && IsProgressBilling(transaction));
}

} // namespace

void CFormStyle::SetTrailingZeroQtyPrecision(TEditTag* edit)
{
    if (!edit || !m_PageInfo.GetPrintTrailingZeros())
        return;
    SetupMinimumTrailingZeroQtyPrecision();

    const TransTag& transaction = edit->trans;
    const bool leaveOutZero = LeavesOutZeroLines(transaction);
    const std::span<const TargType> lines = transaction.Lines();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const TargType& measured = *line;
        const bool isGroup = line->GetItem().GetType() == ItemTypeType::Group;
        if (IsGroupEnd(*line) || (isGroup && !line->GetDontPrintTarg()))
            continue;
        // A group that hides its lines prints its own quantity with the amount of its end line.
        if (isGroup)
            line = std::find_if(line, lines.end() - 1, IsGroupEnd);
        if (!leaveOutZero || !line->GetForeignAmount().IsZero())
            SetPrecisionMap(measured, transaction);
    }
    SetPrecision();
}
