/*
 * Keeps a table of title and data cells working as one control: resizes it, finds and drags the
 * boundaries between its cells, and forwards single-entry requests to one current cell.
 * OnLButtonDown asks OnSetCursor what lies under the mouse, then either drags through
 * TrackBoundary and DragLine or lets the group take the press and picks a cell. ResizeRect relies
 * on the title height that UpdateMinSize last measured, so UpdateMinSize has to run after anything
 * that changes that height on purpose.
 */
#include "designer/table_ctrl.h"

#include "designer/form_editor.h"
#include "designer/mouse_capture.h"

#include <limits>
#include <utility>

namespace {

/// The least width of each column, and height of the data row, when the whole table is resized.
constexpr int kLeastCellSize = 4 * RectTracker::kHandleSize;

} // namespace

std::unique_ptr<BaseCtrl> TableCtrl::Clone()
{
    auto clone = std::make_unique<TableCtrl>(*this);
    clone->m_Source = this;
    return clone;
}

void TableCtrl::Assign(const BaseCtrl& other)
{
    const auto& from = dynamic_cast<const TableCtrl&>(other);
    GrpCtrl::Assign(from);
    // An index, not a pointer, so it picks out this table's own cell at the same place in the
    // list.
    m_SelCtrlID = from.m_SelCtrlID;
    m_LblHeight = from.m_LblHeight;
}

FldCtrl* TableCtrl::CurrentCell() const
{
    return m_SelCtrlID ? GetCtrls()[*m_SelCtrlID].get() : nullptr;
}

void TableCtrl::ShowCurrentCell(bool selected)
{
    if (FldCtrl* cell = CurrentCell()) {
        cell->SetSelected(selected, SelectionStyle::kCell);
        m_Owner->InvalidateRect(*cell, Repaint::WithHandles);
    }
}

void TableCtrl::SetSelected(bool selected, unsigned style)
{
    GrpCtrl::SetSelected(selected, style);
    if (!m_SelCtrlID && GetCtrlCount() > 0)
        m_SelCtrlID = 0;
    ShowCurrentCell(selected);
}

void TableCtrl::Create(CFormEditor& editor)
{
    GrpCtrl::Create(editor);
    UpdateMinSize();
}

void TableCtrl::ResizeRect(const RECT& rect)
{
    GrpCtrl::ResizeRect(rect);
    const auto& cells = GetCtrls();
    const auto title = std::find_if(cells.begin(), cells.end(), [](const auto& cell) { return cell->IsLabel(); });
    if (!Util::Ops::Verify(title != cells.end() && m_LblHeight > 0, "m_LblHeight > 0"))
        return;

    // The group's resize scaled the title too, and the data row takes up the difference. With a
    // title of 20 scaled to 30, delta is -10: title bottoms and data tops both move up by 10, and
    // the table's outer edges stay.
    const int delta = m_LblHeight - (*title)->GetEntryRect().Height();
    if (delta == 0)
        return;
    for (const auto& cell : cells) {
        D_RECT entry = cell->GetEntryRect();
        (cell->IsLabel() ? entry.bottom : entry.top) += delta;
        cell->SetEntryRect(entry);
    }
    UpdateMinSize();
}

void TableCtrl::UpdateMinSize()
{
    m_MinSize = {};
    m_LblHeight = 0;
    for (const auto& cell : GetCtrls()) {
        if (cell->IsLabel()) {
            // Each column has one title cell, so counting titles counts columns; three columns
            // make the least width 3 * kLeastCellSize.
            m_MinSize.x += kLeastCellSize;
            m_LblHeight = cell->GetEntryRect().Height();
        }
    }
    m_MinSize.y = Coord::ToPixels(m_LblHeight) + kLeastCellSize;
    Util::Ops::Verify(m_MinSize.x != 0 && m_MinSize.y != 0, "m_MinSize.x != 0 && m_MinSize.y != 0");
    SyncTracker();
}

TrackerHit TableCtrl::OnSetCursor() const
{
    const POINT point = m_Owner->GetMousePos();
    if (HitTest(point) != TrackerHit::Middle)
        return GrpCtrl::OnSetCursor();
    for (const auto& cell : GetCtrls()) {
        const TrackerHit hit = cell->HitTest(point);
        // Asking for x first makes a handle that moves both edges count as a column boundary.
        if (IsHandle(hit))
            return RectTracker::GetModifyPointers(hit).x ? TrackerHit::ColumnBoundary : TrackerHit::RowBoundary;
        if (hit == TrackerHit::Middle)
            break;
    }
    return TrackerHit::Middle;
}

