/*
 * Turns the events of a form window into calls of methods that a dialog can override. Run hands
 * the object to the window as its refCon, and Proc fetches it back for each event. The window is
 * known to the object from Create until Destroy.
 */
#include "host/windows/dialog.h"

long long CFormIF::Proc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long value1, long long value2)
{
    auto* dialog = FormWinGetRefCon<CFormIF>(window);
    if (!dialog)
        return 0;
    switch (event) {
    case FormEvent::Create:
        dialog->m_Window = window;
        // The methods answer true for success, while the window expects 0 for it, so the answer is
        // turned round here and for ValidateField.
        return !dialog->OnCreate();
    case FormEvent::ValidateField:
        return !dialog->OnValidateField(id, value1);
    case FormEvent::DataChanged:
        dialog->OnDataChanged(id);
        return 0;
    case FormEvent::Click:
        // OkToCancel is asked first, and when it says no, OnObjClick does not hear of the click.
        return ToAnswer(id == FormButton::kCancel && !dialog->OkToCancel() ? ClickResult::Refuse
                                                                           : dialog->OnObjClick(id));
    case FormEvent::IsDirty:
        return 1;
    case FormEvent::QueryClose:
        return ToAnswer(dialog->OnQueryClose(value2 != 0));
    case FormEvent::Destroy:
        dialog->m_Window = nullptr;
        return 0;
    default:
        return 0;
    }
}

short CFormIF::Run(HINSTANCE module, int itemList, HWND parent, BindingList bindings)
{
    // The window gets a bare pointer to this object, which must therefore outlive it.
    return FormWinCreate({.module = module,
                          .itemList = itemList,
                          .proc = Proc,
                          .data = this,
                          .refCon = this,
                          .parent = parent,
                          .bindings = std::move(bindings)});
}

bool CFormIF::OnCreate()
{
    return true;
}

bool CFormIF::OnValidateField(short, long long)
{
    return true;
}

void CFormIF::OnDataChanged(short) {}

ClickResult CFormIF::OnObjClick(short)
{
    return ClickResult::Default;
}

FormQueryCloseActionType CFormIF::OnQueryClose(bool ask)
{
    return ask ? FormQueryCloseActionType::Discard : FormQueryCloseActionType::Accept;
}

bool CFormIF::OkToCancel()
{
    return true;
}
