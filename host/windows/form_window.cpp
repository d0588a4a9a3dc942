/*
 * Opens and closes the windows that hold forms, and passes calls about their contents on to the
 * form functions. A modal window runs to its end inside FormWinCreate, while a modeless one is
 * returned to the caller; both need a running window system. The functions that close or redraw
 * several windows work from FormWinTag's list of open ones. The last functions take an HWND, which
 * is the same pointer as a FormWinTag, so handles from either group can be used in the other.
 */
#include "host/windows/form_window.h"

#include "host/base/log.h"
#include "host/windows/form_manager.h"
#include "host/windows/progress.h"
#include "host/windows/surface.h"
#include "host/windows/window_system.h"
#include "windows/window.h"

#include <QApplication>
#include <QScreen>

namespace {

constexpr RECT kHeadlessWorkArea{0, 0, 1280, 960};

// Logs the refusal and leaves the result to the caller: a modal window then reports Cancel, a
// modeless one is null.
bool CanOpen(const FormWinSpec& spec)
{
    if (!WindowSystem::IsRunning())
        Log(LogLevel::Failure, "Window " + std::to_string(spec.itemList) + " cannot open: there are no windows.");
    return WindowSystem::IsRunning();
}

} // namespace

short FormWinCreate(FormWinSpec spec)
{
    if (!CanOpen(spec))
        return FormButton::kCancel;
    // Lives until the function returns, and so covers the whole modal run.
    const WaitCursorDisabler userIsAsked;
    // The temporary shared pointer keeps the window alive until RunModal has returned.
    return std::make_shared<FormWinTag>(std::move(spec), true)->RunModal();
}

short FormWinMultiPosCreate(FormWinSpec spec)
{
    return FormWinCreate(std::move(spec));
}

FormWinTag* FormWinMultiPosCreateWithTxnView(FormWinSpec spec)
{
    return CanOpen(spec) ? FormWinTag::OpenModeless(std::move(spec)) : nullptr;
}

