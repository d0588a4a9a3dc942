/*
 * Keeps a control's page rectangle, its print entries, its selection tracker and the editor in
 * agreement. Create ties the control to its editor, which tracking, selecting and moving all rely
 * on. Moves and resizes meet in ChangeRect, which updates the entries and the tracker before
 * telling the editor. A control is selected exactly while it has a tracker.
 */
#include "designer/base_ctrl.h"

#include "designer/form_editor.h"

namespace {

// An eighth of an inch in page units; UpdateMinSize turns it into pixels for the current zoom.
constexpr int kMinimumSide = kUnitsPerInch / 8;
constexpr Pen kOutlinePen{.color = MakeColor(0xC0, 0xC0, 0xC0), .mix = MixMode::And};

} // namespace

BaseCtrl::BaseCtrl()
{
    BaseCtrl::UpdateMinSize();
}

BaseCtrl::BaseCtrl(const BaseCtrl& other) : RECT(other)
{
    AssignState(other);
}

void BaseCtrl::AssignState(const BaseCtrl& other)
{
    SetRect(other);
    m_Owner = other.m_Owner;
    m_Source = other.m_Source;
    m_TrackMode = other.m_TrackMode;
    m_MinSize = other.m_MinSize;
    m_ZOrder = other.m_ZOrder;
    // Dropped first because SetSelected leaves an existing tracker alone. The new one is built for
    // this control, not for the one copied from, and uses the minimum size taken over above.
    m_Tracker.reset();
    if (other.m_Tracker) {
        BaseCtrl::SetSelected(true, other.m_Tracker->GetStyle());
        SetAnchor(other.IsAnchor());
    }
}

void BaseCtrl::Create(CFormEditor& editor)
{
    m_Owner = &editor;
    DataToCtrl();
    // A reversed rectangle is flattened to length zero, so GrowToMinimum does not meet a negative
    // length.
    right = std::max(right, left);
    bottom = std::max(bottom, top);
    const bool widened = GrowToMinimum(kHorizontal);
    // The vertical call stands first so that a widened control cannot short-circuit it away. The
    // entries are rewritten only if something grew.
    if (GrowToMinimum(kVertical) || widened)
        CtrlToData();
    Util::Ops::Verify(Width() >= m_MinSize.x && Height() >= m_MinSize.y,
                      "(right-left) >= m_MinSize.x && (bottom-top) >= m_MinSize.y");
}

bool BaseCtrl::GrowToMinimum(const Axis& axis)
{
    const int length = axis.Length(*this);
    // The shortfall is a 16-bit value, as the page's coordinates once were.
    const int shortfall = static_cast<std::int16_t>(m_MinSize.*axis.coordinate - length);
    if (shortfall < 1)
        return false;
    const Axis across = axis.Across();
    // With a minimum of 12, a length of 8 and 20 across, the shortfall is 4: across grows by 4 / 8
    // * 20 = 10 to 30, and the length becomes 12. A zero length has no proportion to keep and
    // would divide by zero.
    if (length != 0)
        this->*across.end += RoundToInt(static_cast<double>(shortfall) / length * across.Length(*this));
    this->*axis.end += shortfall;
    return true;
}

void BaseCtrl::DrawOutline(DeviceContext& page, unsigned borderedSides) const
{
    if (!(borderedSides & FieldBorder::kLeft))
        page.VLine(left, top, bottom, kOutlinePen);
    if (!(borderedSides & FieldBorder::kRight))
        page.VLine(right, top, bottom, kOutlinePen);
    if (!(borderedSides & FieldBorder::kTop))
        page.HLine(left, right, top, kOutlinePen);
    if (!(borderedSides & FieldBorder::kBottom))
        page.HLine(left, right, bottom, kOutlinePen);
}

void BaseCtrl::DrawSelection(DeviceContext& page) const
{
    if (Util::Ops::Verify(IsSelected(), "m_Selected && m_Tracker != NULL"))
        m_Tracker->Draw(page);
}

PressResult BaseCtrl::OnLButtonDown(SelectMode mode, POINT point)
{
    if (!GetBoundRect().Contains(point))
        return PressResult::Missed;
    Select(mode);
    return PressResult::Selected;
}

TrackerHit BaseCtrl::OnSetCursor() const
{
    return m_Tracker ? m_Tracker->SetCursor(m_Owner->GetMousePos()) : TrackerHit::Nothing;
}

