#pragma once

#include "host/base/tagged_buffer.h"

#include <algorithm>

/// Reads a length in page units. Whatever a damaged record holds, it stays far beyond any paper yet small enough for
/// sums and unit conversions not to overflow.
inline std::int32_t ReadStoredLength(SerializedRecordBuffer& body)
{
    constexpr std::int32_t kLimit = 1 << 24;
    std::int32_t length = 0;
    body >> length;
    return std::clamp(length, -kLimit, kLimit);
}
