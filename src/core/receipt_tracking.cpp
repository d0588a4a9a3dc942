/*
 * Answers whether payment receipts use templates and whether their download is disabled, and
 * reports what is done with templates. Both questions go through one helper that always yields a
 * plain bool, and the report asks the first of them before it builds its text, so nothing is sent
 * while the feature is off.
 */
#include "core/receipt_tracking.h"

#include "core/usage_events.h"
#include "host/base/log.h"
#include "host/base/settings.h"

namespace {

/// A switch of the receipt's templates, which stays on when it cannot be read.
bool IsReceiptSwitchOn(std::string_view key, std::string_view operation)
{
    // value_or covers a switch that has no value, the handler one whose reading throws; only the
    // second is logged.
    try {
        return KillSwitchHelper::Read("PaymentRcptCustomize", key).value_or(true);
    } catch (const std::exception&) {
        Log(LogLevel::Failure, Util::Substitute("PayRcptCustomize::%s - Unable to read KSV or ini flag", {operation}));
        return true;
    }
}

} // namespace

bool IsPaymentReceiptFeatureEnabled()
{
    return IsReceiptSwitchOn("FeatureEnabled", "IsFeatureEnabled");
}

bool IsPaymentReceiptDownloadDisabled()
{
    return IsReceiptSwitchOn("FeatureEnabledForRx", "IsDownloadTemplatesDisabled");
}

void TrackPaymentReceiptStyleData(std::string_view text, short eventId)
{
    if (IsPaymentReceiptFeatureEnabled())
        SendUsageText(UsageEvent::kTemplates,
                      Util::Substitute("EventSource=PaymentReceiptTemplatesTracking::%s,EventId=%s type = %d",
                                       {text, text, std::to_string(eventId)}));
}
