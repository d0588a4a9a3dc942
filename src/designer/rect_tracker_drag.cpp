/*
 * Runs the drag of a handle or of the whole rectangle in a message loop of its own, from the press
 * to the release, a cancel or the loss of the mouse. Each mouse step goes through DragTo, which
 * clamps and snaps the point, moves the edges, enforces the minimum size and, if the owner asks
 * for it, the ratio. Results are worked out against the rectangle saved at the start, so rounding
 * does not add up over the steps. The band on the screen is drawn by inversion, so each drawing
 * must be paired with a second one of the same rectangle. The tracker needs an owner here, since
 * the editor is reached through it.
 */
#include "designer/rect_tracker.h"

#include "designer/form_editor.h"
#include "designer/mouse_capture.h"

#include <cstdlib>

namespace {

double RatioOf(const RECT& rect)
{
    return static_cast<double>(rect.Width()) / rect.Height();
}

/// After the left or right side was dragged, the height follows the width, spread evenly over top and bottom.
void CentreHeightOn(RECT& rect, const RECT& saved, double ratio)
{
    // With 200 by 100 saved, the ratio is 2; a width of 240 gives half = 40 / 4 = 10, so the
    // height becomes 120.
    const int half = RoundToInt((rect.Width() - saved.Width()) / (2 * ratio));
    rect.top = saved.top - half;
    rect.bottom = saved.bottom + half;
}

/// After the top or bottom side was dragged, the width follows the height, spread evenly over left and right.
void CentreWidthOn(RECT& rect, const RECT& saved, double ratio)
{
    // With the same 200 by 100, a height of 120 gives half = 20 * 2 * 0.5 = 20, so the width
    // becomes 240.
    const int half = RoundToInt((rect.Height() - saved.Height()) * ratio * 0.5);
    rect.left = saved.left - half;
    rect.right = saved.right + half;
}

bool Cancels(const InputMessage& message)
{
    return message.type == InputType::RightDown ||
           (message.type == InputType::KeyDown && message.key == FormKey::Escape);
}

} // namespace

CFormEditor& RectTracker::Editor() const
{
    return m_Owner->Editor();
}

bool RectTracker::Track(DeviceContext& page, HWND window, POINT point, bool allowInvert)
{
    const TrackerHit hit = HitTestHandles(point);
    if (hit == TrackerHit::Nothing)
        return false;
    // AdjustRect reads this at each step of the drag, so it must be set before the loop starts.
    m_AllowInvert = allowInvert;
    return TrackHandle(page, hit, window, point);
}

bool RectTracker::TrackHandle(DeviceContext& page, TrackerHit hit, HWND window, POINT point)
{
    if (!Util::Ops::Verify(hit >= TrackerHit::TopLeft, "handle >= 0") ||
        !Util::Ops::Verify(hit <= TrackerHit::Middle, "handle <= 8"))
        return false;
    // A window that already has the mouse is in the middle of something else. The check must come
    // before MouseCapture, which would take the mouse from it.
    if (GetCapture())
        return false;
    const MouseCapture capture(window);
    Util::Ops::Verify(window == GetCapture(), "wnd == GetCapture()");
    const RECT saved = m_Rect;
    const POINT grab = GrabPoint(hit);
    // The band is on the screen from the first change on, always around m_Rect.
    bool moved = false;

    for (;;) {
        InputMessage message;
        if (!GetMessageA(message)) {
            // This loop has consumed the quit message, so it is posted again for the loop outside
            // to end as well.
            PostQuitMessage();
            return m_Rect != saved;
        }
        if (!capture.IsHeld())
            return m_Rect != saved;
        if (Cancels(message)) {
            // Drawing the band a second time erases it, which has to happen while m_Rect still
            // holds the rectangle that was drawn.
            if (moved)
                DrawTrackerRect(m_Rect, page);
            m_Rect = saved;
            return false;
        }
        const bool released = message.type == InputType::LeftUp;
        if (message.type == InputType::MouseMove || released) {
            const RECT old = m_Rect;
            const POINT mouse = Editor().GetMousePos();
            // The distance between press and grabbed point is kept, so the edge does not jump to
            // the mouse: pressed at 103 on an edge at 100, a mouse at 113 puts the edge at 110.
            DragTo({mouse.x - point.x + grab.x, mouse.y - point.y + grab.y}, hit, saved);
            if (m_Rect != old) {
                if (moved)
                    DrawTrackerRect(old, page);
                OnChangedRect(old);
                // Snapping alone can change the rectangle on release, even if the mouse never
                // moved. With no band shown yet this counts as a click, and the saved rectangle
                // returns.
                if (released) {
                    // The band went with the old rectangle.
                    if (!moved)
                        m_Rect = saved;
                    return m_Rect != saved;
                }
                moved = true;
                DrawTrackerRect(m_Rect, page);
            } else if (released) {
                break;
            }
        } else if (message.type != InputType::KeyDown) {
            // Other messages still reach their windows during the drag, while key presses apart
            // from Escape are swallowed.
            DispatchMessageA(message);
        }
    }
    // A click without a drag changes nothing.
    if (!moved)
        m_Rect = saved;
    else
        DrawTrackerRect(m_Rect, page);
    return m_Rect != saved;
}