void FormWinRunUntilAllClosed()
{
    while (!FormWinTag::OpenWindows().empty()) {
        // Sleeps until something happens, so the loop does not use up the processor between
        // events.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Qt holds deferred deletions back for an event loop to which control returns. This loop
        // calls processEvents itself, so it has to send them by hand or they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FormWinTag::DeleteClosed();
}

void FormWinClose(FormWinTag* window)
{
    // The pointer is only compared until it is found among the open windows, so null or a window
    // that has already closed does no harm.
    if (std::ranges::count(FormWinTag::OpenWindows(), window) != 0)
        window->Close(FormButton::kCancel);
}

bool FormWinAskToCloseAll()
{
    // The list is fetched again on each pass, since a request to close changes it.
    for (auto open = FormWinTag::OpenWindows(); !open.empty(); open = FormWinTag::OpenWindows()) {
        FormWinTag* newest = open.back();
        newest->RequestClose();
        // A window that is still open has declined. The ones before it in the list are then not
        // asked, while those already closed stay closed.
        if (newest->IsOpen())
            return false;
    }
    return true;
}

void FormWinRestart(FormWinTag* window, short how)
{
    if (window)
        window->Restart(how);
}

long long FormWinSendEvent(FormWinTag* window, FormEvent event, long long value1, long long value2)
{
    return window ? window->Form().Send(event, nullptr, value1, value2) : 0;
}

void FormWinResetLayout(FormWinTag* window)
{
    if (window)
        window->ResetLayout();
}

void* FormWinGetRefCon(const FormWinTag* window)
{
    return window ? window->Spec().refCon : nullptr;
}

void* FormWinGetDataHandle(const FormWinTag* window)
{
    return window ? window->Spec().data : nullptr;
}

FormMgrTag* FormWinGetMgrHandle(FormWinTag* window)
{
    return window ? &window->Form() : nullptr;
}

HWND FormWinGetWindow(FormWinTag* window)
{
    return window;
}

FormWinTag* FormWinHandleFromWindow(HWND window)
{
    return window;
}

int FormWinGetRecNo(const FormWinTag* window)
{
    return window ? window->Spec().recNo : 0;
}

SIZE FormWinGetSize(const FormWinTag* window)
{
    return window ? window->Form().Size() : SIZE{};
}

void FormWinSetTitle(FormWinTag* window, std::string_view title)
{
    if (window)
        window->Dialog().setWindowTitle(ToQString(title));
}

void FormWinRefresh(FormWinTag* window)
{
    // A null window turns into a null form, which the form function deals with; the wrappers below
    // work the same way.
    FormMgrRefresh(FormWinGetMgrHandle(window));
}

FormObjTag* FormWinGetObjHandle(FormWinTag* window, int id)
{
    return FormMgrGetObjHandle(FormWinGetMgrHandle(window), id);
}

void FormWinShowObj(FormWinTag* window, int id)
{
    FormMgrShowObj(FormWinGetMgrHandle(window), id);
}

void FormWinHideObj(FormWinTag* window, int id)
{
    FormMgrHideObj(FormWinGetMgrHandle(window), id);
}

void FormWinEnableObj(FormWinTag* window, int id, bool enable)
{
    FormMgrEnableObj(FormWinGetMgrHandle(window), id, enable);
}

void FormWinDisableObj(FormWinTag* window, int id)
{
    FormMgrDisableObj(FormWinGetMgrHandle(window), id);
}

void FormWinSetObjTitle(FormWinTag* window, int id, std::string_view title)
{
    FormMgrSetObjTitle(FormWinGetMgrHandle(window), id, title);
}

void FormWinInvalObj(FormWinTag* window, int id)
{
    FormMgrInvalObj(FormWinGetMgrHandle(window), id);
}

void FormWinSelectObj(FormWinTag* window, int id)
{
    FormMgrSelectObj(FormWinGetMgrHandle(window), id);
}

void FormWinWarnMsg(FormWinTag* window, int id, std::string_view text)
{
    FormMgrWarnMsg(FormWinGetMgrHandle(window), id, text);
}

void FormWinDelayedWarnMsg(HINSTANCE module, FormWinTag* window, int id, int stringList, int entry)
{
    FormMgrDelayedWarnMsg(module, FormWinGetMgrHandle(window), id, stringList, entry);
}

SIZE GlueGetWindowSize(HWND window)
{
    // Null stands for the whole desktop, so it gets the size of the work area.
    return window ? window->Form().Size() : SIZE{GetWorkArea().Width(), GetWorkArea().Height()};
}

void GlueSetWindowSizePos(HWND window, POINT position, SIZE size)
{
    if (!window)
        return;
    window->Resize(size);
    window->MoveTo(position);
}

RECT GetWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The offscreen platform may well have a screen object, so its name is tested too. The null
    // test comes first and keeps the last line from using a missing screen.
    const bool headless = !screen || QGuiApplication::platformName() == "offscreen";
    return headless ? kHeadlessWorkArea : ToRect(screen->availableGeometry());
}

void UpdateAllVTWindows()
{
    for (FormWinTag* window : FormWinTag::OpenWindows()) {
        window->Form().Redraw();
        // Qt's repaint paints at once, without waiting for the event loop, so the window is up to
        // date even if the caller stays busy.
        window->Dialog().repaint();
    }
}

void WMSetRedraw(HWND window, bool redraw)
{
    // Qt holds back the widget's painting while updates are off and repaints it when they come
    // back on, so a call with false needs one with true after it.
    if (window)
        window->Form().Widget().setUpdatesEnabled(redraw);
}

DeviceContext GetDC(HWND window)
{
    // Drawing for a null window goes to this shared surface, which belongs to no window, so the
    // caller still gets a context it can draw with.
    static Surface nowhere;
    return DeviceContext(window ? window->Form().GetSurface() : nowhere);
}

void InvalidateRect(HWND window, const RECT& rect)
{
    InvalidateRgn(window, rect);
}

void InvalidateRgn(HWND window, const Region& region)
{
    if (window)
        window->Form().GetSurface().Invalidate(region);
}

void UpdateWindow(HWND window)
{
    if (window)
        window->Form().Redraw();
}