PressResult TableCtrl::OnLButtonDown(SelectMode mode, POINT point)
{
    const TrackerHit hit = OnSetCursor();
    const bool onBoundary = hit == TrackerHit::ColumnBoundary || hit == TrackerHit::RowBoundary;
    if (onBoundary && IsSelected() && m_Owner->GetNumSelected() == 1) {
        const bool dragged = hit == TrackerHit::ColumnBoundary ? TrackColumnWidth(point) : TrackRowHeight(point);
        CFormEditor::UpdateToolbar();
        // A row drag changes the title's height; with the old one kept, the next ResizeRect would
        // bring the former height back.
        UpdateMinSize();
        return dragged ? PressResult::Dragged : PressResult::Missed;
    }
    if (hit == TrackerHit::Nothing) {
        UpdateMinSize();
        return PressResult::Missed;
    }
    const PressResult result = GrpCtrl::OnLButtonDown(mode, point);
    // A shift-click may just have taken the table out of the selection, and its cells have no handles then.
    if (hit == TrackerHit::Middle && IsSelected()) {
        PickCellAt(point);
        UpdateMinSize();
        return PressResult::Selected;
    }
    UpdateMinSize();
    return result;
}

void TableCtrl::PickCellAt(POINT point)
{
    const auto& cells = GetCtrls();
    // The loop does not stop at the cell it finds, because the one to deselect may come after it.
    for (std::size_t id = 0; id < cells.size(); ++id) {
        FldCtrl& cell = *cells[id];
        if (cell.GetBoundRect().Contains(point)) {
            cell.SetSelected(true, SelectionStyle::kCell);
            m_Owner->InvalidateRect(cell, Repaint::WithHandles);
            m_SelCtrlID = id;
            if (m_Owner->IsCopyStyleAvailable())
                cell.CopyStyle();
        } else if (cell.IsSelected()) {
            cell.SetSelected(false);
            m_Owner->InvalidateRect(cell, Repaint::WithHandles);
        }
    }
}

namespace {

/// The cells on either side of a boundary, told by where a probe on the boundary meets them.
struct BoundarySides
{
    /// The hits on an edge of a cell before the boundary, and on one after it.
    std::initializer_list<TrackerHit> before;
    std::initializer_list<TrackerHit> after;
    /// The names of the checks on the two sides and the limits.
    const char* beforeCheck;
    const char* afterCheck;
    const char* limitsCheck;
};

// The lists do not own their elements, whose arrays live as long as these constants; a list copied
// out of a temporary BoundarySides would dangle.
const BoundarySides kColumnSides{{TrackerHit::TopRight, TrackerHit::BottomRight, TrackerHit::Right},
                                 {TrackerHit::TopLeft, TrackerHit::BottomLeft, TrackerHit::Left},
                                 "leftCells.GetItemCount() > 0",
                                 "rightCells.GetItemCount() > 0",
                                 "leftLimit > 0 && rightLimit > 0"};
const BoundarySides kRowSides{{TrackerHit::BottomRight, TrackerHit::Bottom},
                              {TrackerHit::TopLeft, TrackerHit::Top},
                              "topCells.GetItemCount() > 0",
                              "bottomCells.GetItemCount() > 0",
                              "topLimit > 0 && bottomLimit > 0"};

bool IsOneOf(TrackerHit hit, std::initializer_list<TrackerHit> hits)
{
    return std::find(hits.begin(), hits.end(), hit) != hits.end();
}

} // namespace

