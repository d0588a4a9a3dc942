#pragma once

#include <cstdint>

/// How much the user's screen can show.
enum class DisplayMode { Small = 0, Medium = 1, Large = 2 };

/// What the application knows about the screen; lengths are in pixels.
struct SystemMetricsTag
{
    DisplayMode displayMode = DisplayMode::Large;
    int captionHeight = 24;
    int frameHeight = 4;
    int frameWidth = 4;
    /// The bits of colour that a pixel of the screen has; 4 or fewer show only a few shades of grey.
    std::uint8_t colorBits = 24;
};

/// The metrics. The display mode is the setting Mode in the section [Display] of data.ini: 0, 1, or else large. The
/// colour bits are the setting ColorBits of that section, or else those of the screen (24 without one).
SystemMetricsTag VTGetSystemMetrics();