POINT RectTracker::GrabPoint(TrackerHit hit) const
{
    // Middle counts as TopLeft here, which gives the corner that DragTo moves. On an axis without
    // a moving edge the centre stands in.
    const MovedEdges edges = GetModifyPointers(hit);
    return {edges.x ? m_Rect.*edges.x->member : m_Rect.left + std::abs(m_Rect.Width()) / 2,
            edges.y ? m_Rect.*edges.y->member : m_Rect.top + std::abs(m_Rect.Height()) / 2};
}

void RectTracker::DragTo(POINT point, TrackerHit hit, const RECT& saved)
{
    const RECT& paper = Editor().GetPaper();
    point = ClampInto(point, paper);
    Editor().SnapToGrid(point, paper, false);
    if (hit == TrackerHit::Middle) {
        // The point is the new top-left corner: from a saved left of 100, a point at 130 shifts
        // the saved rectangle by 30 and keeps its size.
        m_Rect = saved.Moved(point.x - saved.left, point.y - saved.top);
        return;
    }

    const MovedEdges edges = GetModifyPointers(hit);
    for (const Axis& axis : {kHorizontal, kVertical}) {
        if (const Edge* edge = edges.On(axis))
            m_Rect.*edge->member = point.*axis.coordinate;
    }
    // The minimum size comes first, since the ratio is then worked out from the width or height
    // that this leaves.
    AdjustRect(hit);
    if (m_Owner->GetTrackMode() == TrackMode::kKeepRatio)
        CheckAspectRatio(saved, hit);
}

void RectTracker::DrawTrackerRect(const RECT& rect, DeviceContext& page) const
{
    // Inversion makes a second call with the same rectangle undo the first. Status and ruler get
    // m_Rect instead of `rect`, so they show the current place even while an old band is being
    // erased.
    page.FrameRect(WithFarEdges(rect.Normalized()), {.mix = MixMode::Invert});
    CFormEditor::UpdateStatus(&m_Rect, true);
    Editor().UpdateRuler(&m_Rect, false);
}

void RectTracker::AdjustRect(TrackerHit hit)
{
    if (hit == TrackerHit::Middle)
        return;
    const MovedEdges edges = GetModifyPointers(hit);
    for (const Axis& axis : {kHorizontal, kVertical}) {
        const Edge* edge = edges.On(axis);
        const int length = axis.Length(m_Rect);
        const int direction = m_AllowInvert && length < 0 ? -1 : 1;
        const int least = m_MinSize.*axis.coordinate;
        // With the right edge at 200 and a minimum of 12, a left edge dragged to 195 goes back to
        // 188. Dragged across to 205 it goes to 212 if inversion is allowed, and otherwise to 188
        // as well.
        if (edge && length * direction < least)
            m_Rect.*edge->member = m_Rect.*edge->opposite - edge->inward * least * direction;
    }
}

void RectTracker::CheckAspectRatio(const RECT& saved, TrackerHit hit)
{
    if (hit == TrackerHit::Middle || m_Owner->GetTrackMode() != TrackMode::kKeepRatio)
        return;
    const RECT largest = GetAspectBound(saved, hit, true);
    const RECT smallest = GetAspectBound(saved, hit, false);
    if (!Util::Ops::Verify(saved.Height() >= 1, "RectHeight (rectSave) >= 1.0"))
        return;
    const double ratio = RatioOf(saved);
    const MovedEdges edges = GetModifyPointers(hit);
    if (!edges.x) {
        if (!Util::Ops::Verify(edges.y != nullptr, "py != NULL"))
            return;
        CentreWidthOn(m_Rect, saved, ratio);
    } else if (edges.y) {
        // A corner obeys its horizontal movement, and the vertical edge follows. From 200 by 100,
        // a bottom-right corner dragged to a width of 240 moves the bottom down by 40 / 2 = 20,
        // whatever the mouse did vertically.
        m_Rect.*edges.y->member =
            static_cast<int>(saved.*edges.y->member - (m_Rect.Width() - saved.Width()) / ratio * edges.y->inward);
    } else {
        CentreHeightOn(m_Rect, saved, ratio);
    }

    // A bound replaces the whole rectangle, not one edge, so the ratio survives the limit.
    if (!Encloses(largest, m_Rect))
        m_Rect = largest;
    else if (!Encloses(m_Rect, smallest))
        m_Rect = smallest;
}

