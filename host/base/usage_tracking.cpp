/*
 * Hands out a usage tracker that writes each event to the log. Registration puts a factory for it
 * under the interface's key, and whether a caller gets the tracker or null is decided anew at each
 * request, first by an installed script and then by data.ini.
 */
#include "host/base/usage_tracking.h"

#include "base/usage_script.h"
#include "host/base/log.h"
#include "host/base/settings.h"

#include <utility>

namespace {

TrackerScript& TheTrackerScript()
{
    static TrackerScript script;
    return script;
}

/// Whoever would rather not be tracked turns it off in data.ini.
bool IsTrackingWanted()
{
    // A scripted false is an answer too: the test is whether the optional holds a value, not what
    // the value is.
    if (const std::optional<bool> scripted = TheTrackerScript() ? TheTrackerScript()() : std::nullopt)
        return *scripted;
    return !IsSettingOff(IniFile::Data, "Misc", "TrackUsage");
}

class LoggingTracker final : public Tracking_FunctionsInterface, public UsageTracker
{
public:
    // The pointer is to this very object, so it is good only while the object lives.
    UsageTracker* GetUsageTracker() override { return IsTrackingWanted() ? this : nullptr; }

    void Send(std::uint32_t eventNumber, const char* text, int reserved) override
    {
        if (reserved != 0)
            Log(LogLevel::Warning, Util::Format("Usage %u refused: its reserved value is %d.", eventNumber, reserved));
        else
            Log(LogLevel::Note, Util::Format("Usage %u: ", eventNumber).append(text));
    }
};

} // namespace

TrackerScript SetTrackerScript(TrackerScript script)
{
    return std::exchange(TheTrackerScript(), std::move(script));
}

void RegisterUsageTracking()
{
    Util::FactoryRegistrar::Register(Tracking_FunctionsInterface::kFactoryKey,
                                     [] { return std::make_unique<LoggingTracker>(); });
}
