/*
 * Passes the custom style to and from the form's transaction, and finds the edit handle behind a
 * window.
 */
#include "host/application/style_ui.h"

#include "host/company/transaction.h"
#include "host/windows/form_window.h"

CCustomStyle CStyleUI::GetCustomStyle() const
{
    return m_Transaction.GetCustomStyle();
}

void CStyleUI::SetCustomStyle(const CCustomStyle& style)
{
    m_Transaction.UseCustomStyle(style);
}

TEditTag* StyleGetTEdit(FormWinTag* window)
{
    // Null when the window has no form, and callers get that null.
    const CStyleUI* form = FormWinGetRefCon<CStyleUI>(window);
    return form ? form->GetTransaction().GetTEditHandle() : nullptr;
}