int RectTracker::SnapWithin(int savedEdge, int direction, int allowed, const Axis& axis) const
{
    const int candidate = savedEdge + direction * allowed;
    if (!Editor().GetGridSnap().GetSettings().snap)
        return candidate;
    const RECT& paper = Editor().GetPaper();
    POINT point{paper.left, paper.top};
    point.*axis.coordinate = candidate;
    Editor().SnapToGrid(point, paper, false);
    int snapped = point.*axis.coordinate;
    // The grid may carry the edge beyond what is allowed, so it steps back by one grid unit. From
    // 104, 3 to the left is 101; if that snaps to 100, which is 4 away, the step leads to 110, on
    // the wrong side of the start, and 104 is returned.
    if (std::abs(snapped - savedEdge) > allowed)
        snapped += snapped > savedEdge ? -Editor().GetGrid() : Editor().GetGrid();
    // Stepping back must not carry the edge past where it started: a smallest bound would be larger than the
    // rectangle, and a drag inward would widen the picture.
    return (snapped - savedEdge) * direction < 0 ? savedEdge : snapped;
}

RECT RectTracker::GetAspectBound(const RECT& saved, TrackerHit hit, bool largest) const
{
    RECT bound = m_Rect;
    const MovedEdges edges = GetModifyPointers(hit);
    if (!Util::Ops::Verify(saved.Height() >= 1, "RectHeight (rectSave) >= 1.0") ||
        (!edges.x && !Util::Ops::Verify(edges.y != nullptr, "py != NULL")))
        return bound;
    const double ratio = RatioOf(saved);
    const RECT& paper = Editor().GetPaper();
    // The largest bound goes outward, the smallest inward.
    const int outward = largest ? -1 : 1;

    if (edges.x) {
        const Edge& x = *edges.x;
        int allowed = 0;
        // The shorter side decides how small the picture may get. With a ratio of 2 and a minimum
        // of 12 by 12, the least width is 24, so a width of 200 may lose 176.
        if (!largest)
            allowed = static_cast<int>(saved.Width() - (ratio > 1 ? m_MinSize.y * ratio : m_MinSize.x));
        else if (edges.y)
            allowed = std::abs(RoundToInt((saved.*edges.y->member - paper.*edges.y->member) * ratio));
        else
            allowed = RoundToInt(2 * ratio * std::min(saved.top - paper.top, paper.bottom - saved.bottom));
        // For a side, the height grows evenly both ways, so the narrower gap counts twice: gaps of
        // 30 and 50 at a ratio of 2 allow 2 * 2 * 30 = 120 more in width, which takes 30 above and
        // 30 below.
        bound.*x.member = SnapWithin(saved.*x.member, outward * x.inward, allowed, kHorizontal);
        if (edges.y) {
            // Derived from the edge after snapping, so that the height fits the width actually
            // granted.
            const int dy = RoundToInt((saved.*x.member - bound.*x.member) / ratio);
            bound.*edges.y->member = saved.*edges.y->member + outward * std::abs(dy) * edges.y->inward;
        } else {
            CentreHeightOn(bound, saved, ratio);
        }
        return bound;
    }

    const Edge& y = *edges.y;
    // The same limits with the axes exchanged: at a ratio of 0.5 and a minimum width of 12, the
    // least height is 12 / 0.5 = 24.
    const int allowed = largest ? RoundToInt(2 * std::min(paper.right - saved.right, saved.left - paper.left) / ratio)
                                : static_cast<int>(saved.Height() - (ratio > 1 ? m_MinSize.y : m_MinSize.x / ratio));
    bound.*y.member = SnapWithin(saved.*y.member, outward * y.inward, allowed, kVertical);
    CentreWidthOn(bound, saved, ratio);
    return bound;
}
