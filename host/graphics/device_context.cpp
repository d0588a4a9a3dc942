/*
 * Draws fills, patterns, lines, frames, text and scrolled areas straight into the pixels of a
 * surface's image. Callers give coordinates relative to the viewport origin, while the clip region
 * and the image use surface pixels. Most shapes pass through ForEachPart, which moves a rectangle
 * by the origin, cuts it to the surface and the clip, and reports what was painted to the surface.
 * Pens and patterns take their phase from the caller's coordinates, so a partial repaint matches
 * what is already there.
 */
#include "host/graphics/device_context.h"

#include "graphics/surface.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr QRgb kColorBits = 0x00FFFFFF;

QRgb ToPixel(COLORREF color)
{
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

QRgb Mix(QRgb pixel, QRgb color, MixMode mix)
{
    switch (mix) {
    case MixMode::Copy:
        return color;
    case MixMode::And:
        return pixel & color;
    case MixMode::Xor:
        // Both colours have full alpha, and Xor would turn that into zero; masking the colour
        // leaves the pixel's alpha alone.
        return pixel ^ (color & kColorBits);
    case MixMode::Invert:
        return pixel ^ kColorBits;
    }
    return pixel;
}

/// Whether the pen is down at this place. The phase depends on the place alone, so that a line which is drawn in
/// pieces, scrolled or drawn again has its dots in the same spots.
bool IsPenDown(const Pen& pen, int place)
{
    if (pen.style == PenStyle::Solid)
        return true;
    // A dash is one or three pen widths long and the gap is one. With a dashed pen of width 2,
    // places 0 to 5 are drawn and 6 and 7 are not. Adding the period before the second remainder
    // keeps the pattern going at negative places: -1 counts as 7.
    const int dash = (pen.style == PenStyle::Dotted ? 1 : 3) * pen.width;
    const int period = dash + pen.width;
    return (place % period + period) % period < dash;
}

QRgb* Row(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

/// Calls paint(part) for each part of the rectangle that the context may draw on, in the surface's pixels.
template <typename Paint>
void ForEachPart(const DeviceContext& context, const RECT& rect, Paint paint)
{
    Surface& surface = context.GetSurface();
    const POINT origin = context.GetViewportOrg();
    const RECT area = IntersectRect(rect.Moved(origin.x, origin.y), surface.Bounds());
    for (const RECT& clip : context.GetClipRgn().Rects()) {
        if (const RECT part = IntersectRect(area, clip); !part.IsEmpty()) {
            paint(part);
            surface.Touch(part);
        }
    }
}

/// Calls paint(pixel, x, y) once for each pixel of the rectangle that the context may draw on.
template <typename Paint>
void ForEachPixel(const DeviceContext& context, const RECT& rect, Paint paint)
{
    const POINT origin = context.GetViewportOrg();
    ForEachPart(context, rect, [&](const RECT& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            QRgb* row = Row(context.GetSurface().Image(), y);
            // The position is turned back into the caller's coordinates, in which pens and
            // patterns are anchored.
            for (int x = part.left; x < part.right; ++x)
                paint(row[x], x - origin.x, y - origin.y);
        }
    });
}

/// Strokes a band that lies across (or else down) the surface.
void Stroke(const DeviceContext& context, const RECT& band, bool across, const Pen& pen)
{
    const QRgb color = ToPixel(pen.color);
    ForEachPixel(context, band, [&](QRgb& pixel, int x, int y) {
        if (IsPenDown(pen, across ? x : y))
            pixel = Mix(pixel, color, pen.mix);
    });
}

// Measures from the pixel's centre to the nearest corner circle; along the straight sides dx or dy
// is 0. In a 10 by 10 rectangle with radius 4, pixel (0, 0) gives 3.5 both ways, and 24.5 exceeds
// 16, so it is outside. Pixel (1, 1) gives 12.5 and is inside.
bool InRoundRect(const RECT& rect, double radius, int x, int y)
{
    if (!rect.Contains({x, y}))
        return false;
    const double dx = std::max({rect.left + radius - (x + 0.5), x + 0.5 - (rect.right - radius), 0.0});
    const double dy = std::max({rect.top + radius - (y + 0.5), y + 0.5 - (rect.bottom - radius), 0.0});
    return dx * dx + dy * dy <= radius * radius;
}

/// The font whose lines are this many pixels high.
QFont FontOfLineHeight(std::string_view face, int height)
{
    QFont font(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    // Line height usually exceeds the pixel size, so the search goes down from the height to the
    // largest size that fits.
    for (int size = height; size > 0; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= height)
            break;
    }
    return font;
}

} // namespace

