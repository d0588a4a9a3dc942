#pragma once

#include <string_view>

/// Whether payment receipts are printed with templates; they are unless a remote switch says otherwise. A switch that
/// cannot be read is logged and counts as on.
bool IsPaymentReceiptFeatureEnabled();

/// Whether receipts may not download templates: likewise unless a remote switch says otherwise.
bool IsPaymentReceiptDownloadDisabled();

/// The event id under which the use of templates is tracked.
constexpr short kReceiptTemplateEvent = 8;

/// Reports something that was done with a template of any kind, while that feature is on.
void TrackPaymentReceiptStyleData(std::string_view text, short eventId = kReceiptTemplateEvent);
