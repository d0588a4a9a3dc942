#pragma once

#include "host/base/factory.h"

#include <cstdint>

/// Receives usage events.
class UsageTracker
{
public:
    virtual ~UsageTracker() = default;

    /// Tells of one event by its number, with a text; `reserved` is 0, and an event with any other value is refused.
    virtual void Send(std::uint32_t eventNumber, const char* text, int reserved) = 0;
};

/// The usage-tracking service.
class Tracking_FunctionsInterface : public Util::Service
{
public:
    static constexpr std::string_view kName = "Tracking_FunctionsInterface";
    static constexpr std::string_view kFactoryKey = "Tracking_Functions::CTOR()::80be2cd9-2de3-42ad-ac54-cc6b9970df17";

    /// The tracker, or null when usage is not tracked.
    virtual UsageTracker* GetUsageTracker() = 0;
};

/// Registers this host's service, which sends nothing out and logs each event as "Usage <number>: <text>". It tracks
/// usage unless TrackUsage in the section [Misc] of data.ini is off.
void RegisterUsageTracking();
