#pragma once

#include "host/base/date.h"

#include <cstdint>

/// Milliseconds since an arbitrary start; never 0.
std::uint32_t GetTickCount();

/// Today's date.
DateType32 Today();

/// Holds the clock still while it lives; time then passes only through Advance.
class ManualClock
{
public:
    explicit ManualClock(DateType32 today = Today());
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    /// Makes this day today.
    void SetToday(DateType32 today) { m_Today = today; }

    /// Lets time pass at once, on a manual clock as on the running one.
    static void Advance(std::uint32_t milliseconds);

private:
    friend std::uint32_t GetTickCount();
    friend DateType32 Today();

    DateType32 m_Today;
    std::uint32_t m_StoppedAt;
    ManualClock* m_Outer;
};