TrackerHit BaseCtrl::HitTest(POINT point) const
{
    constexpr int kReach = RectTracker::kHandleSize / 2;
    constexpr TrackerHit kZones[3][3] = {{TrackerHit::TopLeft, TrackerHit::Top, TrackerHit::TopRight},
                                         {TrackerHit::Left, TrackerHit::Middle, TrackerHit::Right},
                                         {TrackerHit::BottomLeft, TrackerHit::Bottom, TrackerHit::BottomRight}};
    if (!Inflated(kReach, kReach).Contains(point))
        return TrackerHit::Nothing;
    // For a control from 100 to 200 and a reach of 3, the inner part runs from 103 to 197: 101
    // falls in zone 0, 150 in zone 1 and 198 in zone 2. The vertical zone picks the row of the
    // table, the horizontal one the column.
    const RECT inner = Inflated(-kReach, -kReach);
    const auto zone = [&](const Axis& axis) {
        const int place = point.*axis.coordinate;
        if (place < inner.*axis.start)
            return 0;
        return place < inner.*axis.end ? 1 : 2;
    };
    return kZones[zone(kVertical)][zone(kHorizontal)];
}

bool BaseCtrl::Track(DeviceContext& page, POINT point)
{
    if (!m_Tracker || !m_Tracker->Track(page, m_Owner->GetWindow(), point, false))
        return false;
    const RECT tracked = m_Tracker->GetRect();
    if (tracked == Rect())
        return false;
    // Recorded only when the drag ended with a different rectangle, so a click on a handle leaves
    // no entry.
    m_Owner->Record(UA_SIZE, [&] { ResizeRect(tracked); });
    return true;
}

void BaseCtrl::SyncTracker()
{
    if (m_Tracker)
        m_Tracker->Sync(*this, m_MinSize);
}

void BaseCtrl::Select(SelectMode mode)
{
    // Read before SetSelected, after which the answer would be true in any case.
    const bool newlySelected = !IsSelected();
    SetSelected(true);
    m_Owner->NotifySelected(mode, *this, newlySelected);
}

void BaseCtrl::SelectIfCentreIn(SelectMode mode, const RECT& rect)
{
    if (rect.Contains({kHorizontal.Middle(*this), kVertical.Middle(*this)}))
        Select(mode);
}

void BaseCtrl::SetSelected(bool selected, unsigned style)
{
    // Selecting a selected control keeps its tracker, and the style passed is then ignored.
    if (!selected) {
        m_Tracker.reset();
    } else if (!m_Tracker) {
        m_Tracker.emplace(*this, style, this);
        SyncTracker();
    }
}

void BaseCtrl::SetAnchor(bool anchor)
{
    if (m_Tracker)
        m_Tracker->SetAnchor(anchor);
}

void BaseCtrl::ZoomParmChanged()
{
    // The rectangle and the minimum size must be renewed before the tracker, which copies from
    // both. ChangeRect is bypassed: a zoom changes the view, so neither the print entries nor the
    // editor's notice of a change is touched.
    DataToCtrl();
    UpdateMinSize();
    SyncTracker();
}

void BaseCtrl::OffsetRect(int dx, int dy)
{
    ChangeRect(Moved(dx, dy));
}

void BaseCtrl::ResizeRect(const RECT& rect)
{
    ChangeRect(rect);
}

void BaseCtrl::ChangeRect(const RECT& rect)
{
    const RECT old = Rect();
    if (rect == old)
        return;
    SetRect(rect);
    CtrlToData();
    SyncTracker();
    m_Owner->NotifyChange(old, rect);
}

void BaseCtrl::UpdateMinSize()
{
    m_MinSize = {Coord::ToPixels(kMinimumSide), Coord::ToPixels(kMinimumSide)};
}

RECT BaseCtrl::GetBoundRect() const
{
    return m_Tracker ? m_Tracker->GetTrueRect() : Rect();
}

// The size counts one place for a terminator. For size 10, nine bytes fit whole, while a longer
// text is cut to six bytes plus the dots. Size 3 leaves two dots and no text; sizes 1 and 0 leave
// nothing.
Util::TString BaseCtrl::GetDescription(std::size_t size) const
{
    constexpr std::string_view kEllipsis = "...";
    Util::TString text = Describe();
    if (text.size() < size)
        return text;
    const std::size_t room = size > 0 ? size - 1 : 0;
    const std::string_view dots = kEllipsis.substr(0, room);
    return Util::TString(Util::CutToBytes(text, room - dots.size())).append(dots);
}
