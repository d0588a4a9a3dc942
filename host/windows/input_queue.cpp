/*
 * Holds mouse, key, idle and quit messages in one queue and hands them to the open windows. User
 * input comes in through PostFromUser and is either dispatched from a timer or, while Pump is
 * waiting, left for the loop that called it. Messages to be handled go out through Take, which
 * updates the cursor and button, so GetCursorPos and IsLMouseDown tell the state as of the last
 * message taken and not that of the hardware. PlayScript puts its own queue in place and shuts the
 * user out until it has run. The functions share a single InputState.
 */
#include "windows/input_queue.h"

#include "host/base/scope.h"
#include "windows/menus.h"
#include "windows/window.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <deque>

namespace {

struct InputState
{
    std::deque<InputMessage> queue;
    // Set while a script plays: the user's input is then dropped, and the loops that follow the
    // mouse do not wait for Qt.
    bool scripted = false;
    // Set while Pump is inside Qt's event loop. DispatchQueued then does nothing, so the messages
    // are kept for the loop that called Pump.
    bool polling = false;
    HWND mouseWindow = nullptr;
    POINT cursor;
    // Follows the messages taken, so it lags behind the real button by whatever is still in the
    // queue.
    bool leftDown = false;
    HWND capture = nullptr;
    MouseMoveHook hook = nullptr;
    CursorShape shape = CursorShape::Arrow;
};

InputState input;

struct KeyName
{
    FormKey key;
    Qt::Key qtKey;
    Qt::KeyboardModifier modifier = Qt::NoModifier;
};

// The order matters to KeyPressOf, which uses the first entry of a key: Enter is sent as
// Key_Return, though KeyOf reads Key_Enter as Enter too.
constexpr KeyName kKeys[] = {
    {FormKey::Enter, Qt::Key_Return},
    {FormKey::Enter, Qt::Key_Enter},
    {FormKey::Escape, Qt::Key_Escape},
    {FormKey::Tab, Qt::Key_Tab},
    {FormKey::ShiftTab, Qt::Key_Backtab, Qt::ShiftModifier},
    {FormKey::Up, Qt::Key_Up},
    {FormKey::Down, Qt::Key_Down},
    {FormKey::Left, Qt::Key_Left},
    {FormKey::Right, Qt::Key_Right},
    {FormKey::ShiftUp, Qt::Key_Up, Qt::ShiftModifier},
    {FormKey::ShiftDown, Qt::Key_Down, Qt::ShiftModifier},
    {FormKey::ShiftLeft, Qt::Key_Left, Qt::ShiftModifier},
    {FormKey::ShiftRight, Qt::Key_Right, Qt::ShiftModifier},
    {FormKey::Delete, Qt::Key_Delete},
    {FormKey::PageUp, Qt::Key_PageUp},
    {FormKey::PageDown, Qt::Key_PageDown},
};

constexpr int kControlCharacters = 26;

FormKey KeyOf(const QKeyEvent& event)
{
    // Keys of the numeric pad carry an extra flag, which would otherwise spoil the exact
    // comparison of modifiers below.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    for (const KeyName& name : kKeys) {
        if (event.key() == name.qtKey && modifiers == name.modifier)
            return name.key;
    }
    if (modifiers == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<FormKey>(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    // Shift needs no test, as the text already reflects it, but a character typed with Alt is not
    // taken as text.
    const bool character = text.size() == 1 && text[0].unicode() < 0x7F && !modifiers.testFlag(Qt::AltModifier);
    return character ? static_cast<FormKey>(text[0].unicode()) : FormKey::None;
}

QKeyEvent KeyPressOf(FormKey key)
{
    // Named keys are looked up first, so that one whose code lies within the control range is not
    // sent as a Ctrl letter.
    if (const auto name = std::ranges::find(kKeys, key, &KeyName::key); name != std::end(kKeys))
        return {QEvent::KeyPress, name->qtKey, name->modifier};
    const auto code = static_cast<int>(key);
    if (code <= kControlCharacters)
        return {QEvent::KeyPress, Qt::Key_A + code - 1, Qt::ControlModifier};
    // The key code is that of the capital and the text is the character itself: a lower case a
    // goes out as key 65 with its own text.
    return {QEvent::KeyPress, QChar(code).toUpper().unicode(), Qt::NoModifier, QChar(code)};
}

Qt::CursorShape QtShapeOf(CursorShape shape)
{
    switch (shape) {
    case CursorShape::SplitRows:
        return Qt::SplitVCursor;
    case CursorShape::SplitColumns:
        return Qt::SplitHCursor;
    case CursorShape::Move:
        return Qt::SizeAllCursor;
    case CursorShape::SizeVertical:
        return Qt::SizeVerCursor;
    case CursorShape::SizeHorizontal:
        return Qt::SizeHorCursor;
    case CursorShape::SizeFallingDiagonal:
        return Qt::SizeFDiagCursor;
    case CursorShape::SizeRisingDiagonal:
        return Qt::SizeBDiagCursor;
    case CursorShape::CopyFormat:
        return Qt::PointingHandCursor;
    case CursorShape::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

// Neither kind tells anything new about the mouse, so Take leaves the cursor alone for them and
// IsLMouseDown looks past them.
bool IsKeyOrQuit(const InputMessage& message)
{
    return message.type == InputType::KeyDown || message.type == InputType::Quit;
}

/// Takes an event out of the queue; the cursor, the button and a script's clock follow it.
InputMessage Take(const std::deque<InputMessage>::iterator& position)
{
    // Copied first, because erasing the element ends its life.
    const InputMessage message = *position;
    input.queue.erase(position);
    if (message.type == InputType::Idle) {
        // An idle step only moves the clock on by 10 ms; the cursor and the button stay as they
        // are.
        ManualClock::Advance(InputQueue::kIdleStepMs);
    } else if (!IsKeyOrQuit(message)) {
        input.mouseWindow = message.window;
        input.cursor = message.point;
        if (message.type == InputType::LeftDown || message.type == InputType::LeftUp)
            input.leftDown = message.type == InputType::LeftDown;
    }
    return message;
}

/// Lets Qt fill the queue and show what was drawn; waits a moment when nothing has happened.
void Pump()
{
    const ScopedValue polling(input.polling, true);
    // Nothing is connected to the timer. It is there to wake processEvents after about 10 ms, so
    // that the caller gets to test its condition again.
    QTimer limit;
    limit.start(InputQueue::kIdleStepMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void DispatchQueued()
{
    // The message is out of the queue before it is dispatched, so its handler can itself take or
    // drop further messages. The queue is tested anew each time for that reason.
    while (!input.polling && !input.queue.empty())
        DispatchMessageA(Take(input.queue.begin()));
}

bool IsBlocked(const FormWinTag& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return !window.IsOpen() || (modal && modal != &window.Dialog());
}

void ShowContextMenu(FormWinTag& window, FormObjTag& pane, POINT point)
{
    // The answer is the address of a MenuInfo carried as a number, with 0 for no menu. It goes
    // back to the pane once the menu has run.
    const long long menu = window.Form().Send(FormEvent::GetContextMenu, &pane);
    if (menu == 0)
        return;
    RunMenu(window, *FormValueAs<MenuInfo>(menu), window.Form().Widget().mapToGlobal(QPoint(point.x, point.y)));
    window.Form().Send(FormEvent::FreeContextMenu, &pane, menu);
}

} // namespace

namespace InputQueue {

void PostFromUser(const InputMessage& message)
{
    const auto isMove = [](const InputMessage& event) { return event.type == InputType::MouseMove; };
    if (input.scripted)
        return;
    // Moves in a row shrink to the latest: moves to 5, 6 and 7 leave only 7. A click in between
    // keeps the moves on either side of it apart, so their order with the click is preserved.
    if (isMove(message) && !input.queue.empty() && isMove(input.queue.back()))
        input.queue.pop_back();
    input.queue.push_back(message);
    // No dispatch is scheduled during polling, since the polling loop takes the message itself.
    if (!input.polling)
        QTimer::singleShot(0, DispatchQueued);
}

void PlayScript(HWND window, std::span<const InputMessage> steps)
{
    std::deque<InputMessage> script(steps.begin(), steps.end());
    for (InputMessage& step : script)
        step.window = window;
    // Puts the user's pending messages aside for as long as the script runs.
    const ScopedValue queue(input.queue, std::move(script));
    const ScopedValue scripted(input.scripted, true);
    DispatchQueued();
    // A script may end without releasing the button, and a button left down would keep later loops
    // waiting.
    input.leftDown = false;
}

bool FilterKey(QObject& receiver, const QKeyEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(&receiver);
    FormWinTag* window = FormWinTag::Containing(widget);
    // A key that its control does not want comes by again for each of the control's parents.
    if (!window || (widget != window->Dialog().focusWidget() && window->Dialog().focusWidget()))
        return false;
    if (!input.polling)
        return window->OfferKey(KeyOf(event));
    // During polling the key is reported as taken even if it has no FormKey; it is then just not
    // queued.
    if (KeyOf(event) != FormKey::None)
        PostFromUser({.type = InputType::KeyDown, .window = window, .point = input.cursor, .key = KeyOf(event)});
    return true;
}

void PressKey(HWND window, FormKey key)
{
    QWidget* focused = window->Dialog().focusWidget();
    QKeyEvent press = KeyPressOf(key);
    // sendEvent delivers the event before it returns, so the event can live on the stack. The
    // window must not be null here.
    QApplication::sendEvent(focused ? focused : &window->Dialog(), &press);
}

bool IsPolling()
{
    return input.polling;
}

void LoseMouse(HWND window)
{
    if (!window || window == input.capture)
        input.capture = nullptr;
    // With the button taken as released, a loop that tests IsLMouseDown ends at its next test.
    if (!window || window == input.mouseWindow)
        input.leftDown = false;
}

void Forget(HWND window)
{
    LoseMouse(window);
    // Messages left in the queue would go on pointing to the closed window.
    std::erase_if(input.queue, [window](const InputMessage& message) { return message.window == window; });
    if (input.mouseWindow == window) {
        input.mouseWindow = nullptr;
        input.shape = CursorShape::Arrow;
    }
}

} // namespace InputQueue

POINT GetCursorPos()
{
    return input.cursor;
}

// Each call moves a drag on by at most one message and tells the button's state after it. With a
// move and a release queued after the press, the first call takes the move and gives true, the
// second takes the release and gives false. Keys met on the way stay queued. Without a script it
// waits for one Pump at most, so it can give true with nothing changed; a script with no mouse
// step left counts as a release.
bool IsLMouseDown()
{
    const auto nextOfMouse = [] { return std::ranges::find_if_not(input.queue, IsKeyOrQuit); };
    if (!input.scripted && input.leftDown && nextOfMouse() == input.queue.end())
        Pump();
    if (const auto next = nextOfMouse(); next != input.queue.end() && input.leftDown)
        Take(next);
    else if (input.scripted)
        input.leftDown = false;
    return input.leftDown;
}

bool GetMessageA(InputMessage& message)
{
    // Waits only while the button is down; otherwise an empty queue leads straight to the release
    // made up below.
    while (!input.scripted && input.queue.empty() && input.leftDown)
        Pump();
    // A script that has run out, or a mouse that was lost, must not leave the caller waiting for the button.
    if (input.queue.empty())
        input.queue.push_back({.type = InputType::LeftUp, .window = input.mouseWindow, .point = input.cursor});
    message = Take(input.queue.begin());
    return message.type != InputType::Quit;
}

// Takes the message out of the queue, and looks only at what is there already, without letting Qt
// add to it.
bool PeekMessageA(InputMessage& message)
{
    if (input.queue.empty())
        return false;
    message = Take(input.queue.begin());
    return true;
}

void DispatchMessageA(const InputMessage& message)
{
    if (message.type == InputType::Quit)
        return FormWinTag::CloseAll();
    FormWinTag* window = message.window;
    // The window may have closed since the message was queued, so the pointer is looked up in the
    // list before IsBlocked uses it.
    if (!window || std::ranges::count(FormWinTag::OpenWindows(), window) == 0 || IsBlocked(*window))
        return;

    const FormWinTag::Busy busy(*window);
    FormObjTag* pane = window->Form().PaneAt(message.point);
    if (message.type == InputType::KeyDown) {
        InputQueue::PressKey(window, message.key);
    } else if (message.type == InputType::MouseMove && input.hook) {
        // The hook gets moves wherever they fall in the window, while clicks need a pane under
        // them.
        input.hook(window, message.point);
    } else if (message.type == InputType::LeftDown && pane) {
        // Lives on the stack and is passed by address, so the receiver can use it only during the
        // call to Send.
        const PaneClick click{message.point, message.shift, message.doubleClick};
        window->Form().Send(FormEvent::PaneClick, pane, ToFormValue(&click));
    } else if (message.type == InputType::RightDown && pane) {
        ShowContextMenu(*window, *pane, message.point);
    }
}

void PostQuitMessage()
{
    input.queue.push_back({.type = InputType::Quit});
    QTimer::singleShot(0, DispatchQueued);
}

void SetCapture(HWND window)
{
    input.capture = window;
}

HWND GetCapture()
{
    return input.capture;
}

void ReleaseCapture()
{
    input.capture = nullptr;
}

MouseMoveHook GetMouseMoveProc()
{
    return input.hook;
}

MouseMoveHook SetMouseMoveProc(MouseMoveHook hook)
{
    // Gives back the previous hook, so that the caller can put it in place again.
    return std::exchange(input.hook, hook);
}

void SetCursor(CursorShape shape)
{
    // The shape is remembered even when no window has had the mouse yet, so GetCursor still
    // reports it.
    input.shape = shape;
    if (input.mouseWindow)
        input.mouseWindow->Form().Widget().setCursor(QtShapeOf(shape));
}

CursorShape GetCursor()
{
    return input.shape;
}
