#pragma once

#include "host/windows/input.h"

/// Gives a window the mouse for the length of a drag.
class MouseCapture
{
public:
    explicit MouseCapture(HWND window) : m_Window(window) { SetCapture(window); }
    MouseCapture(const MouseCapture&) = delete;
    MouseCapture& operator=(const MouseCapture&) = delete;
    ~MouseCapture() { ReleaseCapture(); }

    /// False once something else has taken the mouse away.
    bool IsHeld() const { return GetCapture() == m_Window; }
    /// Waits for the mouse's next step; false when the drag is over.
    bool Continues() const { return IsHeld() && IsLMouseDown(); }

private:
    HWND m_Window;
};
