#pragma once

#include "designer/coord.h"
#include "host/graphics/device_context.h"

/// An inch ruler along the top or the left of the drawing pane. The rectangle is its strip, in window pixels.
class Ruler : public RECT
{
public:
    enum Style { rulerHorz = 1, rulerVert = 2 };

    static constexpr int kThickness = 16;
    static constexpr COLORREF kColor = MakeColor(255, 255, 224);

    /// Lays the ruler along one side of the pane's client area.
    bool Create(const RECT& scrollRect, Style style);
    /// Follows the pane's new size.
    void Resize(const RECT& scrollRect);
    /// Paints the stretch of the strip that the rectangle, in window pixels, spans.
    void Draw(const DeviceContext& dc, const RECT& clip) const;
    /// Marks the edges of a rectangle in page pixels, or of none, in place of those marked before.
    void UpdateMarkers(const DeviceContext& dc, const RECT* rect, bool force);

private:
    void DrawTicks(DeviceContext& dc, const RECT& visible) const;
    void DrawNumbers(DeviceContext& dc, const RECT& visible) const;
    /// The line of pixels across the strip at this place along it, short of the border.
    RECT CrossLine(int place) const;

    Axis m_Axis = kHorizontal;
    /// In page pixels, so that it stays true when the strip's pixels are scrolled.
    RECT m_LastMarker;
};
