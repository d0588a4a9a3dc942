// How the windows look: their colours, fonts and style.
#pragma once

#include <QColor>

class QPainter;
class QRectF;

namespace Look {

constexpr QColor kAccent(0x25, 0x63, 0xB0);
constexpr QColor kText(0x1F, 0x29, 0x37);
constexpr QColor kMutedText(0x5B, 0x65, 0x75);
constexpr QColor kDisabledText(0x9A, 0xA1, 0xAC);
constexpr QColor kRule(0xCB, 0xD0, 0xD8);
/// What lies around a page that is previewed.
constexpr QColor kDesk(0xDD, 0xE1, 0xE7);
/// The ground of every window, the system's button face.
constexpr QColor kWindow(0xF0, 0xF0, 0xF0);
/// The ground of a tab page.
constexpr QColor kPage(0xFA, 0xFA, 0xFB);

constexpr int kFontPixels = 13;
constexpr int kCaptionPixels = 11;
constexpr int kLargePixels = 20;

/// Gives the application its style, font and colours.
void Apply();
/// Draws a check mark that fits a square.
void DrawCheckMark(QPainter& painter, const QRectF& box, const QColor& color);

} // namespace Look
