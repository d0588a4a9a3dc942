#pragma once

#include "host/printing/print_resource.h"

#include <array>

/// A record's x, y, width and height.
using RecordPlace = std::array<int, 4>;

inline RecordPlace PlaceOf(const PrintGenericResType& record)
{
    return {record.x, record.y, record.width, record.height};
}

inline PrintGenericResType RecordAt(const RecordPlace& place)
{
    const auto word = [&](std::size_t index) { return static_cast<std::int16_t>(place[index]); };
    return {.x = word(0), .y = word(1), .width = word(2), .height = word(3)};
}

/// The two records of a field, before it has placed them.
inline PrintResourcePair PairAt(const RecordPlace& data, const RecordPlace& label = {})
{
    return {.label = RecordAt(label), .data = RecordAt(data)};
}
