/*
 * Works out where a selection frame and its handles lie, which of them a point hits, and how they
 * are painted. Painting and hit testing share HasHandle and GetHandleRect, so a handle is found
 * where it is drawn. During a drag the rectangle may be inside out, with a negative width or
 * height; positions are then taken from a normalized copy, and NormalizeHit translates the
 * handle's name to match. One table, indexed by the handle's value, tells which edges each handle
 * moves.
 */
#include "designer/rect_tracker.h"

#include "host/base/log.h"

#include <cstdlib>

namespace {

using Edge = RectTracker::Edge;

constexpr Edge kLeftEdge{&RECT::left, &RECT::right, +1};
constexpr Edge kTopEdge{&RECT::top, &RECT::bottom, +1};
constexpr Edge kRightEdge{&RECT::right, &RECT::left, -1};
constexpr Edge kBottomEdge{&RECT::bottom, &RECT::top, -1};

struct HandleInfo
{
    RectTracker::MovedEdges edges;
    /// What the handle becomes when the rectangle is turned inside out across, and down.
    TrackerHit invertedX;
    TrackerHit invertedY;
};

// The rows must follow TrackerHit from TopLeft, 0, to Left, 7, because InfoOf uses the value as an
// index without checking it. A side handle keeps its name when the axis it does not move is
// inverted: Top stays Top across and becomes Bottom down.
constexpr HandleInfo kHandleInfo[] = {
    {{&kLeftEdge, &kTopEdge}, TrackerHit::TopRight, TrackerHit::BottomLeft},
    {{&kRightEdge, &kTopEdge}, TrackerHit::TopLeft, TrackerHit::BottomRight},
    {{&kRightEdge, &kBottomEdge}, TrackerHit::BottomLeft, TrackerHit::TopRight},
    {{&kLeftEdge, &kBottomEdge}, TrackerHit::BottomRight, TrackerHit::TopLeft},
    {{nullptr, &kTopEdge}, TrackerHit::Top, TrackerHit::Bottom},
    {{&kRightEdge, nullptr}, TrackerHit::Left, TrackerHit::Right},
    {{nullptr, &kBottomEdge}, TrackerHit::Bottom, TrackerHit::Top},
    {{&kLeftEdge, nullptr}, TrackerHit::Right, TrackerHit::Left},
};

constexpr Pattern kHatch{0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88};

/// A side shorter than this has no room for a handle between those of its corners.
constexpr int kShortestSideWithHandle = 3 * RectTracker::kHandleSize + 5;

const HandleInfo& InfoOf(TrackerHit handle)
{
    return kHandleInfo[static_cast<int>(handle)];
}

} // namespace

RectTracker::RectTracker(const RECT& rect, unsigned style, const BaseCtrl* owner)
    : m_Style(style), m_Rect(rect), m_Owner(owner)
{}

void RectTracker::Sync(const RECT& rect, POINT minimumSize)
{
    m_Rect = rect;
    m_MinSize = minimumSize;
}

RectTracker::MovedEdges RectTracker::GetModifyPointers(TrackerHit handle)
{
    // A hit outside TopLeft to Middle yields two null edges. Middle has no row in the table, so it
    // is replaced before the lookup.
    if (!Util::Ops::Verify(handle >= TrackerHit::TopLeft, "handle >= 0") ||
        !Util::Ops::Verify(handle <= TrackerHit::Middle, "handle <= 8"))
        return {};
    return InfoOf(handle == TrackerHit::Middle ? TrackerHit::TopLeft : handle).edges;
}

RECT RectTracker::WorkingRect() const
{
    return WithFarEdges(m_Rect.Normalized());
}

int RectTracker::HandleSize() const
{
    if (HasStyle(kResizeOutside))
        return kHandleSize;
    // Handles inside the rectangle take up its own space, so they shrink to at most half its
    // shorter side: 8 by 40 gives min(6, 4) = 4. The absolute values keep this right while the
    // rectangle is inside out.
    return std::min(kHandleSize, std::min(std::abs(m_Rect.Width()), std::abs(m_Rect.Height())) / 2);
}

bool RectTracker::HasHandle(TrackerHit handle) const
{
    // A corner moves an edge on both axes and so is present at any size. The limit for a side is 3
    // * 6 + 5 = 23: a rectangle 22 wide and 40 high lacks Top and Bottom but has Left and Right.
    const MovedEdges edges = InfoOf(handle).edges;
    return (edges.x || std::abs(m_Rect.Width()) >= kShortestSideWithHandle) &&
           (edges.y || std::abs(m_Rect.Height()) >= kShortestSideWithHandle);
}

RECT RectTracker::GetTrueRect() const
{
    // At full handle size the border or the outside handles add 5 pixels on each side, and a line
    // adds one more.
    const int margin = (HasStyle(kHatchedBorder | kResizeOutside) ? HandleSize() - 1 : 0) +
                       (HasStyle(kSolidLine | kDottedLine) ? 1 : 0);
    return WorkingRect().Inflated(margin, margin);
}