// The clip starts as the whole surface and is then only intersected, so it cannot reach beyond the
// image.
DeviceContext::DeviceContext(Surface& surface) : m_Surface(&surface), m_Clip(surface.Bounds()) {}

bool DeviceContext::IntersectClipRgn(const Region& region)
{
    m_Clip &= region;
    return !m_Clip.IsEmpty();
}

bool DeviceContext::IntersectClipRect(const RECT& rect)
{
    // Rectangles come in the caller's coordinates, regions already in surface pixels, so only the
    // former are moved.
    return IntersectClipRgn(rect.Moved(m_Origin.x, m_Origin.y));
}

COLORREF DeviceContext::GetPixel(POINT point) const
{
    const POINT place{point.x + m_Origin.x, point.y + m_Origin.y};
    if (!m_Surface->Bounds().Contains(place))
        return kBlack;
    const QRgb pixel = m_Surface->Image().pixel(place.x, place.y);
    return MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void DeviceContext::FillRect(const RECT& rect, COLORREF color, MixMode mix)
{
    const QRgb fill = ToPixel(color);
    if (mix != MixMode::Copy)
        return ForEachPixel(*this, rect, [=](QRgb& pixel, int, int) { pixel = Mix(pixel, fill, mix); });

    // Copying a row is several times faster than filling one.
    ForEachPart(*this, rect, [&](const RECT& part) {
        QRgb* first = Row(m_Surface->Image(), part.top) + part.left;
        std::fill_n(first, part.Width(), fill);
        for (int y = part.top + 1; y < part.bottom; ++y)
            std::copy_n(first, part.Width(), Row(m_Surface->Image(), y) + part.left);
    });
}

void DeviceContext::FillPattern(const RECT& rect, const Pattern& pattern, COLORREF set, COLORREF clear)
{
    ForEachPixel(*this, rect, [&](QRgb& pixel, int x, int y) {
        // A pattern has eight rows of eight pixels, with the leftmost in the high bit: x = 2 tests
        // 0x20. Masking with 7 also wraps negative coordinates, so -1 becomes 7.
        const bool isSet = (pattern[y & 7] & (0x80 >> (x & 7))) != 0;
        pixel = ToPixel(isSet ? set : clear);
    });
}

void DeviceContext::FillDots(const RECT& rect, int step, COLORREF color)
{
    // A step of zero would divide by zero below and never advance the loops.
    if (step < 1)
        return;
    const QRgb dot = ToPixel(color);
    const RECT lattice = rect.Moved(m_Origin.x, m_Origin.y);
    const RECT area = IntersectRect(lattice, m_Surface->Bounds());
    // Gives the first dot at or after from, counted from the rectangle's own edge so that clipping
    // does not shift the dots. With start 3, step 8 and from 12 it is 3 + 16 = 19.
    const auto firstFrom = [step](int start, int from) { return start + (from - start + step - 1) / step * step; };
    for (const RECT& clip : m_Clip.Rects()) {
        const RECT part = IntersectRect(area, clip);
        if (part.IsEmpty())
            continue;
        for (int y = firstFrom(lattice.top, part.top); y < part.bottom; y += step) {
            QRgb* row = Row(m_Surface->Image(), y);
            for (int x = firstFrom(lattice.left, part.left); x < part.right; x += step)
                row[x] = dot;
        }
        m_Surface->Touch(part);
    }
}

void DeviceContext::HLine(int left, int right, int y, const Pen& pen)
{
    // The band is centred on y: a pen of width 3 at y = 10 covers rows 9 to 11, and one of width 2
    // covers rows 9 and 10.
    const int top = y - pen.width / 2;
    Stroke(*this, {left, top, right, top + pen.width}, true, pen);
}

void DeviceContext::VLine(int x, int top, int bottom, const Pen& pen)
{
    const int left = x - pen.width / 2;
    Stroke(*this, {left, top, left + pen.width, bottom}, false, pen);
}

void DeviceContext::FrameRect(const RECT& rect, const Pen& pen)
{
    const RECT outer = rect.Normalized();
    // In a thin rectangle opposite sides would meet; no pixel may be drawn twice.
    const int left = std::min(outer.left + pen.width, outer.right);
    const int top = std::min(outer.top + pen.width, outer.bottom);
    // Taking left as the lower limit keeps the sides apart: 3 pixels wide with a pen of 2, the
    // left side takes two columns and the right side the one that remains.
    const int right = std::max(outer.right - pen.width, left);
    const int bottom = std::max(outer.bottom - pen.width, top);
    Stroke(*this, {outer.left, outer.top, outer.right, top}, true, pen);
    Stroke(*this, {outer.left, bottom, outer.right, outer.bottom}, true, pen);
    Stroke(*this, {outer.left, top, left, bottom}, false, pen);
    Stroke(*this, {right, top, outer.right, bottom}, false, pen);
}

void DeviceContext::RoundRect(const RECT& rect, int cornerDiameter, const Pen& pen, COLORREF fill)
{
    const RECT outer = rect.Normalized();
    const RECT inner = outer.Inflated(-pen.width, -pen.width);
    // The corners cannot be rounder than half the shorter side.
    const double radius = std::min({cornerDiameter, outer.Width(), outer.Height()}) / 2.0;
    const double innerRadius = std::max(radius - pen.width, 0.0);
    const auto paint = [&](QRgb& pixel, int x, int y) {
        if (!InRoundRect(outer, radius, x, y))
            return;
        // Dashes run along the nearest edge: by x near the top or bottom, by y near the left or
        // right.
        const bool across =
            std::min(y - outer.top, outer.bottom - 1 - y) < std::min(x - outer.left, outer.right - 1 - x);
        const bool stroked = !InRoundRect(inner, innerRadius, x, y) && IsPenDown(pen, across ? x : y);
        pixel = Mix(pixel, ToPixel(stroked ? pen.color : fill), pen.mix);
    };

    // Only the rim needs a look at each pixel. A corner cuts in by less than a third of its radius.
    const int rim = static_cast<int>(std::ceil(innerRadius / 3));
    const RECT core = inner.Inflated(-rim, -rim);
    FillRect(core, fill, pen.mix);
    // The core is cut out so that no pixel is mixed twice; with Xor a second pass would undo the
    // first.
    const Region rest = Region(outer) - core;
    for (const RECT& band : rest.Rects())
        ForEachPixel(*this, band, paint);
}

void DeviceContext::TextOut(POINT point, std::string_view text, const TextStyle& style)
{
    if (m_Clip.IsEmpty())
        return;
    SurfacePainter painter(*this);
    painter.setFont(FontOfLineHeight(style.face, style.height));
    // Moving before turning makes the text rotate about the given point; upward text then runs up
    // from there, with its lines' height extending to the right.
    painter.translate(point.x, point.y);
    if (style.upward)
        painter.rotate(-90);
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box(0, 0, metrics.horizontalAdvance(line), metrics.height());
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, ToQColor(style.background));
    painter.setPen(ToQColor(style.color));
    painter.drawText(0, metrics.ascent(), line);
}