bool TableCtrl::TrackBoundary(const Axis& axis, POINT point)
{
    const BoundarySides& sides = axis.IsHorizontal() ? kColumnSides : kRowSides;
    const Axis across = axis.Across();
    UList<FldCtrl*> before;
    UList<FldCtrl*> after;
    // Every cell on either side keeps at least a handle's width, so the nearest far edge on each side bounds the drag.
    int lowest = 0;
    int highest = std::numeric_limits<int>::max();
    for (const auto& cell : GetCtrls()) {
        POINT probe = point;
        // The probe keeps the mouse's place along the axis but sits halfway across each cell in
        // turn. So a drag begun beside a data cell also finds the title cells that end or start at
        // the same boundary, and they move together.
        probe.*across.coordinate = across.Middle(*cell);
        const TrackerHit hit = cell->HitTest(probe);
        if (IsOneOf(hit, sides.before)) {
            before.push_back(cell.get());
            // With a left column starting at 100 and a right one ending at 300, the boundary may
            // go from 100 plus a handle's width to 300 minus it.
            lowest = std::max(lowest, cell->Rect().*axis.start + RectTracker::kHandleSize);
        } else if (IsOneOf(hit, sides.after)) {
            after.push_back(cell.get());
            highest = std::min(highest, cell->Rect().*axis.end - RectTracker::kHandleSize);
        }
    }
    if (!Util::Ops::Verify(!before.empty(), sides.beforeCheck) ||
        !Util::Ops::Verify(!after.empty(), sides.afterCheck) ||
        !Util::Ops::Verify(lowest > 0 && highest > 0, sides.limitsCheck))
        return false;
    const int start = static_cast<std::int16_t>(before.back()->Rect().*axis.end);
    // Cells too narrow on both sides leave the boundary no room: it is held where it starts.
    if (lowest > highest)
        lowest = highest = start;
    const int place = DragLine(axis, start, lowest, highest);
    // An unmoved boundary still counts as a drag for the caller, but Record is not called for it.
    if (place == start)
        return true;
    const auto moveEdge = [&](const UList<FldCtrl*>& cells, std::int32_t RECT::*edge) {
        for (FldCtrl* cell : cells) {
            RECT rect = cell->Rect();
            rect.*edge = place;
            cell->ResizeRect(rect);
        }
    };
    // Both sides move to the same place within one Record call, so their edges still meet, which
    // is how the next drag finds them.
    m_Owner->Record(UA_SIZE, [&] {
        moveEdge(before, axis.end);
        moveEdge(after, axis.start);
    });
    return true;
}

int TableCtrl::DragLine(const Axis& axis, int start, int lowest, int highest) const
{
    // Pending painting is done first, since a repaint over an inverted line would make the next
    // inversion draw a line instead of removing it.
    m_Owner->UpdateWindow();
    DeviceContext page = m_Owner->GetPageDC();
    // Inverting the same pixels twice restores them, so a line is removed by drawing it again at
    // the same place.
    const auto invertLine = [&](int place) {
        RECT line = Rect();
        line.*axis.start = place;
        line.*axis.end = place + 1;
        page.FillRect(line, kBlack, MixMode::Invert);
    };
    const auto mouseOnPaper = [&] {
        const RECT& paper = m_Owner->GetPaper();
        POINT mouse = ClampInto(m_Owner->GetMousePos(), paper);
        m_Owner->SnapToGrid(mouse, paper, false);
        return mouse.*axis.coordinate;
    };
    const MouseCapture capture(m_Owner->GetWindow());
    // No line shows until the mouse moves.
    std::optional<int> shown;
    // Snapped to the grid like the later readings, so a click without movement leaves `shown`
    // empty and returns the start, even if that is off the grid.
    int lastMouse = mouseOnPaper();
    while (capture.Continues()) {
        const int mouse = mouseOnPaper();
        if (std::exchange(lastMouse, mouse) == mouse)
            continue;
        const int place = std::clamp(mouse, lowest, highest);
        if (shown == place)
            continue;
        if (shown)
            invertLine(*shown);
        invertLine(place);
        shown = place;
    }
    if (!shown)
        return start;
    // The last line must go as well, or it would stay inverted on the page.
    invertLine(*shown);
    return *shown;
}

bool TableCtrl::OnDblClick()
{
    // CanCopyStyle and GetPrintResInfo need just a current cell; this also requires the table to
    // be selected, since the current cell is remembered after deselection.
    return Util::Ops::Verify(IsSelected() && CurrentCell(), "IsSelected() && m_SelCtrlID != ULISTITEMID_NULL") &&
           CurrentCell()->OnDblClick();
}

bool TableCtrl::CanCopyStyle() const
{
    return CurrentCell() && CurrentCell()->CanCopyStyle();
}

const CPrintResInfo* TableCtrl::GetPrintResInfo() const
{
    return CurrentCell() ? CurrentCell()->GetPrintResInfo() : nullptr;
}

Util::TString TableCtrl::Describe() const
{
    if (!Util::Ops::Verify(IsSelected() && CurrentCell(), "IsSelected() && m_SelCtrlID != ULISTITEMID_NULL"))
        return {};
    return CurrentCell()->GetDescription();
}
