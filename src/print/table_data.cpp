// Which lines of a transaction print, and how a group's do.
#include "host/company/preferences.h"
#include "host/company/transaction_record.h"
#include "print/line_origins.h"
#include "print/link_rows.h"
#include "print/table_rows.h"

#include <utility>

namespace {

/// Follows the groups through a transaction's lines. A group that hides its lines prints as its end line, which then
/// stands for the whole.
class GroupTracker
{
public:
    /// Takes note of any line, whether it prints or not.
    void Pass(const TargType& line, bool hidden)
    {
        const ItemTypeType type = line.GetItem().GetType();
        if (type == ItemTypeType::Group) {
            m_HiddenGroup = hidden ? &line : nullptr;
            m_PreviouslyBilled = BalType();
        } else if (type != ItemTypeType::GroupEnd) {
            m_PreviouslyBilled += line.GetPrevBilledAmount();
        }
    }

    /// The line that opens a group, without the quantities that its own lines show.
    static TargType Opening(TargType line)
    {
        TargetData& data = line.Data();
        data.estQuantity = data.prevBilledQuantity = data.salesOrderQuantity = BalType::BlankQuantity();
        return line;
    }

    /// The line that closes a group, as it prints.
    TargType Closing(TargType line, bool fromSalesOrder)
    {
        TargetData& data = line.Data();
        const TargType* group = std::exchange(m_HiddenGroup, nullptr);
        if (!group) {
            data.quantity = BalType::BlankQuantity();
            return line;
        }
        data.item = group->GetItem();
        data.estQuantity = group->GetItemFromEst() ? group->GetEstQuantity() : BalType::BlankQuantity();
        if (fromSalesOrder)
            data.salesOrderQuantity = group->GetSalesOrderQuantity();
        else
            data.prevBilledQuantity = group->GetPrevBilledQuantity();
        data.unitPrice = PriceOfGroup(*group, line);
        data.quantity = group->GetQuantity();
        data.prevBilledAmount = m_PreviouslyBilled;
        return line;
    }

private:
    static BalType PriceOfGroup(const TargType& group, const TargType& end)
    {
        if (!group.GetQuantity().IsZero())
            return BalDivide(end.GetForeignAmount(), group.GetQuantity());
        if (group.GetItemFromEst()) {
            // No quantity means one, which on a sale has the ledger's sign like any other.
            const BalType estimated = group.GetEstQuantity().IsUnset() ? BalType::Quantity(-1) : group.GetEstQuantity();
            if (!estimated.IsZero())
                return BalDivide(end.GetEstAmount(), estimated);
        }
        return BalType();
    }

    const TargType* m_HiddenGroup = nullptr;
    BalType m_PreviouslyBilled;
};

/// The reasons for leaving a line out that hold for a whole transaction.
class LineFilter
{
public:
    LineFilter(const TransTag& trans, bool taxInFooter)
        : m_TaxInFooter(taxInFooter), m_NameIsTaxable(trans.GetMaster()->GetNameIsTaxable()),
          m_FromSalesOrder(IsSalesOrderTransfer(trans))
    {
        const PrefsTag& preferences = *PrefGetPrefHandle();
        m_HideZeroLines = m_FromSalesOrder
                              ? preferences.GetSalesOrderEnableFlag() && preferences.GetDontPrintItemsWithZeroAmount()
                              : EJXReadPref().dontPrintZeroAmountLines && IsProgressBilling(trans);
    }

    bool IsFromSalesOrder() const { return m_FromSalesOrder; }

    bool LeavesOut(const TargType& line) const
    {
        const bool noAmount = line.GetForeignAmount().IsZero();
        if (line.GetIsTransTax() && (m_TaxInFooter || (noAmount && !m_NameIsTaxable)))
            return true;
        const CItem item = line.GetItem();
        return m_HideZeroLines && noAmount && item.IsValid() && item.GetType() != ItemTypeType::Group;
    }

private:
    bool m_TaxInFooter;
    bool m_NameIsTaxable;
    bool m_FromSalesOrder;
    bool m_HideZeroLines = false;
};

/// False when a row was refused.
bool PrintLines(TableRows& rows, CUSTOM_FORM_INFO& info, const LineFilter& filter, bool printHiddenLines)
{
    const TransTag& trans = rows.Edit().trans;
    GroupTracker groups;
    int printedRows = 0;
    for (int index = 1; index <= trans.GetNumTargets(); ++index) {
        const TargType& line = *trans.GetTarget(index);
        if (line.IsGainLossTarget())
            continue;
        const bool hidden = line.GetDontPrintTarg() && !printHiddenLines;
        groups.Pass(line, hidden);
        if (hidden || filter.LeavesOut(line))
            continue;

        std::optional<TargType> changed;
        const ItemTypeType type = line.GetItem().GetType();
        if (type == ItemTypeType::Group)
            changed = GroupTracker::Opening(line);
        else if (type == ItemTypeType::GroupEnd)
            changed = groups.Closing(line, filter.IsFromSalesOrder());

        info.alternateRow = printedRows % 2 == 1;
        // A group's opening line heads its own lines.
        const auto role = type == ItemTypeType::Group ? TableRows::Role::Heading : TableRows::Role::Own;
        const TableRows::Outcome outcome = rows.PrintLine(changed ? *changed : line, index, role);
        if (outcome == TableRows::Outcome::Refused)
            return false;
        if (outcome == TableRows::Outcome::Printed)
            ++printedRows;
    }
    return true;
}

} // namespace

bool CFormStyle::PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job)
{
    auto* edit = static_cast<TEditTag*>(userData);
    if (!edit)
        return true;
    info.rowsStarted = true;
    TableRows rows(*this, *edit, info, job);
    bool accepted = PrintLines(rows, info, LineFilter(edit->trans, IsFieldPrinted(SALESTAX)), m_PrintTableFlag);
    info.alternateRow = false;
    if (!edit->transaction)
        return accepted;

    // The rows below the lines report as this table, whichever kind's table it is.
    const SourceContext source(__FILE__, __LINE__, "CFormStyle::PrintTableData");
    accepted = accepted && PrintOnlineBillingRows(rows, source);
    if (accepted)
        InsertOPLLink(edit, info, job);
    return PrintEInvoicingRow(rows, source) && accepted;
}
