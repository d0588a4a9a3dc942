#include "designer/table_ctrl.h"

#include "designer/form_editor.h"
#include "designer/mouse_capture.h"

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

void TableCtrl::ResizeRect(const RECT& rect)
{
    GrpCtrl::ResizeRect(rect);
    const auto& cells = GetCtrls();
    const auto title = std::find_if(cells.begin(), cells.end(), [](const auto& cell) { return cell->IsLabel(); });
    if (!Util::Ops::Verify(title != cells.end() && m_LblHeight > 0, "m_LblHeight > 0"))
        return;

    const int delta = m_LblHeight - (*title)->GetEntryRect().Height();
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
            m_MinSize.x += kLeastCellSize;
            m_LblHeight = cell->GetEntryRect().Height();
        }
    }
    m_MinSize.y = Coord::ToPixels(m_LblHeight) + kLeastCellSize;
    Util::Ops::Verify(m_MinSize.x != 0, "m_MinSize.x != 0 && m_MinSize.y != 0");
    SyncTracker();
}

TrackerHit TableCtrl::OnSetCursor() const
{
    const POINT point = m_Owner->GetMousePos();
    if (HitTest(point) != TrackerHit::Middle)
        return GrpCtrl::OnSetCursor();
    for (const auto& cell : GetCtrls()) {
        const TrackerHit hit = cell->HitTest(point);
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
    if (hit == TrackerHit::Nothing)
        return PressResult::Missed;

    const bool onBoundary = hit == TrackerHit::ColumnBoundary || hit == TrackerHit::RowBoundary;
    if (onBoundary && IsSelected() && m_Owner->GetNumSelected() == 1) {
        const bool dragged = hit == TrackerHit::ColumnBoundary ? TrackColumnWidth(point) : TrackRowHeight(point);
        m_Owner->UpdateToolbar();
        return dragged ? PressResult::Dragged : PressResult::Missed;
    }

    const PressResult result = GrpCtrl::OnLButtonDown(mode, point);
    // A shift-click may just have taken the table out of the selection.
    if (hit == TrackerHit::Middle && IsSelected())
        PickCellAt(point);
    return result;
}

void TableCtrl::PickCellAt(POINT point)
{
    const auto& cells = GetCtrls();
    const auto picked =
        std::find_if(cells.begin(), cells.end(), [&](const auto& cell) { return cell->Contains(point); });
    if (picked == cells.end())
        return;
    ShowCurrentCell(false);
    m_SelCtrlID = picked - cells.begin();
    ShowCurrentCell(true);
    if (m_Owner->IsCopyStyleAvailable())
        (*picked)->CopyStyle();
}

bool TableCtrl::TrackBoundary(const Axis& axis, POINT point)
{
    const Axis across = axis.Across();
    UList<FldCtrl*> before;
    UList<FldCtrl*> after;
    int lowest = 0;
    int highest = 0;
    for (const auto& cell : GetCtrls()) {
        POINT probe = point;
        probe.*across.coordinate = across.Middle(*cell);
        const TrackerHit hit = cell->HitTest(probe);
        const RectTracker::Edge* edge = IsHandle(hit) ? RectTracker::GetModifyPointers(hit).On(axis) : nullptr;
        if (edge && edge->member == axis.end) {
            before.push_back(cell.get());
            lowest = std::max(lowest, cell->Rect().*axis.start + RectTracker::kHandleSize);
        } else if (edge) {
            after.push_back(cell.get());
            highest = std::max(highest, cell->Rect().*axis.end - RectTracker::kHandleSize);
        }
    }
    if (!Util::Ops::Verify(!before.empty() && !after.empty() && lowest <= highest,
                           "there are cells on both sides of the boundary"))
        return false;

    const int start = before.back()->Rect().*axis.end;
    const int place = DragLine(axis, start, lowest, highest);
    if (place == start)
        return true;

    const auto moveEdge = [&](const UList<FldCtrl*>& cells, std::int32_t RECT::*edge) {
        for (FldCtrl* cell : cells) {
            D_RECT entry = cell->GetEntryRect();
            entry.*edge = Coord::ToUnits(place);
            cell->SetEntryRect(entry);
        }
    };
    m_Owner->Record(UA_SIZE, [&] {
        moveEdge(before, axis.end);
        moveEdge(after, axis.start);
        UpdateMinSize();
        m_Owner->NotifyChange(*this, *this);
    });
    return true;
}

int TableCtrl::DragLine(const Axis& axis, int start, int lowest, int highest) const
{
    m_Owner->UpdateWindow();
    DeviceContext page = m_Owner->GetPageDC();
    const auto invertLine = [&](int place) {
        RECT line = Rect();
        line.*axis.start = place;
        line.*axis.end = place + 1;
        page.FillRect(line, kBlack, MixMode::Invert);
    };
    const auto snappedMouse = [&] {
        POINT mouse = m_Owner->GetMousePos();
        m_Owner->SnapToGrid(mouse, m_Owner->GetPaper(), false);
        return mouse.*axis.coordinate;
    };

    const MouseCapture capture(m_Owner->GetWindow());
    int place = start;
    int lastMouse = snappedMouse();
    invertLine(place);
    while (capture.Continues()) {
        const int mouse = snappedMouse();
        if (std::exchange(lastMouse, mouse) == mouse)
            continue;
        invertLine(place);
        place = std::clamp(mouse, lowest, highest);
        invertLine(place);
    }
    invertLine(place);
    return place;
}

bool TableCtrl::OnDblClick()
{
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
    return CurrentCell() ? CurrentCell()->GetDescription() : GrpCtrl::Describe();
}
