/*
 * Sends usage events through the host's tracker, which is asked for again at each send through one
 * shared proxy. SendUsageEvent joins its values into one text and passes it to SendUsageText,
 * which drops it silently when there is no tracker.
 */
#include "core/usage_events.h"

#include "core/service_proxy.h"
#include "host/base/text.h"

using Tracking_Functions = ServiceProxy<Tracking_FunctionsInterface>;

UsageTracker* GetUsageTracker()
{
    static Tracking_Functions tracking;
    return tracking->GetUsageTracker();
}

void SendUsageText(std::uint32_t eventNumber, std::string_view text)
{
    constexpr int kReserved = 0;
    if (UsageTracker* tracker = GetUsageTracker())
        tracker->Send(eventNumber, Util::TString(text).c_str(), kReserved);
}

void SendUsageEvent(std::uint32_t eventNumber, std::string_view event, std::string_view userAction,
                    std::string_view accessPoint, std::string_view params)
{
    static const Util::TString runIdentifier = Util::CreateUuid();

    Util::TString text;
    const auto add = [&text](std::string_view key, std::string_view value) {
        if (!value.empty())
            text.append(key).append(value).append(",");
    };
    add("Event=", event);
    add("UserAction=", userAction);
    add("AccessPoint=", accessPoint);
    add("PARAMS=", params);
    // Each pair brings its own comma, so an event "Open" with the other values empty gives
    // "Event=Open,SessionID=" and the identifier.
    SendUsageText(eventNumber, text + "SessionID=" + runIdentifier);
}
