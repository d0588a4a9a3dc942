#include "forms/sales/sales_header_fields.h"

#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

void SalesField::IndentBlockTitle(FormWinTag* window, int control)
{
    if (FormObjTag* title = FormWinGetObjHandle(window, control))
        FormObjPrependTitle(title, "     ");
}

void FormDateField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page)
{
    if (!FindPrintedField(INVNUM))
        data.x = 0;
    FormRightFixedField::CalculatePosition(data, label, page);
}

void FormTitleField::Create(FormWinTag* window, ZoritTableTag*)
{
    if (!GetIsOnScreen())
        FormWinHideObj(window, GetScreenFieldID());
}
