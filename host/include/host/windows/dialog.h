#pragma once

#include "host/windows/form_window.h"

/// The base of a small modal dialog: give FormWinCreate `CFormIF::Proc`, and the dialog (as a CFormIF*) as its
/// reference value; or call Run, which does both.
class CFormIF
{
public:
    virtual ~CFormIF() = default;

    /// Turns the window's events into the calls below.
    static long long Proc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                          long long value2);

protected:
    /// Runs the dialog and answers the id that closed it.
    short Run(HINSTANCE module, int itemList, HWND parent, BindingList bindings = {});
    /// The open window.
    FormWinTag* GetHFormWin() const { return m_Window; }

    /// The window has its controls; false keeps it from showing.
    virtual bool OnCreate();
    /// An edit proposes a whole number or length; false refuses it.
    virtual bool OnValidateField(short id, long long value);
    /// A control's source has a new value.
    virtual void OnDataChanged(short id);
    /// A control was clicked.
    virtual ClickResult OnObjClick(short id);
    /// The dialog is being accepted, or its close box was pressed (`ask`), which discards by default.
    virtual FormQueryCloseActionType OnQueryClose(bool ask);
    /// Cancel was pressed; false keeps the dialog open.
    virtual bool OkToCancel();

private:
    FormWinTag* m_Window = nullptr;
};
