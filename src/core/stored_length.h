#pragma once

#include "host/base/tagged_buffer.h"

#include <algorithm>

/// Far beyond any paper, yet small enough for sums and unit conversions not to overflow.
constexpr std::int32_t kMaxStoredLength = 1 << 24;

/// Reads a length in page units, which is within bounds whatever a damaged record holds.
inline std::int32_t ReadStoredLength(SerializedRecordBuffer& body)
{
    std::int32_t length = 0;
    body >> length;
    return std::clamp(length, -kMaxStoredLength, kMaxStoredLength);
}
