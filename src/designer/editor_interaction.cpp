// What the mouse and the keyboard do in the drawing pane.
#include "designer/form_editor.h"

#include "designer/mouse_capture.h"
#include "host/base/scope.h"
#include "host/windows/palette.h"

#include <cstdlib>
#include <utility>

namespace {

/// How far the mouse has to move before a press becomes a drag.
constexpr int kDragThreshold = 3;
constexpr int kSmallestBand = 7;
/// The view scrolls while a drag is this close to one of its edges, a line at a time.
constexpr int kScrollZone = 11;
constexpr std::uint32_t kScrollInterval = 51;

struct Nudge
{
    FormKey key;
    POINT offset;
};

constexpr Nudge kNudges[] = {
    {FormKey::Up, {0, -1}},        {FormKey::ShiftUp, {0, -1}},   {FormKey::PageUp, {0, -1}},
    {FormKey::Down, {0, 1}},       {FormKey::ShiftDown, {0, 1}},  {FormKey::PageDown, {0, 1}},
    {FormKey::Left, {-1, 0}},      {FormKey::ShiftLeft, {-1, 0}}, {FormKey::Right, {1, 0}},
    {FormKey::ShiftRight, {1, 0}},
};

constexpr std::pair<TrackerHit, CursorShape> kSizingCursors[] = {
    {TrackerHit::ColumnBoundary, CursorShape::SplitColumns},
    {TrackerHit::RowBoundary, CursorShape::SplitRows},
    {TrackerHit::TopLeft, CursorShape::SizeFallingDiagonal},
    {TrackerHit::BottomRight, CursorShape::SizeFallingDiagonal},
    {TrackerHit::TopRight, CursorShape::SizeRisingDiagonal},
    {TrackerHit::BottomLeft, CursorShape::SizeRisingDiagonal},
    {TrackerHit::Top, CursorShape::SizeVertical},
    {TrackerHit::Bottom, CursorShape::SizeVertical},
    {TrackerHit::Left, CursorShape::SizeHorizontal},
    {TrackerHit::Right, CursorShape::SizeHorizontal},
};

/// The larger of the distances along the two axes.
int Distance(POINT a, POINT b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

/// The scroll that the mouse asks for along the axis by lying outside `inner`.
ScrollMessage ScrollTowards(POINT mouse, const RECT& inner, const Axis& axis, const ScrollState& state)
{
    const int place = mouse.*axis.coordinate;
    if (place < inner.*axis.start && state.position > 0)
        return ScrollMessage::LineBack;
    if (place >= inner.*axis.end && state.position < state.range)
        return ScrollMessage::LineForward;
    return ScrollMessage::None;
}

} // namespace

POINT CFormEditor::GetMousePos() const
{
    return ConstrainXY(GetCursorPos());
}

POINT CFormEditor::ConstrainXY(POINT window) const
{
    return ClampInto(Coord::ToPage(ClampInto(window, m_ClipRect)), m_Paper);
}

/// The point nearest to `point` to which the rectangle can be dragged from `start` without leaving the paper.
POINT CFormEditor::ConstrainRect(POINT start, POINT point, const RECT& rect) const
{
    return ClampInto(point, {start.x + m_Paper.left - rect.left, start.y + m_Paper.top - rect.top,
                             start.x + m_Paper.right - rect.right, start.y + m_Paper.bottom - rect.bottom});
}

void CFormEditor::OnClick(short id, const PaneClick& click)
{
    if (id != EditorControl::kPane || !m_ClipRect.Contains(click.point))
        return;
    const ScopedValue tracking(m_TrackingClick, true);
    const SelectMode mode = click.shift ? SelectMode::Extend : SelectMode::Replace;
    const POINT point = Coord::ToPage(click.point);

    if (m_Layout.OnLButtonDown(mode, point) == PressResult::Selected) {
        Refresh();
        if (OnPressSelected(point, click.doubleClick))
            return;
    } else if (!m_Selection.empty()) {
        // Also after the table's own drag of a boundary, which is no selecting click.
        Util::Ops::Verify(m_Anchor != nullptr, "m_Anchor != NULL");
        ClearSelection();
        UpdateWindow();
        UpdateRuler(nullptr, false);
    }

    m_DragStart = m_LastDragPoint = point;
    UpdateStatus(AnchorRect(), true);
    const MouseCapture capture(m_Window);
    while (capture.Continues()) {
        if (const POINT mouse = GetMousePos(); mouse != m_LastDragPoint)
            OnMouseMove(capture, mouse);
    }
    OnLMouseUp(mode, m_LastDragPoint);
}

/// Deals with a press that has selected a control; false when it may go on to drag the selection.
bool CFormEditor::OnPressSelected(POINT point, bool doubleClick)
{
    if (Distance(GetMousePos(), point) > RectTracker::kHandleSize)
        return true;
    if (doubleClick && CanChangeProperties()) {
        DoChangeProperties();
        // The dialog's closing repaints the rulers under it without their markers.
        Refresh();
        return true;
    }
    if (GetNumSelected() == 1 && m_Anchor->GetTracker()->HitTest(point) != TrackerHit::Middle) {
        ShowSelection(false);
        DeviceContext page = GetPageDC();
        m_Anchor->Track(page, point);
        ShowSelection(true);
        // A drag that was called off leaves the status bar and the rulers at the size that it had reached.
        Refresh();
        return true;
    }
    SetCursor(CursorShape::Move);
    m_Moving = false;
    return false;
}

void CFormEditor::OnMouseMove(const MouseCapture& capture, POINT point)
{
    if (m_Selection.empty()) {
        const bool atEdge = OnDragScroll(point) == DragScroll::Waiting;
        DrawRubberBand(m_DragStart, m_LastDragPoint);
        if (atEdge)
            point = AutoScroll(capture);
        DrawRubberBand(m_DragStart, point);
        m_LastDragPoint = point;
        return;
    }
    if (!m_Moving) {
        if (Distance(point, m_DragStart) < kDragThreshold)
            return;
        // The first step is kept on the paper as every later one is, however far the mouse leapt.
        point = ConstrainRect(m_DragStart, point, m_SelBound);
        ShowSelection(false);
        DrawMovingRect(m_DragStart, point);
        m_LastDragPoint = point;
        m_Moving = true;
        m_DragScrollTime = 0;
        SetCursor(CursorShape::Move);
        return;
    }

    if (OnDragScroll(point) == DragScroll::Waiting) {
        // The outlines are taken off while the view scrolls, as the strips that scroll in could not lose them.
        DrawMovingRect(m_DragStart, m_LastDragPoint);
        point = AutoScroll(capture);
        DrawMovingRect(m_DragStart, m_LastDragPoint);
    }
    point = ConstrainRect(m_DragStart, point, m_SelBound);
    if (point == m_LastDragPoint)
        return;
    DrawMovingRect(m_DragStart, m_LastDragPoint);
    m_LastDragPoint = point;
    DrawMovingRect(m_DragStart, point);
}

/// Scrolls for as long as the mouse stays at an edge and the button is held, and answers where the mouse then is.
POINT CFormEditor::AutoScroll(const MouseCapture& capture)
{
    POINT point;
    do
        point = GetMousePos();
    while (OnDragScroll(point) != DragScroll::None && capture.Continues());
    return point;
}

CFormEditor::DragScroll CFormEditor::OnDragScroll(POINT point)
{
    const POINT mouse = Coord::ToWindow(point);
    const RECT inner = m_ClipRect.Inflated(-kScrollZone, -kScrollZone);
    if (inner.Contains(mouse)) {
        m_DragScrollTime = 0;
        return DragScroll::None;
    }
    const ScrollMessage horizontal = ScrollTowards(mouse, inner, kHorizontal, m_HScroll);
    const ScrollMessage vertical = ScrollTowards(mouse, inner, kVertical, m_VScroll);
    if (horizontal == ScrollMessage::None && vertical == ScrollMessage::None)
        return DragScroll::None;

    const std::uint32_t now = GetTickCount();
    if (m_DragScrollTime == 0)
        m_DragScrollTime = now;
    if (now - m_DragScrollTime < kScrollInterval)
        return DragScroll::Waiting;
    m_DragScrollTime = now;
    const bool scrolled = Scroll(horizontal, vertical);
    UpdateWindow();
    return scrolled ? DragScroll::Scrolled : DragScroll::None;
}

void CFormEditor::OnLMouseUp(SelectMode mode, POINT point)
{
    if (std::exchange(m_Moving, false)) {
        // The outlines have shown the status bar and the rulers the place that the selection now takes.
        MoveSelection(DrawMovingRect(m_DragStart, point));
        ShowSelection(true);
        ShowIdleCursor();
        UpdateToolbar();
        return;
    }
    DrawRubberBand(m_DragStart, point);
    const RECT band = RECT{m_DragStart.x, m_DragStart.y, point.x, point.y}.Normalized();
    if (band.Width() >= kSmallestBand && band.Height() >= kSmallestBand)
        m_Layout.DoSelect(mode, band);
    if (!m_Selection.empty())
        UpdateWindow();
    UpdateStatus(AnchorRect(), true);
    UpdateRuler(AnchorRect(), true);
    UpdateToolbar();
}

void CFormEditor::MoveSelection(POINT offset)
{
    if (offset == POINT{})
        return;
    Record(UA_MOVE, [&] {
        for (BaseCtrl* ctrl : m_Selection)
            ctrl->OffsetRect(offset.x, offset.y);
    });
}

/// Draws, or takes away again, the outlines of the dragged selection; answers how far they lie from the controls.
POINT CFormEditor::DrawMovingRect(POINT start, POINT point)
{
    RECT bound = m_SelBound.Moved(point.x - start.x, point.y - start.y);
    SnapToGrid(bound, m_Paper, false);
    const POINT offset{bound.left - m_SelBound.left, bound.top - m_SelBound.top};
    if (!Util::Ops::Verify(!m_SelBound.IsEmpty(), "!GDrawIsRectEmpty (&m_SelBound)") || !m_Anchor)
        return offset;

    DeviceContext page = GetPageDC();
    for (const BaseCtrl* ctrl : m_Selection)
        page.FrameRect(WithFarEdges(ctrl->Moved(offset.x, offset.y)), {.color = kWhite, .mix = MixMode::Xor});
    const RECT anchor = m_Anchor->Moved(offset.x, offset.y);
    UpdateStatus(&anchor, true);
    UpdateRuler(&anchor, false);
    return offset;
}

void CFormEditor::DrawRubberBand(POINT a, POINT b) const
{
    constexpr Pen kBandPen{GlueColorToColorRef(GetZoritColor(ZoritColor::White)), PenStyle::Dotted, MixMode::Xor};
    GetPageDC().FrameRect({a.x, a.y, b.x, b.y}, kBandPen);
}

void CFormEditor::ShowIdleCursor() const
{
    SetCursor(IsCopyStyleAvailable() ? CursorShape::CopyFormat : CursorShape::Arrow);
}

void CFormEditor::OnSetCursor() const
{
    TrackerHit hit = TrackerHit::Nothing;
    if (m_ClipRect.Contains(GetCursorPos())) {
        for (auto ctrl = m_Selection.begin(); ctrl != m_Selection.end() && hit == TrackerHit::Nothing; ++ctrl)
            hit = (*ctrl)->OnSetCursor();
    }
    for (const auto& [sizingHit, cursor] : kSizingCursors) {
        if (hit == sizingHit && GetNumSelected() == 1) {
            SetCursor(cursor);
            return;
        }
    }
    if (hit == TrackerHit::Nothing || IsCopyStyleAvailable())
        ShowIdleCursor();
    else
        SetCursor(CursorShape::Move);
}

bool CFormEditor::OnBeforeKey(FormKey key)
{
    const bool handled = HandleKey(key);
    ScrollToSelection();
    Refresh();
    return handled;
}

bool CFormEditor::HandleKey(FormKey key)
{
    // A key whose command cannot be given is taken all the same, and does nothing.
    switch (key) {
    case FormKey::CtrlY:
        if (CanRedo())
            DoRedo();
        return true;
    case FormKey::CtrlZ:
        if (CanUndo())
            DoUndo();
        return true;
    case FormKey::Delete:
        if (CanRemove())
            DoRemove();
        return true;
    case FormKey::Tab:
    case FormKey::ShiftTab:
        return GetNumSelected() == 1 && Util::Ops::Verify(m_Anchor != nullptr, "m_Anchor != NULL") &&
               m_Layout.SelectNextCtrl(m_Anchor, key == FormKey::ShiftTab);
    default:
        break;
    }
    for (const Nudge& nudge : kNudges) {
        if (nudge.key != key)
            continue;
        if (!m_Selection.empty() && Encloses(m_Paper, m_SelBound.Moved(nudge.offset.x, nudge.offset.y)))
            MoveSelection(nudge.offset);
        return true;
    }
    return false;
}
