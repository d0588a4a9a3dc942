/*
 * Derives a lighter shade of the system's button face by raising red, green and blue separately by
 * one fixed step.
 */
#include "core/screen_colors.h"

#include "host/windows/palette.h"

#include <limits>

namespace {

constexpr std::uint16_t kFullChannel = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint16_t kLighter = 0x0F0F;

constexpr std::uint16_t Lighten(std::uint16_t channel)
{
    // The test comes before the sum because the result is narrowed to 16 bits: 0xF0F0 + 0x0F0F is
    // exactly 0xFFFF, while 0xF0F1 + 0x0F0F would wrap round to 0.
    return channel > kFullChannel - kLighter ? kFullChannel : static_cast<std::uint16_t>(channel + kLighter);
}

static_assert(Lighten(0xF0F0) == kFullChannel && Lighten(0xF0F1) == kFullChannel && Lighten(0) == kLighter);

} // namespace

GlueColorTag LightButtonFace()
{
    const GlueColorTag face = GlueColorRefToColor(GetSysColor(SystemColor::ButtonFace));
    return {Lighten(face.red), Lighten(face.green), Lighten(face.blue)};
}
