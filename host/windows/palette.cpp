/*
 * Answers requests for system colours from the application's Qt palette.
 */
#include "host/windows/palette.h"

#include <QGuiApplication>
#include <QPalette>

COLORREF GetSysColor(SystemColor color)
{
    const QPalette palette = QGuiApplication::palette();
    // A QColor that is never set reads as 0, 0, 0, which gives black.
    QColor shade;
    switch (color) {
    case SystemColor::ButtonFace:
        shade = palette.color(QPalette::Active, QPalette::Window);
        break;
    }
    return MakeColor(static_cast<std::uint8_t>(shade.red()), static_cast<std::uint8_t>(shade.green()),
                     static_cast<std::uint8_t>(shade.blue()));
}
