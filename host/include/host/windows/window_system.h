#pragma once

#include <memory>

/// While one lives the program has windows: messages show as boxes, and progress as a bar. The last one to go
/// closes the windows that are still open.
class WindowSystem
{
public:
    WindowSystem();
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    /// Whether one lives.
    static bool IsRunning();

private:
    struct State;
    std::unique_ptr<State> m_State;
};
