#pragma once

#include <memory>

/// The running application: its services are registered and the library is started while this lives. A process has one.
class Runtime
{
public:
    /// Whether the program shows windows.
    enum class Display {
        /// No window is shown; messages go to standard error and questions take their safe answer.
        None,
        /// Windows and messages are shown to the user. Throws std::runtime_error when there is no display.
        Desktop,
        /// Windows are real but drawn nowhere.
        Offscreen
    };

    explicit Runtime(Display display);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

private:
    struct State;
    std::unique_ptr<State> m_State;
};