RECT RectTracker::GetHandleRect(TrackerHit handle) const
{
    if (!Util::Ops::Verify(handle < TrackerHit::Middle, "handle < 8"))
        return {};
    // The frame below is normalized, so the name has to be translated too. Negative hits pass the
    // first check, come back as Nothing and are stopped by the second.
    handle = NormalizeHit(handle);
    if (!Util::Ops::Verify(handle >= TrackerHit::TopLeft, "handle >= 0"))
        return {};
    const int size = HandleSize();
    const int margin = (HasStyle(kResizeOutside) ? size - 1 : 0) + (HasStyle(kSolidLine | kDottedLine) ? 1 : 0);
    const RECT frame = WorkingRect().Inflated(margin, margin);
    const MovedEdges edges = InfoOf(handle).edges;

    RECT rect;
    for (const Axis& axis : {kHorizontal, kVertical}) {
        const Edge* edge = edges.On(axis);
        // With the frame starting at 94, a length of 106 and a size of 6, the middle handle starts
        // at 94 + (106 - 6) / 2 = 144. The squares of the two corners lie flush with the ends of
        // the frame.
        if (!edge)
            rect.*axis.start = frame.*axis.start + (axis.Length(frame) - size) / 2;
        else
            rect.*axis.start = edge->inward > 0 ? frame.*axis.start : frame.*axis.end - size + 1;
        rect.*axis.end = rect.*axis.start + size - 1;
    }
    return rect;
}

TrackerHit RectTracker::HitTest(POINT point) const
{
    const RECT rectTrue = GetTrueRect();
    if (!Util::Ops::Verify(rectTrue.left <= rectTrue.right, "rectTrue.left <= rectTrue.right") ||
        !Util::Ops::Verify(rectTrue.top <= rectTrue.bottom, "rectTrue.top <= rectTrue.bottom") ||
        !rectTrue.Contains(point))
        return TrackerHit::Nothing;
    return HasStyle(kResizeInside | kResizeOutside) ? HitTestHandles(point) : TrackerHit::Middle;
}

TrackerHit RectTracker::HitTestHandles(POINT point) const
{
    if (!GetTrueRect().Contains(point))
        return TrackerHit::Nothing;
    // Corners come first in kHandles, so they win where squares overlap. The name returned is not
    // normalized, so it still denotes the edges that a drag has to move.
    for (const TrackerHit handle : kHandles) {
        if (HasHandle(handle) && GetHandleRect(handle).Contains(point))
            return handle;
    }
    const int line = HasStyle(kSolidLine | kDottedLine) ? 1 : 0;
    const bool within = HasStyle(kHatchedBorder) || m_Rect.Normalized().Inflated(line, line).Contains(point);
    return within ? TrackerHit::Middle : TrackerHit::Nothing;
}

TrackerHit RectTracker::NormalizeHit(TrackerHit hit) const
{
    if (!Util::Ops::Verify(hit <= TrackerHit::Middle && hit >= TrackerHit::Nothing, "handle <= 8 && handle >= -1"))
        return TrackerHit::Nothing;
    if (!IsHandle(hit))
        return hit;
    // Each step flips one axis, so both can apply: TopLeft becomes TopRight, then BottomRight.
    if (m_Rect.Width() < 0)
        hit = InfoOf(hit).invertedX;
    if (m_Rect.Height() < 0)
        hit = InfoOf(hit).invertedY;
    return hit;
}

TrackerHit RectTracker::SetCursor(POINT point) const
{
    const TrackerHit hit = HitTestHandles(point);
    if (hit == TrackerHit::Nothing)
        return hit;
    if (!HasStyle(kResizeInside | kResizeOutside))
        return TrackerHit::Middle;
    if (IsHandle(hit))
        return NormalizeHit(hit);
    return HasStyle(kHatchedBorder) && !m_Rect.Contains(point) ? TrackerHit::Border : TrackerHit::Middle;
}

void RectTracker::Draw(DeviceContext& page) const
{
    const RECT rect = WorkingRect();
    if (HasStyle(kSolidLine | kDottedLine))
        page.FrameRect(rect.Inflated(1, 1), {.style = HasStyle(kDottedLine) ? PenStyle::Dotted : PenStyle::Solid});

    Region hatched;
    if (HasStyle(kHatchInside))
        hatched = rect.Inflated(-1, -1);
    // Taking the rectangle away leaves just the ring around it, so the control's content is not
    // hatched over.
    if (HasStyle(kHatchedBorder))
        hatched |= Region(GetTrueRect()) - rect;
    for (const RECT& strip : hatched.Rects())
        page.FillPattern(strip, kHatch, kBlack, kWhite);

    if (!HasStyle(kResizeInside | kResizeOutside))
        return;
    // Handles are painted last, to lie on top of line and hatching.
    for (const TrackerHit handle : kHandles) {
        if (!HasHandle(handle))
            continue;
        const RECT square = GetHandleRect(handle);
        page.FillRect(square, m_Anchor ? kBlack : kWhite);
        page.FrameRect(square, {});
    }
}
