// The desktop's colours, as a test chooses them.
#pragma once

#include "host/base/color.h"

#include <memory>

class QPalette;

/// While it lives the application's palette has another button face, as when the user changes the desktop's colours.
/// Make it after the scripted user, whose windows give the application its own palette.
class ButtonFaceColor
{
public:
    explicit ButtonFaceColor(COLORREF face);
    ~ButtonFaceColor();
    ButtonFaceColor(const ButtonFaceColor&) = delete;
    ButtonFaceColor& operator=(const ButtonFaceColor&) = delete;

private:
    std::unique_ptr<QPalette> m_Before;
};
