/*
 * Treats several field controls as one: moving, scaling, drawing and writing are passed on to the
 * members, and the group keeps a rectangle of its own beside theirs. WrapMembers derives that
 * rectangle from the members after Create and DataToCtrl, while OffsetRect and ResizeRect change
 * it directly. Create must come before ResizeRect, which reports to the editor stored there.
 */
#include "designer/group_ctrl.h"

#include "designer/form_editor.h"

namespace {

constexpr int kMinimumSide = kUnitsPerInch * 5 / 4;

} // namespace

GrpCtrl::GrpCtrl(const GrpCtrl& other) : BaseCtrl(other)
{
    // Each member is copied, so that the new group owns its own and can change without touching
    // the other's.
    for (const auto& member : other.m_CtrlList)
        m_CtrlList.push_back(std::make_unique<FldCtrl>(*member));
}

std::unique_ptr<BaseCtrl> GrpCtrl::Clone()
{
    auto clone = std::make_unique<GrpCtrl>(*this);
    clone->m_Source = this;
    return clone;
}

void GrpCtrl::Assign(const BaseCtrl& other)
{
    // The reference cast throws std::bad_cast for anything but a group. Members are paired by
    // position, so both groups must hold equally many in the same order.
    const auto& from = dynamic_cast<const GrpCtrl&>(other);
    if (&from == this || !Util::Ops::Verify(GetCtrlCount() == from.GetCtrlCount(),
                                            "m_CtrlList.GetItemCount() == rhs.m_CtrlList.GetItemCount()"))
        return;
    for (std::size_t i = 0; i < m_CtrlList.size(); ++i)
        m_CtrlList[i]->Assign(*from.m_CtrlList[i]);
    AssignState(from);
}

FldCtrl* GrpCtrl::AddCtrl(std::unique_ptr<FldCtrl> ctrl)
{
    if (!Util::Ops::Verify(ctrl != nullptr, "ctrl != NULL"))
        return nullptr;
    if (ctrl->IsLabel())
        ctrl->SetTrackMode(TrackMode::kHeight);
    return m_CtrlList.emplace_back(std::move(ctrl)).get();
}

void GrpCtrl::Create(CFormEditor& editor)
{
    m_Owner = &editor;
    for (const auto& member : m_CtrlList)
        member->Create(editor);
    WrapMembers();
}

bool GrpCtrl::WrapMembers()
{
    RECT bound;
    for (const auto& member : m_CtrlList)
        bound = UnionRect(bound, *member);
    if (!Util::Ops::Verify(!bound.IsEmpty(), "!GDrawIsRectEmpty (&boundRect)"))
        return false;
    SetRect(bound);
    return true;
}

bool GrpCtrl::UpdateChanges()
{
    for (const auto& member : m_CtrlList)
        member->UpdateChanges();
    return true;
}

bool GrpCtrl::RemoveField()
{
    for (const auto& member : m_CtrlList)
        member->RemoveField();
    return true;
}

void GrpCtrl::Draw(DeviceContext& page, const RECT& update) const
{
    for (const auto& member : m_CtrlList)
        member->Draw(page, update);
    // A second pass, so that no member drawn later covers another's handles.
    for (const auto& member : m_CtrlList) {
        if (member->IsSelected())
            member->DrawSelection(page);
    }
}

void GrpCtrl::OffsetRect(int dx, int dy)
{
    for (const auto& member : m_CtrlList)
        member->OffsetRect(dx, dy);
    BaseCtrl::OffsetRect(dx, dy);
}

void GrpCtrl::ResizeRect(const RECT& rect)
{
    const RECT old = Rect();
    // The members are scaled about the corner that stays in place.
    POINT ref{-1, -1};
    // Dragging the right edge leaves left and top alone, so the top-left corner is fixed; dragging
    // the left edge leaves top and right, so the top-right one is.
    if (rect.left == old.left)
        ref = {old.left, rect.top == old.top ? old.top : old.bottom};
    else if (rect.top == old.top)
        ref = {old.right, old.top};
    else if (rect.right == old.right || rect.bottom == old.bottom)
        ref = {old.right, old.bottom};
    if (!Util::Ops::Verify(ref.x != -1 && ref.y != -1, "ref.x != -1 && ref.y != -1"))
        return;
    // The entries are scaled in units rather than pixels, so the fixed corner is converted too.
    const POINT corner = Coord::ToUnits(ref);
    const double sx = static_cast<double>(rect.Width()) / old.Width();
    const double sy = static_cast<double>(rect.Height()) / old.Height();
    const auto scale = [](int value, double factor, int fixed) {
        // With factor 2 and the fixed corner at 100, 100 gives 200 - 100 = 100 and stays, while
        // 150 gives 300 - 100 = 200.
        return RoundToInt(value * factor + (1 - factor) * fixed);
    };
    for (const auto& member : m_CtrlList) {
        const D_RECT entry = member->GetEntryRect();
        member->SetEntryRect({scale(entry.left, sx, corner.x), scale(entry.top, sy, corner.y),
                              scale(entry.right, sx, corner.x), scale(entry.bottom, sy, corner.y)});
    }
    SetRect(rect);
    SyncTracker();
    m_Owner->NotifyChange(old, rect);
}

void GrpCtrl::UpdateMinSize()
{
    m_MinSize = {Coord::ToPixels(kMinimumSide), Coord::ToPixels(kMinimumSide)};
}

void GrpCtrl::CtrlToData()
{
    for (const auto& member : m_CtrlList)
        member->CtrlToData();
}

void GrpCtrl::DataToCtrl()
{
    for (const auto& member : m_CtrlList)
        member->DataToCtrl();
    WrapMembers();
}

void GrpCtrl::ZoomParmChanged()
{
    DataToCtrl();
    // Members that cover nothing leave no rectangle for a tracker.
    if (!WrapMembers() || !IsSelected() || !Util::Ops::Verify(GetTracker() != nullptr, "m_Tracker != NULL"))
        return;
    // Whether this is the anchor is read before deselecting, and put back once the group is
    // selected again.
    const bool anchor = IsAnchor();
    SetSelected(false);
    SetSelected(true);
    SetAnchor(anchor);
}