void DeviceContext::Scroll(const RECT& rect, int dx, int dy)
{
    const RECT area = IntersectRect(rect.Moved(m_Origin.x, m_Origin.y), m_Surface->Bounds());
    if (area.IsEmpty() || (dx == 0 && dy == 0))
        return;
    // These are the pixels whose source also lies in the area; the rest of the area has nothing to
    // be copied from.
    const RECT target = IntersectRect(area.Moved(dx, dy), area);
    QImage& image = m_Surface->Image();
    for (int i = 0; i < target.Height(); ++i) {
        // When moving down, the rows are copied from the bottom up, so that no row is overwritten
        // before it has been read. Within a row memmove copes with the overlap.
        const int y = dy > 0 ? target.bottom - 1 - i : target.top + i;
        std::memmove(Row(image, y) + target.left, Row(image, y - dy) + target.left - dx, sizeof(QRgb) * target.Width());
    }
    const Region pending = m_Surface->TakeInvalid();
    // Damage outside the area stays, damage inside moves along with the pixels, and the uncovered
    // strip is added. Scrolling 100 rows by dy = -10 leaves the last 10 to be painted.
    m_Surface->Invalidate((pending - area) | (pending.Moved(dx, dy) & target) | (Region(area) - target));
    m_Surface->Touch(area);
}

GDrawDevice::GDrawDevice(Surface& surface, const Region& toPaint)
    : DeviceContext(surface), m_PaintRect(toPaint.Bounds())
{
    // The paint rectangle is just the region's bounds; the clip keeps its exact shape.
    IntersectClipRgn(toPaint);
}
