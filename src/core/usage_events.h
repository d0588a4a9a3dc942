#pragma once

#include "host/base/usage_tracking.h"

#include <cstdint>
#include <string_view>

/// The numbers under which the host files usage events.
namespace UsageEvent {
constexpr std::uint32_t kBarcode = 163;
constexpr std::uint32_t kPdfRepair = 216;
constexpr std::uint32_t kPastDueStamp = 230;
constexpr std::uint32_t kTemplates = 242;
} // namespace UsageEvent

/// The host's usage tracker, or null.
UsageTracker* GetUsageTracker();

/// Sends the text as it stands, when there is a tracker.
void SendUsageText(std::uint32_t eventNumber, std::string_view text);

/// Sends the values that are not empty as key=value pairs, followed by the identifier of this run.
void SendUsageEvent(std::uint32_t eventNumber, std::string_view event, std::string_view userAction,
                    std::string_view accessPoint, std::string_view params);
