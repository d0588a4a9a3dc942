/*
 * Gives the tick count and today's date, from the system or from the innermost ManualClock. Each
 * clock remembers the one that it replaced and puts it back, so clocks must be destroyed in
 * reverse order.
 */
#include "host/base/clock.h"

#include <QDate>

#include <algorithm>
#include <chrono>

namespace {

ManualClock* manualClock = nullptr;
// Outlives the clocks, so the count does not fall back when one that was advanced goes away.
std::uint32_t skippedTicks = 0;

std::uint32_t RunningTicks()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

std::uint32_t GetTickCount()
{
    // At least 1, even when the sum wraps to 0.
    return std::max((manualClock ? manualClock->m_StoppedAt : RunningTicks()) + skippedTicks, 1U);
}

DateType32 Today()
{
    if (manualClock)
        return manualClock->m_Today;
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

ManualClock::ManualClock(DateType32 today)
    : m_Today(today), m_StoppedAt(manualClock ? manualClock->m_StoppedAt : RunningTicks()), m_Outer(manualClock)
{
    manualClock = this;
}

ManualClock::~ManualClock()
{
    manualClock = m_Outer;
}

void ManualClock::Advance(std::uint32_t milliseconds)
{
    skippedTicks += milliseconds;
}
