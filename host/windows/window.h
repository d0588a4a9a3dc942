#pragma once

#include "host/base/messages.h"
#include "host/windows/form_window.h"
#include "host/windows/nav_bar.h"
#include "windows/form.h"

#include <QDialog>
#include <QEventLoop>

#include <deque>

/// A form window: a dialog around one form, and the course of its events.
struct FormWinTag : std::enable_shared_from_this<FormWinTag>
{
public:
    /// Marks the window as handling something. What was put off runs when the outermost mark goes.
    class Busy
    {
    public:
        explicit Busy(FormWinTag& window) : m_Window(window) { ++window.m_BusyDepth; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy();

    private:
        FormWinTag& m_Window;
    };

    FormWinTag(FormWinSpec spec, bool modal);
    ~FormWinTag();

    /// The windows that are open, oldest first.
    static std::vector<FormWinTag*> OpenWindows();
    /// The open window that a widget lies in, or null.
    static FormWinTag* Containing(const QWidget* widget);
    /// Opens a modeless window, which the toolkit owns; null when it did not open.
    static FormWinTag* OpenModeless(FormWinSpec spec);
    /// Closes every window unsaved.
    static void CloseAll();
    /// Deletes the modeless windows that have closed and are no longer in use.
    static void DeleteClosed();

    /// Opens the window and waits until it has closed; answers the id that closed it.
    short RunModal();

    FormMgrTag& Form() const { return *m_Form; }
    QDialog& Dialog() const { return *m_Dialog; }
    const FormWinSpec& Spec() const { return m_Spec; }
    bool IsModal() const { return m_Modal; }
    bool IsOpen() const { return m_State != State::Closed; }
    bool IsShown() const { return m_State == State::Showing || m_State == State::Running; }
    /// Whether the opening events are over, and the window waits for its user.
    bool IsRunning() const { return m_State == State::Running; }
    /// The navigation bar of a modeless window that shows a transaction; null for any other.
    CVTNavBar* NavBar() { return !m_Modal && m_Spec.view != 0 ? &m_NavBar : nullptr; }

    /// Asks the procedure whether an edit may be made.
    bool AllowsEdit();
    /// A button or link of this window or of one of its pages was clicked.
    void Click(FormObjTag& control);
    /// A command of a menu or button was chosen.
    void Command(int command);
    /// Offers a key to the procedure; true when it took it.
    bool OfferKey(FormKey key);
    /// The close box was pressed.
    void RequestClose();
    /// Ends the window unsaved, with that result.
    void Close(short result);
    void Restart(short how);
    void ResetLayout();

    /// Gives the window a size, telling its procedure.
    void Resize(SIZE size);
    /// Places the window, counting from its parent's corner.
    void MoveTo(POINT position);
    void CenterOverParent();
    /// Has the Tab key visit the controls in the order of the item lists.
    void UpdateTabOrder();

    /// Shows a warning about a control once the present event has been answered. The same is not said twice.
    void WarnLater(FormMgrTag& form, int id, Message message);
    /// Keeps a page that has been replaced until no event of the window is being handled.
    void Retire(std::shared_ptr<void> page);

private:
    enum class State { Creating, Showing, Running, Closed };
    class Frame;

    struct Warning
    {
        FormMgrTag* form;
        int id;
        Message message;
    };

    bool Open();
    void Show();
    void ApplySizeLimits();
    void LayOutFor(SIZE size);
    int MenuBarHeight() const;
    void OnFrameResized();
    void OnEscape();
    void Accept(short result);
    bool Save();
    void ShowWarnings();

    FormWinSpec m_Spec;
    bool m_Modal;
    State m_State = State::Creating;
    short m_Result = FormButton::kCancel;
    bool m_Placed = false;
    int m_BusyDepth = 0;
    std::deque<Warning> m_Warnings;
    QEventLoop m_Loop;
    std::unique_ptr<QDialog> m_Dialog;
    QWidget* m_MenuBar = nullptr;
    std::unique_ptr<FormMgrTag> m_Form;
    std::vector<std::shared_ptr<void>> m_Retired;
    CVTNavBar m_NavBar;
};

/// The widget for a dialog of the host to open over: the given window, or else the one in front; may be null.
QWidget* DialogParent(HWND owner = nullptr);
/// Runs a modal dialog that is no form window; true when it was accepted.
bool RunDialog(QDialog& dialog);
