// Form windows: built from an item list, tied to data by a binding list, and driven through one procedure.
// Every call here and in the neighbouring headers ignores a null handle and an id that the form lacks.
#pragma once

#include "host/base/handles.h"
#include "host/windows/bindings.h"
#include "host/windows/form_events.h"

#include <string_view>

/// What a form window is made from.
struct FormWinSpec
{
    HINSTANCE module{}; ///< Holds the item list.
    int itemList = 0;   ///< Also the id of the form.
    int layout = 0;     ///< A layout laid over the item list; 0, or an id without a layout, is the list's own.
    FormWinProc proc = nullptr;
    void* data = nullptr;      ///< The data handle of the window and its pages.
    void* refCon = nullptr;    ///< The window's reference value.
    HWND parent = nullptr;     ///< Null stands for the work area.
    long long createValue = 0; ///< value1 of FormEvent::Create.
    BindingList bindings{};
    int view = 0;  ///< The form view of the transaction that the window shows.
    int recNo = 0; ///< That transaction's record number; 0 for a new one.
};

/// Runs a modal window and answers the id that closed it: FormButton::kCancel too when it never opened.
short FormWinCreate(FormWinSpec spec);
/// The same, for callers that name a layout.
short FormWinMultiPosCreate(FormWinSpec spec);
/// Opens a modeless window, which lives until it is closed; null when it could not be opened.
FormWinTag* FormWinMultiPosCreateWithTxnView(FormWinSpec spec);
/// Handles the user's input until the last modeless window has closed.
void FormWinRunUntilAllClosed();

/// Closes the window unsaved and without a question.
void FormWinClose(FormWinTag* window);
/// Closes the open windows, newest first, each as its close box does, so that one with changes asks first. False when
/// one of them stays open.
bool FormWinAskToCloseAll();
/// Sends FormEvent::Restart with `how`, then has the controls read their sources again.
void FormWinRestart(FormWinTag* window, short how);
/// Sends an event to the window's procedure and answers its answer.
long long FormWinSendEvent(FormWinTag* window, FormEvent event, long long value1 = 0, long long value2 = 0);
/// Gives every control, table column and footer cell the place, title and visibility that the resources give it, and
/// lays the window out for its present size: FormEvent::Reposition at the designed size, then FormEvent::Resize.
void FormWinResetLayout(FormWinTag* window);

/// The window's reference value.
void* FormWinGetRefCon(const FormWinTag* window);
/// The window's data record.
void* FormWinGetDataHandle(const FormWinTag* window);
/// The same two, as the type that the creator gave.
template <typename T>
T* FormWinGetRefCon(const FormWinTag* window)
{
    return static_cast<T*>(FormWinGetRefCon(window));
}
template <typename T>
T* FormWinGetDataHandle(const FormWinTag* window)
{
    return static_cast<T*>(FormWinGetDataHandle(window));
}

/// The manager of the window's own controls.
FormMgrTag* FormWinGetMgrHandle(FormWinTag* window);
/// The handle for drawing on the window and for making it another's parent.
HWND FormWinGetWindow(FormWinTag* window);
/// The form window of a handle.
FormWinTag* FormWinHandleFromWindow(HWND window);
/// The record number of the transaction shown; 0 for a new one.
int FormWinGetRecNo(const FormWinTag* window);
/// The size that the controls are laid out for.
SIZE FormWinGetSize(const FormWinTag* window);
/// Sets the text of the title bar.
void FormWinSetTitle(FormWinTag* window, std::string_view title);
/// Has all controls read their sources again, and redraws the window.
void FormWinRefresh(FormWinTag* window);

/// These do to the window's own controls what their namesakes in form_manager.h do.
FormObjTag* FormWinGetObjHandle(FormWinTag* window, int id);
void FormWinShowObj(FormWinTag* window, int id);
void FormWinHideObj(FormWinTag* window, int id);
void FormWinEnableObj(FormWinTag* window, int id, bool enable = true);
void FormWinDisableObj(FormWinTag* window, int id);
void FormWinSetObjTitle(FormWinTag* window, int id, std::string_view title);
void FormWinInvalObj(FormWinTag* window, int id);
void FormWinSelectObj(FormWinTag* window, int id);
void FormWinWarnMsg(FormWinTag* window, int id, std::string_view text);
void FormWinDelayedWarnMsg(HINSTANCE module, FormWinTag* window, int id, int stringList, int entry);

/// The size of a window; of the work area for null.
SIZE GlueGetWindowSize(HWND window);
/// Gives a window its size, and its place counted from its parent's top left corner. It stays inside the work area.
void GlueSetWindowSizePos(HWND window, POINT position, SIZE size);
/// The part of the screen that windows may use; 1280 x 960 without a display.
RECT GetWorkArea();
/// Redraws every open form window now.
void UpdateAllVTWindows();
/// Stops or resumes the redrawing of a window while its controls are being moved.
void WMSetRedraw(HWND window, bool redraw);
