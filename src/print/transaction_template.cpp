#include "print/transaction_template.h"

#include "core/form_style.h"
#include "host/company/transaction.h"

StylePtr ReadFormStyle(const CTransaction& transaction)
{
    CCustomStyle record = transaction.GetCustomStyle();
    StylePtr style = MakeStyle(ConvertTViewTypeToCFType(transaction.GetView()), record.IsValid() ? &record : nullptr);
    // Statements and payments print from information of their own, not from an edit record.
    const bool fromEditRecord =
        style && (style->m_GetDocType() == DOC_TYPE::Sales || style->m_GetDocType() == DOC_TYPE::Order);
    if (!fromEditRecord || !style->m_Read({}, true, true))
        style.reset();
    return style;
}
