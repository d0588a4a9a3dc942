#pragma once

#include "base/usage_script.h"
#include "support/recorders.h"

#include <string>
#include <vector>

/// Chooses whether the usage-tracking service answers with its tracker while this lives, and counts the questions.
class ScriptedUsageTracking
{
public:
    ScriptedUsageTracking();
    ScriptedUsageTracking(const ScriptedUsageTracking&) = delete;
    ScriptedUsageTracking& operator=(const ScriptedUsageTracking&) = delete;
    ~ScriptedUsageTracking();

    /// From now on the service has no tracker, or has one unless data.ini says otherwise.
    void AnswerNoTracker(bool none = true) { m_None = none; }
    /// How often the service was asked for its tracker.
    int Questions() const { return m_Questions; }

private:
    bool m_None = false;
    int m_Questions = 0;
    TrackerScript m_Before;
};

/// The usage events among the log's lines, each without the identifier of the run.
std::vector<std::string> UsageEvents(const LogRecorder& log);
