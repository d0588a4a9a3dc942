/*
 * Keeps one shared zoom, origin and scroll offset, and converts lengths and positions through
 * them. Init sets the zoom, SetOrigin then places the paper, and the window conversions add or
 * subtract the resulting PaperCorner. Because SetOrigin turns its inset into pixels at the current
 * zoom, it has to run again after Init changes the zoom.
 */
#include "designer/coord.h"

#include "host/base/log.h"

#include <cmath>
#include <utility>

int RoundToInt(double value)
{
    // The cast cuts towards zero, so half is first added away from zero: 2.5 gives 3, and -2.5
    // gives -3.
    return static_cast<int>(value > 0 ? value + 0.5 : value - 0.5);
}

void Coord::Init(const DeviceContext* dc, int zoom)
{
    if (!Util::Ops::Verify(dc != nullptr, "dc != NULL"))
        return;
    s_PreviousZoom = std::exchange(s_Zoom, zoom);
    // The first Init after Reset has no earlier zoom to scale from and would divide by zero.
    if (s_PreviousZoom == 0 || s_PreviousZoom == zoom)
        return;
    // Going from zoom 4 to 6 turns an offset of -100 into -150.
    const auto scale = [&](int offset) { return RoundToInt(static_cast<double>(offset) * zoom / s_PreviousZoom); };
    s_ScrollOffset = {scale(s_ScrollOffset.x), scale(s_ScrollOffset.y)};
}

void Coord::Reset()
{
    s_Zoom = 0;
    s_PreviousZoom = 0;
    s_ScrollOffset = {};
    s_Origin = {};
}

void Coord::SetOrigin(POINT corner)
{
    const int inset = ToPixels(kLayoutInset);
    s_Origin = {corner.x + inset, corner.y + inset};
}

int Coord::ToPixels(int units)
{
    return RoundToInt(static_cast<double>(units) * PixelsPerInch() / kUnitsPerInch);
}

RECT Coord::ToPixels(const RECT& units)
{
    return {ToPixels(units.left), ToPixels(units.top), ToPixels(units.right), ToPixels(units.bottom)};
}

int Coord::ToUnits(int pixels)
{
    // Needs a zoom other than zero, as it divides by it.
    return RoundToInt(static_cast<double>(pixels) * kUnitsPerInch / PixelsPerInch());
}

POINT Coord::ToUnits(POINT pixels)
{
    return {ToUnits(pixels.x), ToUnits(pixels.y)};
}

RECT Coord::ToUnits(const RECT& pixels)
{
    return {ToUnits(pixels.left), ToUnits(pixels.top), ToUnits(pixels.right), ToUnits(pixels.bottom)};
}

POINT Coord::ToWindow(POINT page)
{
    return {page.x + PaperCorner().x, page.y + PaperCorner().y};
}

RECT Coord::ToWindow(const RECT& page)
{
    return page.Moved(PaperCorner().x, PaperCorner().y);
}

POINT Coord::ToPage(POINT window)
{
    return {window.x - PaperCorner().x, window.y - PaperCorner().y};
}

RECT Coord::ToPage(const RECT& window)
{
    return window.Moved(-PaperCorner().x, -PaperCorner().y);
}
