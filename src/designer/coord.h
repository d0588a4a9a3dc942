#pragma once

#include "host/base/geometry.h"

class DeviceContext;

/// Rounds half away from zero, as every conversion of the designer does.
int RoundToInt(double value);

/// Converts between the designer's three spaces: page units (from the paper's corner), page pixels (the same at the
/// current zoom) and window pixels. Only one designer can be open, so the state is the class's.
class Coord
{
public:
    /// Pixels per inch for each step of zoom.
    static constexpr int kPixelsPerZoomStep = 16;
    /// The desk that shows on each side of the paper, in page units.
    static constexpr int kLayoutInset = 6750;

    /// Takes a new zoom for the window that the device context draws on, and scales the scroll offset along; without a
    /// device context nothing changes.
    static void Init(const DeviceContext* dc, int zoom);
    /// Forgets zoom, origin and scroll offset.
    static void Reset();
    /// Puts the paper one inset away from this corner, given in window pixels.
    static void SetOrigin(POINT corner);
    /// Takes minus the scroll position.
    static void SetScrollOffset(POINT offset) { s_ScrollOffset = offset; }

    /// The pixels that an inch of the page takes at this zoom, and where the scroll position puts the page.
    static int PixelsPerInch() { return s_Zoom * kPixelsPerZoomStep; }
    static POINT ScrollOffset() { return s_ScrollOffset; }
    /// The zoom before the last Init.
    static int PreviousZoom() { return s_PreviousZoom; }
    /// The window pixel at which the paper's corner now lies.
    static POINT PaperCorner() { return {s_Origin.x + s_ScrollOffset.x, s_Origin.y + s_ScrollOffset.y}; }

    /// From page units to page pixels, each coordinate by itself.
    static int ToPixels(int units);
    static RECT ToPixels(const RECT& units);
    /// From page pixels to page units, each coordinate by itself.
    static int ToUnits(int pixels);
    static POINT ToUnits(POINT pixels);
    static RECT ToUnits(const RECT& pixels);
    /// From page pixels to window pixels.
    static POINT ToWindow(POINT page);
    static RECT ToWindow(const RECT& page);
    /// From window pixels to page pixels.
    static POINT ToPage(POINT window);
    static RECT ToPage(const RECT& window);

private:
    static inline int s_Zoom = 0;
    static inline int s_PreviousZoom = 0;
    static inline POINT s_ScrollOffset;
    static inline POINT s_Origin;
};

/// Whether all of `inner` lies within `outer`; edges may meet.
constexpr bool Encloses(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// Whether the two have a pixel in common.
constexpr bool Overlaps(const RECT& a, const RECT& b)
{
    return !IntersectRect(a, b).IsEmpty();
}

/// The pixels that a frame on all four edges of the rectangle encloses: one more to the right and below.
constexpr RECT WithFarEdges(const RECT& rect)
{
    return {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
}

/// The nearest point in the rectangle or on its edges.
constexpr POINT ClampInto(POINT point, const RECT& bound)
{
    return {std::min(std::max(point.x, bound.left), bound.right), std::min(std::max(point.y, bound.top), bound.bottom)};
}

/// Names the members of points and rectangles along one direction, so that one body serves both.
struct Axis
{
    std::int32_t POINT::*coordinate;
    std::int32_t RECT::*start;
    std::int32_t RECT::*end;

    /// The rectangle's extent along this axis, its middle, and whether the axis runs across.
    constexpr int Length(const RECT& rect) const { return rect.*end - rect.*start; }
    constexpr int Middle(const RECT& rect) const { return rect.*start + Length(rect) / 2; }
    constexpr bool IsHorizontal() const { return coordinate == &POINT::x; }
    /// The direction at right angles to this one.
    constexpr Axis Across() const
    {
        return IsHorizontal() ? Axis{&POINT::y, &RECT::top, &RECT::bottom} : Axis{&POINT::x, &RECT::left, &RECT::right};
    }
};

constexpr Axis kHorizontal{&POINT::x, &RECT::left, &RECT::right};
constexpr Axis kVertical = kHorizontal.Across();
