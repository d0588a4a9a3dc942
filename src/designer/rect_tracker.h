#pragma once

#include "designer/coord.h"
#include "host/graphics/device_context.h"

class BaseCtrl;
class CFormEditor;

/// The frame and handles of a selected control, and the drag of a handle. Everything is in page pixels.
class RectTracker
{
public:
    static constexpr int kHandleSize = 6;

    /// The bits of a style.
    static constexpr unsigned kSolidLine = 1;
    static constexpr unsigned kDottedLine = 2;
    static constexpr unsigned kHatchedBorder = 4;
    static constexpr unsigned kResizeInside = 8;
    static constexpr unsigned kResizeOutside = 16;
    static constexpr unsigned kHatchInside = 32;

    /// What lies under a point: a handle, the middle, the hatched border, or a boundary of the table.
    enum class TrackerHit {
        ColumnBoundary = -3,
        RowBoundary = -2,
        Nothing = -1,
        TopLeft,
        TopRight,
        BottomRight,
        BottomLeft,
        Top,
        Right,
        Bottom,
        Left,
        Middle,
        /// On the hatched border; only the question for a cursor tells it from Middle.
        Border,
    };

    /// One edge of a rectangle.
    struct Edge
    {
        std::int32_t RECT::*member;
        std::int32_t RECT::*opposite;
        /// The direction in which moving the edge shrinks the rectangle.
        int inward;
    };

    /// The edges that a handle moves; null on an axis along which it moves none.
    struct MovedEdges
    {
        const Edge* x;
        const Edge* y;

        /// The edge that the handle moves along the axis; null for none.
        const Edge* On(const Axis& axis) const { return axis.IsHorizontal() ? x : y; }
    };

    /// A tracker without an owner can be drawn and asked, but not dragged.
    RectTracker(const RECT& rect, unsigned style, const BaseCtrl* owner);

    /// Its style bits, and the rectangle that it frames.
    unsigned GetStyle() const { return m_Style; }
    const RECT& GetRect() const { return m_Rect; }
    /// Follows the control's rectangle and minimum size.
    void Sync(const RECT& rect, POINT minimumSize);
    /// The anchor of the selection has solid handles.
    bool IsAnchor() const { return m_Anchor; }
    void SetAnchor(bool anchor) { m_Anchor = anchor; }

    /// Draws frame and handles on a context that counts in page pixels.
    void Draw(DeviceContext& page) const;
    /// The rectangle with its frame and handles.
    RECT GetTrueRect() const;
    /// Where a handle is.
    RECT GetHandleRect(TrackerHit handle) const;
    /// What lies under the point; anything within the frame that is no handle is Middle.
    TrackerHit HitTest(POINT point) const;
    /// The same, but an unhatched gap between the handles is Nothing.
    TrackerHit HitTestHandles(POINT point) const;
    /// The handle's name once the rectangle is the right way out.
    TrackerHit NormalizeHit(TrackerHit hit) const;
    /// What the cursor is to show with the mouse at the point.
    TrackerHit SetCursor(POINT point) const;
    /// The edges that a handle moves; Middle counts as TopLeft.
    static MovedEdges GetModifyPointers(TrackerHit handle);

    /// Drags what lies under the point until the button is released; true when the rectangle has changed. Esc and the
    /// right button cancel.
    bool Track(DeviceContext& page, HWND window, POINT point, bool allowInvert);

private:
    bool HasStyle(unsigned bits) const { return (m_Style & bits) != 0; }
    RECT WorkingRect() const;
    int HandleSize() const;
    bool HasHandle(TrackerHit handle) const;

    CFormEditor& Editor() const;
    bool TrackHandle(DeviceContext& page, TrackerHit hit, HWND window, POINT point);
    POINT GrabPoint(TrackerHit hit) const;
    void DragTo(POINT point, TrackerHit hit, const RECT& saved);
    void DrawTrackerRect(const RECT& rect, DeviceContext& page) const;
    /// Hears of each change of the rectangle during a drag; the designer's trackers do nothing about it.
    void OnChangedRect(const RECT& /*previous*/) const {}
    void AdjustRect(TrackerHit hit);
    void CheckAspectRatio(const RECT& saved, TrackerHit hit);
    RECT GetAspectBound(const RECT& saved, TrackerHit hit, bool largest) const;
    /// Where an edge may go when it moves from its saved place that far in the direction, on the grid when snapping.
    int SnapWithin(int savedEdge, int direction, int allowed, const Axis& axis) const;

    unsigned m_Style;
    RECT m_Rect;
    POINT m_MinSize{2 * kHandleSize, 2 * kHandleSize};
    bool m_Anchor = false;
    bool m_AllowInvert = false;
    const BaseCtrl* m_Owner;
};

using TrackerHit = RectTracker::TrackerHit;

/// The eight handles, in the order in which they are asked.
constexpr TrackerHit kHandles[] = {TrackerHit::TopLeft,    TrackerHit::TopRight, TrackerHit::BottomRight,
                                   TrackerHit::BottomLeft, TrackerHit::Top,      TrackerHit::Right,
                                   TrackerHit::Bottom,     TrackerHit::Left};

/// Whether the hit is one of the eight handles.
constexpr bool IsHandle(TrackerHit hit)
{
    return hit >= TrackerHit::TopLeft && hit <= TrackerHit::Left;
}
