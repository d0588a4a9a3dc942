/*
 * Offers a sorted list of fields that can be added to the layout and hands back the one chosen.
 * The constructor fills the rows once; while the window runs, it asks FormProc for the row count
 * and the contents of each row. The bound row index leads back to a field through FieldOfRow. The
 * rows are plain pointers and the layout is a reference, so both must outlive the dialog.
 */
#include "designer/add_field_dialog.h"

#include "core/fields/form_field_manager.h"
#include "core/style_registry.h"
#include "designer/designer_ids.h"
#include "designer/layout.h"
#include "host/windows/form_window.h"
#include "host/windows/table.h"

namespace {

constexpr int kNameColumn = 1;
constexpr int kOnPageColumn = 3;

} // namespace

CAddFieldDialog::CAddFieldDialog(const Layout& layout, const FormFieldManager& fields) : m_Layout(layout)
{
    const auto byName = [](const FormField* a, const FormField* b) {
        return a->GetLayoutDesignerStr() < b->GetLayoutDesignerStr();
    };
    for (FormField* field : fields.MakeNonColumnIterator()) {
        if (field->CanBeAddedByUser())
            InsertSorted(m_Rows, field, byName);
    }
}

FormField* CAddFieldDialog::Choose(HWND parent)
{
    const short result = FormWinCreate({.module = GetStyleInstance(),
                                        .itemList = DesignerWindow::kAddField,
                                        .proc = FormProc,
                                        .refCon = this,
                                        .parent = parent,
                                        .bindings = {Bind::Rows(&m_SelectedRow)}});
    return result == FormButton::kOk ? GetSelectedField() : nullptr;
}

FormField* CAddFieldDialog::GetSelectedField() const
{
    return FieldOfRow(m_SelectedRow);
}

FormField* CAddFieldDialog::FieldOfRow(int row) const
{
    // With three rows, 0 to 2 give a field, while -1 and 3 give null. An empty list gives null
    // even for the initial row 0.
    return row >= 0 && row < std::ssize(m_Rows) ? m_Rows[row] : nullptr;
}

void CAddFieldDialog::OnGetString(RowRequest& request) const
{
    const FormField* field = FieldOfRow(request.row);
    if (!Util::Ops::Verify(field, "ppField != NULL"))
        return;
    request.texts[kNameColumn] = field->GetLayoutDesignerStr();
    // Either kind of control is enough: a field whose label alone is on the page is ticked too.
    request.checks[kOnPageColumn] =
        m_Layout.CountFieldCtrls(field->GetID()) + m_Layout.CountLabelCtrls(field->GetID()) > 0;
}

long long CAddFieldDialog::FormProc(FormWinTag* window, FormEvent event, FormObjTag*, short, long long value1,
                                    long long value2)
{
    const auto* dialog = FormWinGetRefCon<CAddFieldDialog>(window);
    switch (event) {
    case FormEvent::Create:
    case FormEvent::DataChanged:
        // Worked out on opening as well as after each change, so OK is disabled from the start
        // when there is no row to choose.
        FormWinEnableObj(window, FormButton::kOk, dialog->GetSelectedField() != nullptr);
        return 0;
    case FormEvent::GetRowCount:
        return std::ssize(dialog->m_Rows);
    case FormEvent::GetRow:
        dialog->OnGetString(*FormValueAs<RowRequest>(value1));
        return 0;
    case FormEvent::IsDirty:
        return true;
    case FormEvent::QueryClose:
        return DiscardOnCloseBox(value2);
    default:
        return 0;
    }
}
