#pragma once

#include <cstdint>

/// The place of a font in a template's font table. It does not change while the font lives.
using FontIndex = std::uint32_t;

/// No font of its own: the entry prints with the printer font of its font code.
inline constexpr FontIndex FONTMGR_NIL = 0xFFFFFFFF;
/// The first place of the font table.
inline constexpr FontIndex kFirstFont = 0;
