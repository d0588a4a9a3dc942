#pragma once

#include "host/base/log.h"

#include <chrono>

/// Times a stage of a run for the operations log.
class Stopwatch
{
public:
    /// Since it was made.
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - m_Start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Start = Clock::now();
};
