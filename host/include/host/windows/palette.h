// The colours that the windows are drawn in.
#pragma once

#include "host/base/color.h"

/// The application's named colours.
enum class ZoritColor {
    /// The ground of a transaction form's bars.
    Bar = -3,
    /// The text on such a bar.
    BarText = -4,
    White = 12,
    Black = 13,
    Grey = 19,
};

/// A colour of the palette.
constexpr GlueColorTag GetZoritColor(ZoritColor color)
{
    switch (color) {
    case ZoritColor::Bar:
        return GlueColorRefToColor(MakeColor(0xE3, 0xE8, 0xEF));
    case ZoritColor::BarText:
        return GlueColorRefToColor(MakeColor(0x33, 0x41, 0x55));
    case ZoritColor::White:
        return GlueColorRefToColor(kWhite);
    case ZoritColor::Black:
        break;
    case ZoritColor::Grey:
        return GlueColorRefToColor(MakeColor(0xC4, 0xC8, 0xD0));
    }
    return GlueColorRefToColor(kBlack);
}

/// The system's colours, by their numbers.
enum class SystemColor {
    /// The ground of every window and dialog.
    ButtonFace = 15,
};

/// A colour of the system, as the user's desktop has it now: the button face is the window colour of the
/// application's palette.
COLORREF GetSysColor(SystemColor color);
