#pragma once

/// How much the user's screen can show.
enum class DisplayMode { Small = 0, Medium = 1, Large = 2 };

/// What the application knows about the screen; lengths are in pixels.
struct SystemMetricsTag
{
    DisplayMode displayMode = DisplayMode::Large;
    int captionHeight = 24;
    int frameHeight = 4;
    int frameWidth = 4;
};

/// The metrics. The display mode is the setting Mode in the section [Display] of data.ini: 0, 1, or else large.
SystemMetricsTag VTGetSystemMetrics();
