#pragma once

#include "host/graphics/image.h"

#include <string_view>

// LoadBitmapA draws a stamp from its resource:
//
//     [stamp 1050]
//     color 0x1B7F3B            # red, green, blue
//     words "PAID"              # one or two lines
//     dated                     # optional: leaves room for a date under the words

/// Whether overdue invoices can be stamped: true unless the remote switch [PastDueStamp] Enabled is off.
bool IsPastDueStampFeatureEnabled();

/// The paid stamp that has room for a date, with the date written into it; null without a stamp or a date.
HBITMAP TxnUtilWriteDateInPAIDBitmap(const HBITMAP& stamp, std::string_view date);
