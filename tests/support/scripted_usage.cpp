/*
 * Hooks the question for the tracker, counting each one, and restores the previous hook at the
 * end; also picks the usage events out of a recorded log.
 */
#include "support/scripted_usage.h"

ScriptedUsageTracking::ScriptedUsageTracking()
    : m_Before(SetTrackerScript([this]() -> std::optional<bool> {
          ++m_Questions;
          return m_None ? std::optional(false) : std::nullopt;
      }))
{}

ScriptedUsageTracking::~ScriptedUsageTracking()
{
    SetTrackerScript(m_Before);
}

std::vector<std::string> UsageEvents(const LogRecorder& log)
{
    // A line without "SessionID=" is kept whole, since find then gives npos.
    std::vector<std::string> events;
    for (const std::string& line : log.lines)
        if (line.starts_with("Usage "))
            events.push_back(line.substr(0, line.find("SessionID=")));
    return events;
}
