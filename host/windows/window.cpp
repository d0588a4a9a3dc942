/*
 * Runs the windows that hold forms, from building and showing them to saving and closing, and
 * turns user actions into events for the form. Open builds the form, sends the opening events and
 * shows the window; Close marks it closed before taking it apart. Handlers may close the window at
 * almost any point, so the state is checked again after events. Busy guards count the nested work:
 * warnings wait for the outermost guard to end, and a modeless window is not deleted while its
 * count is above zero.
 */
#include "windows/window.h"

#include "host/company/delayed_messages.h"
#include "host/windows/system_metrics.h"
#include "windows/help.h"
#include "windows/input_queue.h"
#include "windows/menus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>

#include <algorithm>

namespace {

// Lists every living window without owning it; the constructor adds and the destructor removes.
// The modeless ones are owned by the list below.
std::vector<FormWinTag*> allWindows;
std::vector<std::shared_ptr<FormWinTag>> modelessWindows;

QRect OuterRect(HWND window)
{
    // Without a window, the work area of the screen takes its place.
    return window ? window->Dialog().frameGeometry() : ToQRect(GetWorkArea());
}

/// Buttons other than the default one are passed over: with the focus on one, Enter would press it and not OK.
void FocusFirstControl(const FormMgrTag& form)
{
    std::vector<QWidget*> stops;
    form.CollectTabStops(stops);
    const auto first = std::ranges::find_if(stops, [](const QWidget* stop) {
        const auto* button = qobject_cast<const QAbstractButton*>(stop);
        // Check boxes and other checkable buttons may take the focus. A button without a "default"
        // property reads as false and is passed over.
        const bool passed = button && !button->isCheckable() && !button->property("default").toBool();
        // The dialog is not on the screen yet when Show calls this, so isVisible would be false
        // for every control; isVisibleTo asks whether it will show with its window.
        return stop->isVisibleTo(stop->window()) && stop->isEnabled() && !passed;
    });
    if (first != stops.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

} // namespace

/// Turns what Qt would do to a dialog by itself into events of the window.
class FormWinTag::Frame : public QDialog
{
public:
    Frame(FormWinTag& window, QWidget* parent) : QDialog(parent, parent ? Qt::Dialog : Qt::Window), m_Window(window) {}

    // QDialog calls this for Escape and would hide itself; the window decides instead.
    void reject() override { m_Window.OnEscape(); }

private:
    void closeEvent(QCloseEvent* event) override
    {
        // Qt must not close the dialog by itself, because the form may still have to save or may
        // refuse. While input is being polled the request is dropped.
        event->ignore();
        if (!InputQueue::IsPolling())
            m_Window.RequestClose();
    }

    void resizeEvent(QResizeEvent*) override { m_Window.OnFrameResized(); }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter may press the default button, so typed text is committed first, and a refused text
        // stops the key here.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !m_Window.Form().CommitTyping())
            return;
        if (event->matches(QKeySequence::HelpContents))
            ShowHelp(m_Window.Form().Description().helpAnchor);
        else if (event->matches(QKeySequence::Print))
            m_Window.Command(FormCommand::kPrint);
        else
            QDialog::keyPressEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        // Changes of activation while the window is still opening or already closed are ignored.
        if (event->type() != QEvent::ActivationChange || !m_Window.IsRunning())
            return;
        if (!isActiveWindow())
            InputQueue::LoseMouse(&m_Window);
        else if (!m_Window.IsModal())
            m_Window.Form().Send(FormEvent::Activate);
    }

    FormWinTag& m_Window;
};

FormWinTag::Busy::~Busy()
{
    // Warnings are shown while the depth is still 1. Work that starts meanwhile gets a deeper
    // guard, so it does not enter ShowWarnings again, and DeleteClosed leaves the window alone
    // until this is done.
    if (m_Window.m_BusyDepth == 1)
        m_Window.ShowWarnings();
    --m_Window.m_BusyDepth;
}

FormWinTag::FormWinTag(FormWinSpec spec, bool modal)
    : m_Spec(std::move(spec)), m_Modal(modal),
      m_Dialog(std::make_unique<Frame>(*this, modal ? DialogParent(m_Spec.parent) : nullptr))
{
    // The form needs the finished dialog as its parent, so it is made in the body. A missing proc
    // answers 0 to every event.
    m_Form = std::make_unique<FormMgrTag>(
        *this, m_Dialog.get(),
        [this](FormEvent event, FormObjTag* object, short id, long long value1, long long value2) {
            return m_Spec.proc ? m_Spec.proc(this, event, object, id, value1, value2) : 0;
        });
    allWindows.push_back(this);
}

FormWinTag::~FormWinTag()
{
    // Marked closed first, so that Qt events arriving during destruction find nothing open to work
    // on.
    m_State = State::Closed;
    std::erase(allWindows, this);
    InputQueue::Forget(this);
}

std::vector<FormWinTag*> FormWinTag::OpenWindows()
{
    // A new list is returned, so callers may close windows while they go through it.
    std::vector<FormWinTag*> open;
    std::ranges::copy_if(allWindows, std::back_inserter(open), &FormWinTag::IsOpen);
    return open;
}

FormWinTag* FormWinTag::Containing(const QWidget* widget)
{
    for (FormWinTag* window : allWindows) {
        if (widget && widget->window() == window->m_Dialog.get() && window->IsOpen())
            return window;
    }
    return nullptr;
}

FormWinTag* FormWinTag::OpenModeless(FormWinSpec spec)
{
    DeleteClosed();
    const auto window = std::make_shared<FormWinTag>(std::move(spec), false);
    if (!window->Open())
        return nullptr;
    // The window is kept only once it has opened; one that failed is deleted when this method
    // returns.
    modelessWindows.push_back(window);
    return window.get();
}

void FormWinTag::CloseAll()
{
    // The list is fetched afresh after each closing, since a Destroy handler may close or open
    // other windows. The newest goes first.
    for (auto open = OpenWindows(); !open.empty(); open = OpenWindows())
        open.back()->Close(FormButton::kCancel);
    DeleteClosed();
}

void FormWinTag::DeleteClosed()
{
    std::erase_if(modelessWindows, [](const auto& window) { return !window->IsOpen() && window->m_BusyDepth == 0; });
}

short FormWinTag::RunModal()
{
    InputQueue::LoseMouse(nullptr);
    m_Dialog->setWindowModality(Qt::ApplicationModal);
    // Quitting a loop that has not started has no effect, so a window closed during Open must not
    // reach exec. Open answers false in that case.
    if (Open())
        m_Loop.exec(QEventLoop::DialogExec);
    // Does nothing if the window is closed already, and so keeps its result. It matters when the
    // loop ends for another reason.
    Close(FormButton::kCancel);
    return m_Result;
}

bool FormWinTag::Open()
{
    // The bindings are moved out of the specification, so a window can be opened just once.
    if (!m_Form->Build(m_Spec.module, m_Spec.itemList, m_Spec.layout, std::move(m_Spec.bindings))) {
        m_State = State::Closed;
        return false;
    }
    const FormDescription& description = m_Form->Description();
    m_Dialog->setWindowTitle(ToQString(description.title));
    if (!description.menuBar.empty())
        m_MenuBar = MakeMenuBar(*this, description.menuBar);
    Resize(description.size);

    // Any answer but 0 refuses the opening, and after a refused Create no LoadData is sent.
    if (m_Form->Send(FormEvent::Create, nullptr, m_Spec.createValue) != 0 || m_Form->Send(FormEvent::LoadData) != 0)
        Close(FormButton::kCancel);
    if (IsOpen())
        Restart(0);
    if (IsOpen())
        Show();
    return IsOpen();
}

void FormWinTag::Show()
{
    ApplySizeLimits();
    if (!m_Placed)
        CenterOverParent();
    UpdateTabOrder();
    // The state turns to Running only at the end of Show, so activation changes caused by showing
    // the dialog send no Activate.
    m_State = State::Showing;
    FocusFirstControl(*m_Form);
    m_Form->Invalidate();
    // This is where a window places itself, which it must do before the window manager has framed it.
    m_Form->Send(FormEvent::FirstShow);
    if (!IsOpen())
        return;

    m_Dialog->show();
    m_Dialog->activateWindow();
    m_Form->Redraw();
    m_Form->Send(FormEvent::Shown);
    m_Form->Send(FormEvent::SetFirstFocus);
    if (IsOpen())
        m_State = State::Running;
}

void FormWinTag::ApplySizeLimits()
{
    const FormDescription& description = m_Form->Description();
    const SIZE size = m_Form->Size();
    constexpr int kUnlimited = 10000;
    // A window that cannot be resized gets its present size as both limits, which the form may
    // still change in answer to the event.
    SIZE minimum = description.resizable ? description.minimumSize : size;
    SIZE maximum = description.resizable ? SIZE{kUnlimited, kUnlimited} : size;
    m_Form->Send(FormEvent::GetMinMaxInfo, nullptr, ToFormValue(&minimum), ToFormValue(&maximum));
    // The limits are stretched to include the present size: a minimum width of 500 for a window
    // 400 wide becomes 400. The menu bar is added because the form's size leaves it out.
    m_Dialog->setMinimumSize(std::min(minimum.cx, size.cx), std::min(minimum.cy, size.cy) + MenuBarHeight());
    m_Dialog->setMaximumSize(std::max(maximum.cx, size.cx), std::max(maximum.cy, size.cy) + MenuBarHeight());
}

bool FormWinTag::AllowsEdit()
{
    return m_Form->Send(FormEvent::Lock) == 0;
}

void FormWinTag::Click(FormObjTag& control)
{
    const Busy busy(*this);
    const short id = control.Id();
    const bool own = &control.Form() == m_Form.get();
    // The window's own Cancel goes ahead without committing, so a text that would be refused
    // cannot block it. A button with the same id on a tab page has no such exception.
    if (!(own && id == FormButton::kCancel) && !m_Form->CommitTyping())
        return;
    const long long answer = control.Form().Send(FormEvent::Click, &control);
    // Buttons on a page's form get their Click event and nothing more; the standard meanings below
    // belong to the window's own form.
    if (!own || !IsOpen())
        return;

    // The low 16 bits hold the result and the bits above them the way to restart: 0x00030002 gives
    // result 2 and, if that means Restart, the value 3.
    const auto result = static_cast<ClickResult>(static_cast<short>(answer));
    const bool usual = result == ClickResult::Default;
    if (result == ClickResult::CloseWithId || (usual && (id == FormButton::kOk || id == FormButton::kClose)))
        Accept(id);
    else if (result == ClickResult::Cancel || (usual && id == FormButton::kCancel))
        Close(FormButton::kCancel);
    else if (result == ClickResult::Restart)
        Restart(static_cast<short>(answer >> 16));
    else if (usual && id == FormButton::kHelp)
        ShowHelp(m_Form->Description().helpAnchor);
}

void FormWinTag::Command(int command)
{
    const Busy busy(*this);
    // A refused text holds the command back.
    if (m_Form->CommitTyping())
        m_Form->Send(FormEvent::Command, nullptr, command);
}

bool FormWinTag::OfferKey(FormKey key)
{
    const KeyInfo info{key};
    // True means that the form has used up the key. The KeyInfo lives on the stack and is valid
    // only during the call.
    return key != FormKey::None && m_Form->Send(FormEvent::BeforeKey, nullptr, ToFormValue(&info)) != 0;
}

void FormWinTag::OnEscape()
{
    // Escape presses Cancel in a modal window that has such a control, so its Click handler takes
    // part. Elsewhere it counts as a request to close.
    if (FormObjTag* cancel = m_Form->Find(FormButton::kCancel); cancel && m_Modal)
        Click(*cancel);
    else
        RequestClose();
}

void FormWinTag::RequestClose()
{
    const Busy busy(*this);
    // A refused text has gone back to what it was, so nothing stands in the way of closing.
    m_Form->CommitTyping();
    // A form without changes closes as if cancelled. For a changed one the answer to QueryClose
    // decides, and anything but Discard or a successful Accept leaves the window open.
    auto action = FormQueryCloseActionType::Discard;
    if (m_Form->Send(FormEvent::IsDirty) != 0)
        action = static_cast<FormQueryCloseActionType>(m_Form->Send(FormEvent::QueryClose, nullptr, 0, 1));
    if (action == FormQueryCloseActionType::Discard)
        Close(FormButton::kCancel);
    else if (action == FormQueryCloseActionType::Accept && Save())
        Close(FormButton::kOk);
}

void FormWinTag::Accept(short result)
{
    // The answer is ignored here, since the user has already chosen to accept; Save can still keep
    // the window open.
    m_Form->Send(FormEvent::QueryClose);
    if (Save())
        Close(result);
}

bool FormWinTag::Save()
{
    // A refused lock ends the attempt without an unlock. Once locked, the unlock is sent whether
    // or not validation and saving succeed.
    if (m_Form->Send(FormEvent::LockForSave) != 0)
        return false;
    const bool saved = m_Form->Send(FormEvent::Validate) == 0 && m_Form->Send(FormEvent::Save) == 0;
    m_Form->Send(FormEvent::UnlockAfterSave);
    return saved;
}

void FormWinTag::Close(short result)
{
    if (!IsOpen())
        return;
    const Busy busy(*this);
    // Set before any event goes out, so that a Close called from a handler returns at once and the
    // result stays.
    m_State = State::Closed;
    m_Result = result;
    m_Warnings.clear();
    InputQueue::Forget(this);
    m_Dialog->hide();
    for (const auto& control : m_Form->GetControls())
        control->Release();
    m_Form->Send(FormEvent::Destroy);
    m_Form->Detach();
    m_Loop.quit();
    // Callers further up the stack may still be using the window, so a modeless one is deleted
    // from the event loop and not here.
    if (!m_Modal)
        QTimer::singleShot(0, &FormWinTag::DeleteClosed);
}

void FormWinTag::Restart(short how)
{
    const Busy busy(*this);
    // The handler runs before Load, so the controls load what it has set up.
    m_Form->Send(FormEvent::Restart, nullptr, how);
    m_Form->Load();
    m_Form->Invalidate();
}

void FormWinTag::ResetLayout()
{
    const Busy busy(*this);
    // Noted before Reset, so that LayOutFor can bring the form back to this size if it differs
    // afterwards.
    const SIZE size = m_Form->Size();
    m_Form->Reset();
    m_Form->Send(FormEvent::Reposition);
    LayOutFor(size);
    m_Form->Load();
    m_Form->Invalidate();
}

void FormWinTag::Resize(SIZE size)
{
    const QSize outer(size.cx, size.cy + MenuBarHeight());
    // With equal limits a plain resize would be held to the old size, so both limits are moved
    // along.
    if (IsShown() && m_Dialog->minimumSize() == m_Dialog->maximumSize())
        m_Dialog->setFixedSize(outer);
    m_Dialog->resize(outer);
    // A widget that is not on the screen yet hears of its size only when it shows.
    OnFrameResized();
}

int FormWinTag::MenuBarHeight() const
{
    return m_MenuBar ? m_MenuBar->sizeHint().height() : 0;
}

void FormWinTag::OnFrameResized()
{
    if (!IsOpen())
        return;
    const SIZE size{m_Dialog->width(), m_Dialog->height() - MenuBarHeight()};
    if (m_MenuBar)
        m_MenuBar->setGeometry(0, 0, size.cx, MenuBarHeight());
    m_Form->Widget().setGeometry(0, MenuBarHeight(), size.cx, size.cy);
    LayOutFor(size);
}

void FormWinTag::LayOutFor(SIZE size)
{
    // Resize and Qt's own resize event both lead here; the second finds the size unchanged and
    // stops.
    if (size == m_Form->Size())
        return;
    const Busy busy(*this);
    m_Form->GetSurface().Resize(size);
    // The form's Size is still the old one during this event, so a handler can compare it with the
    // new size it is given.
    m_Form->Send(FormEvent::Resize, nullptr, size.cx, size.cy);
    m_Form->SetSize(size);
}

void FormWinTag::MoveTo(POINT position)
{
    const QRect workArea = ToQRect(GetWorkArea());
    // A window larger than the work area leaves no room; zero keeps the clamp's range valid and
    // puts the window at the top left corner.
    const QSize room = (workArea.size() - m_Dialog->frameSize()).expandedTo({0, 0});
    // The position counts from the parent's corner. With the work area at 0, a parent at 300 and a
    // position of 50 ask for 350; if the room is 200, the window lands at 200.
    const QPoint wanted = OuterRect(m_Spec.parent).topLeft() + QPoint(position.x, position.y) - workArea.topLeft();
    QPoint place(std::clamp(wanted.x(), 0, room.width()), std::clamp(wanted.y(), 0, room.height()));
    // A window that has only just been shown does not know its frame yet, and would push its title bar off the screen.
    if (m_Dialog->isVisible() && m_Dialog->frameSize() == m_Dialog->size()) {
        const SystemMetricsTag metrics = VTGetSystemMetrics();
        place.setY(std::max(place.y(), metrics.captionHeight + 3 * metrics.frameHeight));
    }
    m_Dialog->move(workArea.topLeft() + place);
    // Show does not centre a window that was already placed while opening.
    m_Placed = true;
}

void FormWinTag::CenterOverParent()
{
    const QSize room = OuterRect(m_Spec.parent).size() - m_Dialog->size();
    // Half of the spare width and a third of the spare height: a 500 by 400 window over a 900 by
    // 700 parent goes to 200, 100.
    MoveTo({room.width() / 2, room.height() / 3});
}

void FormWinTag::UpdateTabOrder()
{
    std::vector<QWidget*> stops;
    m_Form->CollectTabStops(stops);
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void FormWinTag::WarnLater(FormMgrTag& form, int id, Message message)
{
    // If nothing else is under way, this guard is the outermost and shows the warning on return;
    // otherwise it waits for the running work to end.
    const Busy busy(*this);
    const auto said = [&message](const Warning& warning) { return warning.message.text == message.text; };
    // Equal texts are shown once, even when they concern different controls.
    if (std::ranges::none_of(m_Warnings, said))
        m_Warnings.push_back({&form, id, std::move(message)});
}

void FormWinTag::Retire(std::shared_ptr<void> page)
{
    m_Retired.push_back(std::move(page));
    // The page may still be running the code that retired it, so it is kept until the event loop
    // is reached. If the window is busy then, it stays until a later timer finds the depth at 0 or
    // the window goes.
    QTimer::singleShot(0, m_Dialog.get(), [this] {
        if (m_BusyDepth == 0)
            m_Retired.clear();
    });
}

void FormWinTag::ShowWarnings()
{
    while (!m_Warnings.empty()) {
        // Taken off the queue before it is shown, since closing the window meanwhile clears the
        // queue.
        const Warning warning = std::move(m_Warnings.front());
        m_Warnings.pop_front();
        ShowMessage(warning.message);
        FormMgrSelectObj(warning.form, warning.id);
    }
    ShowDelayedMessages(FormWinClose);
}

QWidget* DialogParent(HWND owner)
{
    // An active modal dialog comes first, even before the given owner, because a dialog opened
    // beneath it could not be used. After the owner the active window is tried, and null means no
    // parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (owner && owner->IsOpen())
        return &owner->Dialog();
    const FormWinTag* active = FormWinTag::Containing(QApplication::activeWindow());
    return active ? &active->Dialog() : nullptr;
}
