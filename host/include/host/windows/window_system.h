#pragma once

/// While one lives the program has windows: messages show as boxes, and progress as a bar.
class WindowSystem
{
public:
    WindowSystem();
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    /// Whether one lives.
    static bool IsRunning();
};
