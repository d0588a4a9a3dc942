#include "print/table_rows.h"

#include "core/gfx_functions.h"
#include "host/company/transaction_record.h"

TableRows::Outcome TableRows::PrintLine(const TargType& line, int lineIndex)
{
    if (m_Style.BuildDataToPrint(m_Info.row, &m_Edit, &line, lineIndex) == 0)
        return Outcome::Empty;
    return GfxPrintTableRow(m_Job, m_Info) ? Outcome::Printed : Outcome::Refused;
}

TableRows::Outcome TableRows::PrintText(std::string_view text)
{
    TargType row;
    row.SetStrMemo(text);
    return PrintLine(row, m_Edit.trans.GetNumTargets());
}
