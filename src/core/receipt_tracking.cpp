#include "core/receipt_tracking.h"

#include "core/usage_events.h"
#include "host/base/settings.h"

bool IsPaymentReceiptFeatureEnabled()
{
    return KillSwitchHelper::Find("PaymentRcptCustomize", "FeatureEnabled").value_or(true);
}

void TrackPaymentReceiptStyleData(std::string_view text, short eventId)
{
    if (IsPaymentReceiptFeatureEnabled())
        SendUsageText(UsageEvent::kTemplates,
                      Util::Substitute("EventSource=PaymentReceiptTemplatesTracking::%s,EventId=%s type = %d",
                                       {text, text, std::to_string(eventId)}));
}
