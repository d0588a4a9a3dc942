#include "designer/rect_tracker.h"

#include "designer/form_editor.h"
#include "designer/mouse_capture.h"

#include <cstdlib>

namespace {

double RatioOf(const RECT& rect)
{
    return static_cast<double>(rect.Width()) / rect.Height();
}

/// How much of the other axis goes with one pixel along this one.
double Slope(const RECT& rect, const Axis& axis)
{
    return static_cast<double>(axis.Across().Length(rect)) / axis.Length(rect);
}

/// After a side was dragged along the axis, spreads the matching growth evenly over the two sides across it.
void GrowEvenlyAcross(RECT& rect, const RECT& saved, const Axis& axis)
{
    const int half = RoundToInt((axis.Length(rect) - axis.Length(saved)) * Slope(saved, axis) / 2);
    const Axis across = axis.Across();
    rect.*across.start = saved.*across.start - half;
    rect.*across.end = saved.*across.end + half;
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
    m_AllowInvert = allowInvert;
    return TrackHandle(page, hit, window, point);
}

bool RectTracker::TrackHandle(DeviceContext& page, TrackerHit hit, HWND window, POINT point)
{
    if (GetCapture())
        return false;
    const MouseCapture capture(window);
    const RECT saved = m_Rect;
    const POINT grab = GrabPoint(hit);
    // The band is on the screen from the first change on, always around m_Rect.
    bool moved = false;

    for (;;) {
        InputMessage message;
        if (!GetMessageA(message)) {
            PostQuitMessage();
            break;
        }
        if (!capture.IsHeld())
            break;
        if (Cancels(message)) {
            if (moved)
                DrawTrackerRect(m_Rect, page);
            m_Rect = saved;
            return false;
        }
        const bool released = message.type == InputType::LeftUp;
        if (message.type == InputType::MouseMove || (released && moved)) {
            const RECT old = m_Rect;
            const POINT mouse = Editor().GetMousePos();
            DragTo({mouse.x - point.x + grab.x, mouse.y - point.y + grab.y}, hit, saved);
            if (m_Rect != old) {
                if (moved)
                    DrawTrackerRect(old, page);
                OnChangedRect(old);
                DrawTrackerRect(m_Rect, page);
                moved = true;
            }
        } else if (!released && message.type != InputType::KeyDown) {
            DispatchMessageA(message);
        }
        if (released)
            break;
    }
    if (moved)
        DrawTrackerRect(m_Rect, page);
    return m_Rect != saved;
}

POINT RectTracker::GrabPoint(TrackerHit hit) const
{
    const MovedEdges edges = GetModifyPointers(hit);
    return {edges.x ? m_Rect.*edges.x->member : kHorizontal.Middle(m_Rect),
            edges.y ? m_Rect.*edges.y->member : kVertical.Middle(m_Rect)};
}

void RectTracker::DragTo(POINT point, TrackerHit hit, const RECT& saved)
{
    const RECT& paper = Editor().GetPaper();
    point = ClampInto(point, paper);
    Editor().SnapToGrid(point, paper, false);
    if (hit == TrackerHit::Middle) {
        m_Rect = saved.Moved(point.x - saved.left, point.y - saved.top);
        return;
    }

    const MovedEdges edges = GetModifyPointers(hit);
    for (const Axis& axis : {kHorizontal, kVertical}) {
        if (const Edge* edge = edges.On(axis))
            m_Rect.*edge->member = point.*axis.coordinate;
    }
    AdjustRect(hit);
    if (m_Owner->GetTrackMode() == TrackMode::kKeepRatio)
        CheckAspectRatio(saved, hit);
}

void RectTracker::DrawTrackerRect(const RECT& rect, DeviceContext& page) const
{
    page.FrameRect(WithFarEdges(rect.Normalized()), {.mix = MixMode::Invert});
    Editor().UpdateStatus(&m_Rect, true);
    Editor().UpdateRuler(&m_Rect, false);
}

void RectTracker::AdjustRect(TrackerHit hit)
{
    const MovedEdges edges = GetModifyPointers(hit);
    for (const Axis& axis : {kHorizontal, kVertical}) {
        const Edge* edge = edges.On(axis);
        const int length = axis.Length(m_Rect);
        const int direction = m_AllowInvert && length < 0 ? -1 : 1;
        const int least = m_MinSize.*axis.coordinate;
        if (edge && length * direction < least)
            m_Rect.*edge->member = m_Rect.*edge->opposite - edge->inward * least * direction;
    }
}

void RectTracker::CheckAspectRatio(const RECT& saved, TrackerHit hit)
{
    if (!Util::Ops::Verify(!saved.IsEmpty(), "RectHeight (rectSave) >= 1.0"))
        return;
    const MovedEdges edges = GetModifyPointers(hit);
    if (edges.x && edges.y) {
        const double growth = (m_Rect.Width() - saved.Width()) / RatioOf(saved);
        m_Rect.*edges.y->member = static_cast<int>(saved.*edges.y->member - growth * edges.y->inward);
    } else {
        GrowEvenlyAcross(m_Rect, saved, edges.x ? kHorizontal : kVertical);
    }

    const RECT largest = GetAspectBound(saved, hit, true);
    const RECT smallest = GetAspectBound(saved, hit, false);
    if (!Encloses(largest, m_Rect))
        m_Rect = largest;
    else if (!Encloses(m_Rect, smallest))
        m_Rect = smallest;
}

RECT RectTracker::GetAspectBound(const RECT& saved, TrackerHit hit, bool largest) const
{
    const RECT& paper = Editor().GetPaper();
    const MovedEdges edges = GetModifyPointers(hit);
    const bool corner = edges.x && edges.y;
    // The drag leads along this axis, and the other follows.
    const Axis axis = edges.x ? kHorizontal : kVertical;
    const Axis across = axis.Across();
    const Edge& edge = *edges.On(axis);

    int allowed = 0;
    if (largest) {
        const int room =
            corner ? std::abs(saved.*edges.y->member - paper.*edges.y->member)
                   : 2 * std::min(saved.*across.start - paper.*across.start, paper.*across.end - saved.*across.end);
        allowed = RoundToInt(room / Slope(saved, axis));
    } else {
        const double ratio = RatioOf(saved);
        const double leastWidth = ratio > 1 ? m_MinSize.y * ratio : m_MinSize.x;
        allowed = static_cast<int>(axis.Length(saved) - (axis.IsHorizontal() ? leastWidth : leastWidth / ratio));
    }

    const int direction = largest ? -edge.inward : edge.inward;
    POINT limit;
    limit.*axis.coordinate = saved.*edge.member + direction * allowed;
    limit = ClampInto(limit, paper);
    Editor().SnapToGrid(limit, paper, false);
    int distance = (limit.*axis.coordinate - saved.*edge.member) * direction;
    if (distance > allowed)
        distance -= Editor().GetGrid();
    // Whatever the grid says, the size that the drag started from is allowed.
    distance = std::max(distance, 0);

    RECT bound = saved;
    bound.*edge.member += direction * distance;
    if (corner)
        bound.*edges.y->member += (largest ? -1 : 1) * edges.y->inward * RoundToInt(distance / RatioOf(saved));
    else
        GrowEvenlyAcross(bound, saved, axis);
    return IntersectRect(bound, paper);
}
