#pragma once

#include "host/base/lists.h"
#include "host/windows/form_events.h"

class FormField;
class FormFieldManager;
class Layout;
struct RowRequest;

/// The "Add Data Field" chooser: the fields that the user may add, by name, with those on the page ticked.
class CAddFieldDialog
{
public:
    CAddFieldDialog(const Layout& layout, const FormFieldManager& fields);

    /// Runs the dialog and answers the field chosen; null when it was cancelled.
    FormField* Choose(HWND parent);
    /// The field of the selected row, or null.
    FormField* GetSelectedField() const;

private:
    static long long FormProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2);
    FormField* FieldOfRow(int row) const;
    void OnGetString(RowRequest& request) const;

    const Layout& m_Layout;
    UList<FormField*> m_Rows;
    int m_SelectedRow = 0;
};
