#pragma once

#include <cstdint>

// The tags of the parts of a template record, in the order in which they are stored.
inline constexpr std::int16_t STYLESTORAGE_FORMFIELDS = 1;
inline constexpr std::int16_t STYLESTORAGE_FONTS = 2;
inline constexpr std::int16_t STYLESTORAGE_PAGEINFO = 3;
inline constexpr std::int16_t STYLESTORAGE_STYLEINFO = 0;

/// The host's message for a part that this release cannot read.
inline constexpr int kUnreadableRecordMessage = 291;
