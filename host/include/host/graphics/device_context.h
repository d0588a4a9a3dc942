#pragma once

#include "host/base/color.h"
#include "host/base/geometry.h"
#include "host/base/handles.h"
#include "host/graphics/region.h"

#include <array>
#include <cstdint>
#include <string_view>

class Surface;

enum class PenStyle { Solid, Dotted, Dashed };

/// How a colour meets the pixel under it. The last two undo themselves when the same thing is drawn again.
enum class MixMode {
    Copy,
    /// Only ever darkens the pixel.
    And,
    Xor,
    /// Inverts the pixel, whatever the colour.
    Invert
};

/// How lines are drawn: their colour, their style and how they mix with what is there.
struct Pen
{
    COLORREF color = kBlack;
    PenStyle style = PenStyle::Solid;
    MixMode mix = MixMode::Copy;
    /// In pixels; dots and dashes grow with it.
    int width = 1;
};

/// A tile of 8 by 8 pixels: a byte a row, the leftmost pixel in the highest bit.
using Pattern = std::array<std::uint8_t, 8>;

/// How TextOut writes: one line on an opaque ground.
struct TextStyle
{
    std::string_view face;
    /// The height of the line in pixels.
    int height = 0;
    COLORREF color = kBlack;
    COLORREF background = kWhite;
    /// Turned a quarter to the left, so that it reads from the bottom up.
    bool upward = false;
};

/// Draws on the pixels of a window, at once and without smoothing; a shape touches each of its pixels once.
///
/// A context is a light value that holds an origin and a clip region. To change them for a while, draw with a copy.
/// Coordinates are pixels counted from the origin.
class DeviceContext
{
public:
    /// A context on the whole surface, with the origin in its top-left corner.
    explicit DeviceContext(Surface& surface);

    /// What the context draws on.
    Surface& GetSurface() const { return *m_Surface; }

    /// The surface pixel that is drawn on as (0, 0).
    POINT GetViewportOrg() const { return m_Origin; }
    void SetViewportOrg(POINT origin) { m_Origin = origin; }

    /// The surface pixels that can be drawn on.
    const Region& GetClipRgn() const { return m_Clip; }
    /// Keeps drawing inside these surface pixels too; false when nothing is left to draw on.
    bool IntersectClipRgn(const Region& region);
    /// Keeps drawing inside this rectangle too; false when nothing is left to draw on.
    bool IntersectClipRect(const RECT& rect);

    /// The colour of a pixel; black outside the surface.
    COLORREF GetPixel(POINT point) const;
    /// Colours the rectangle.
    void FillRect(const RECT& rect, COLORREF color, MixMode mix = MixMode::Copy);
    /// Tiles the rectangle, counting from the origin: set bits in one colour, clear bits in the other.
    void FillPattern(const RECT& rect, const Pattern& pattern, COLORREF set, COLORREF clear);
    /// Sets every `step`th pixel of every `step`th row of the rectangle, from its top-left corner on.
    void FillDots(const RECT& rect, int step, COLORREF color);
    /// Draws along row `y` from `left` up to, but not including, `right`; a wide pen is centred on the row.
    void HLine(int left, int right, int y, const Pen& pen);
    /// Draws along column `x` from `top` up to, but not including, `bottom`.
    void VLine(int x, int top, int bottom, const Pen& pen);
    /// Draws the outermost pixels of the rectangle, whose corners may be reversed; nothing when it has no area.
    void FrameRect(const RECT& rect, const Pen& pen);
    /// Outlines and fills a rectangle whose corners are quarter circles, both in the pen's mix mode.
    void RoundRect(const RECT& rect, int cornerDiameter, const Pen& pen, COLORREF fill);
    /// Writes text whose own top-left corner is at the point.
    void TextOut(POINT point, std::string_view text, const TextStyle& style);

    /// Shifts the pixels of the rectangle within it, along with what awaits painting there, and has the uncovered
    /// strip painted.
    void Scroll(const RECT& rect, int dx, int dy);

private:
    Surface* m_Surface;
    POINT m_Origin;
    Region m_Clip;
};

/// The context that a window is painted with, clipped to what needs painting.
class GDrawDevice : public DeviceContext
{
public:
    GDrawDevice(Surface& surface, const Region& toPaint);

    /// The rectangle around what needs painting, in surface pixels.
    const RECT& GetPaintRect() const { return m_PaintRect; }

private:
    RECT m_PaintRect;
};
