/*
 * Builds each row in the shared form information and passes it on to be printed, unless the
 * template has no value for it.
 */
#include "print/table_rows.h"

#include "core/gfx_functions.h"
#include "host/company/transaction_record.h"

TableRows::Outcome TableRows::PrintLine(const TargType& line, int lineIndex, Role role)
{
    if (m_Style.BuildDataToPrint(m_Info.row, &m_Edit, &line, lineIndex) == 0)
        return Outcome::Empty;
    m_Info.keepWithNext = role == Role::Heading;
    const bool taken = GfxPrintTableRow(m_Job, m_Info);
    // The next row uses the same m_Info and must not inherit the mark.
    m_Info.keepWithNext = false;
    return taken ? Outcome::Printed : Outcome::Refused;
}

TableRows::Outcome TableRows::PrintText(std::string_view text, Role role)
{
    TargType row;
    row.SetStrMemo(text);
    return PrintLine(row, m_Edit.trans.GetNumTargets(), role);
}
