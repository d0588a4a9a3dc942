// The one queue of mouse and keyboard input, fed by the window system or by a script. Points are in the pixels of the
// window under the mouse. The cursor and the button are as the last event taken from the queue left them.
#pragma once

#include "host/base/clock.h"
#include "host/base/handles.h"
#include "host/windows/form_events.h"

/// The kinds of input that the queue delivers.
enum class InputType {
    Idle = 0, ///< Time passes with the mouse still; under a script, GetTickCount advances.
    Quit = 18,
    KeyDown = 256,
    MouseMove = 512,
    LeftDown = 513,
    LeftUp = 514,
    RightDown = 516,
};

/// One input from the user: what it is, the window it goes to, and where.
struct InputMessage
{
    InputType type = InputType::Idle;
    HWND window = nullptr;
    POINT point{};
    FormKey key = FormKey::None;
    bool shift = false;
    bool doubleClick = false;
};

/// Where the mouse is. Takes nothing from the queue.
POINT GetCursorPos();
/// Takes at most one mouse event from the queue, waiting a moment if there is none, and says whether the left button
/// is down after it. No window hears of the event.
bool IsLMouseDown();
/// Waits for the next event and takes it from the queue. False for InputType::Quit.
bool GetMessageA(InputMessage& message);
/// Takes the next event from the queue without waiting; false when there is none.
bool PeekMessageA(InputMessage& message);
/// Hands an event to its window.
void DispatchMessageA(const InputMessage& message);
/// Queues InputType::Quit, which ends every loop that waits for input.
void PostQuitMessage();

/// Gives a window the mouse until ReleaseCapture, or until it is deactivated or a modal window opens.
void SetCapture(HWND window);
/// The window that has the mouse, or null.
HWND GetCapture();
/// Takes the mouse away from the window that has it.
void ReleaseCapture();

/// Called whenever the mouse moves over a form.
using MouseMoveHook = void (*)(HWND window, POINT point);
/// The hook; null at first.
MouseMoveHook GetMouseMoveProc();
/// Installs a hook, or none, and answers the one it replaces.
MouseMoveHook SetMouseMoveProc(MouseMoveHook hook);

/// The shapes that the mouse cursor takes; the numbers are those of the application's cursor resources.
enum class CursorShape {
    Arrow = 0,
    SplitColumns = 1102,
    SplitRows = 1103,
    Move = 1108,
    SizeVertical = 1109,
    SizeHorizontal = 1110,
    SizeFallingDiagonal = 1111,
    SizeRisingDiagonal = 1112,
    CopyFormat = 1117,
};

/// Sets the cursor over the form that the mouse was last in.
void SetCursor(CursorShape shape);
/// The cursor last set.
CursorShape GetCursor();
