#include "designer/group_ctrl.h"

#include "designer/form_editor.h"

namespace {

constexpr int kMinimumSide = kUnitsPerInch * 5 / 4;

/// The rectangle that lies in `to` as `rect` lies in `from`.
D_RECT Scaled(const D_RECT& rect, const D_RECT& from, const D_RECT& to)
{
    D_RECT scaled;
    for (const Axis& axis : {kHorizontal, kVertical}) {
        const double scale = static_cast<double>(axis.Length(to)) / axis.Length(from);
        for (const auto edge : {axis.start, axis.end})
            scaled.*edge = RoundToInt(to.*axis.start + (rect.*edge - from.*axis.start) * scale);
    }
    return scaled;
}

} // namespace

GrpCtrl::GrpCtrl(const GrpCtrl& other) : BaseCtrl(other)
{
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
    UpdateMinSize();
}

void GrpCtrl::WrapMembers()
{
    RECT bound;
    for (const auto& member : m_CtrlList)
        bound = UnionRect(bound, *member);
    if (Util::Ops::Verify(!bound.IsEmpty(), "!GDrawIsRectEmpty (&boundRect)"))
        SetRect(bound);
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
    D_RECT from;
    for (const auto& member : m_CtrlList)
        from = UnionRect(from, member->GetEntryRect());

    // The members are scaled in page units, so that an edge which stays in its pixel does not move at all.
    D_RECT to = Coord::ToUnits(rect);
    bool anchored = false;
    for (const auto edge : {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom}) {
        if (rect.*edge == old.*edge) {
            to.*edge = from.*edge;
            anchored = true;
        }
    }
    if (!Util::Ops::Verify(anchored && !from.IsEmpty(), "ref.x != -1 && ref.y != -1"))
        return;

    for (const auto& member : m_CtrlList)
        member->SetEntryRect(Scaled(member->GetEntryRect(), from, to));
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
        member->ZoomParmChanged();
    WrapMembers();
}
