#pragma once

#include <cstdint>

/// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

/// A colour from its red, green and blue parts.
constexpr COLORREF MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}

/// The red part of a colour.
constexpr std::uint8_t RedOf(COLORREF color)
{
    return color & 0xFF;
}

/// The green part of a colour.
constexpr std::uint8_t GreenOf(COLORREF color)
{
    return (color >> 8) & 0xFF;
}

/// The blue part of a colour.
constexpr std::uint8_t BlueOf(COLORREF color)
{
    return (color >> 16) & 0xFF;
}

constexpr COLORREF kBlack = MakeColor(0, 0, 0);
constexpr COLORREF kWhite = MakeColor(255, 255, 255);

/// The host's colour record: three components from 0 to 0xFFFF.
struct GlueColorTag
{
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    bool operator==(const GlueColorTag&) const = default;
};

/// Widens a colour; 255 becomes 0xFFFF.
constexpr GlueColorTag GlueColorRefToColor(COLORREF color)
{
    constexpr auto widen = [](std::uint8_t component) { return static_cast<std::uint16_t>(component * 0x101); };
    return {widen(RedOf(color)), widen(GreenOf(color)), widen(BlueOf(color))};
}

/// Narrows a colour record.
constexpr COLORREF GlueColorToColorRef(GlueColorTag color)
{
    return MakeColor(color.red >> 8, color.green >> 8, color.blue >> 8);
}
