// The toolkit's side of the input queue.
#pragma once

#include "host/windows/input.h"

#include <span>

class QKeyEvent;
class QObject;

namespace InputQueue {

/// How much time an idle step of a script stands for.
constexpr int kIdleStepMs = 10;

/// Queues what the user did; it is dispatched once Qt has finished with its own event.
void PostFromUser(const InputMessage& message);
/// Dispatches the steps of a script to a window, in the place of the user's input.
void PlayScript(HWND window, std::span<const InputMessage> steps);
/// Sees every key before its receiver does; true when the key was taken.
bool FilterKey(QObject& receiver, const QKeyEvent& event);
/// Presses a key in the focused control of a window.
void PressKey(HWND window, FormKey key);

/// Whether a loop that follows the mouse is waiting for input.
bool IsPolling();
/// Ends the capture of that window, or of any for null, and takes the button as released.
void LoseMouse(HWND window);
/// Drops all that refers to a window that has closed.
void Forget(HWND window);

} // namespace InputQueue
