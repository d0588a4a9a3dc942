/*
 * Turns a template into the page's controls, keeps them sorted in drawing order, and writes them
 * back. Construct makes controls for the entries of printed fields, and Create then ties them to
 * the editor, which OnLButtonDown needs. The layout owns its controls in two lists, on the page
 * and removed; RemoveCtrl and AddCtrl move a control between them without destroying it, so
 * pointers to it stay valid. UpdateChanges finally works through both lists, as entries taken off
 * the page must also leave the template.
 */
#include "designer/layout.h"

#include "core/form_style.h"
#include "designer/form_editor.h"
#include "designer/table_ctrl.h"
#include "print/default_entries.h"

#include <tuple>

namespace {

using FldType = BaseCtrl::FldType;

FldType DataTypeOf(const FormField& field)
{
    if (dynamic_cast<const FormTextField*>(&field))
        return FldType::Text;
    return dynamic_cast<const FormImageField*>(&field) ? FldType::Image : FldType::Data;
}

/// Controls are drawn in the order in which they print; those without a place in it, such as the table, come last.
auto DrawingOrderOf(const BaseCtrl& ctrl)
{
    const auto* entry = dynamic_cast<const FldCtrl*>(&ctrl);
    // The leading true sorts these after all others, whose tuples start with false. Among
    // themselves they compare equal.
    if (!entry || ctrl.GetZOrder() == BaseCtrl::kNoZOrder)
        return std::tuple(true, CF_LAYER{}, 0, false, 0, false);
    // The lower layer comes first, then the lower Z order. Within these, new entries follow
    // existing ones, and at the same index the label precedes the data, since false sorts before
    // true.
    return std::tuple(false, entry->GetPrintResInfo()->GetLayer(), entry->GetZOrder(),
                      entry->GetFldIndex() == FldCtrl::kNewEntry, entry->GetFldIndex(), !entry->IsLabel());
}

/// Whether the first control is drawn before the second.
bool CompareCtrlOrder(const std::unique_ptr<BaseCtrl>& a, const std::unique_ptr<BaseCtrl>& b)
{
    return DrawingOrderOf(*a) < DrawingOrderOf(*b);
}

int FldIndexOf(const BaseCtrl& ctrl)
{
    const auto* entry = dynamic_cast<const FldCtrl*>(&ctrl);
    return entry ? entry->GetFldIndex() : 0;
}

/// Whether the first control's entry comes later in its field than the second's, so that it goes first.
bool CompareFldIndex(const std::unique_ptr<BaseCtrl>& a, const std::unique_ptr<BaseCtrl>& b)
{
    return FldIndexOf(*a) > FldIndexOf(*b);
}

Layout::OwnedCtrls::iterator Find(Layout::OwnedCtrls& list, const BaseCtrl* ctrl)
{
    return std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == ctrl; });
}

/// Puts a control into the page's list after those that are drawn before it or with it.
BaseCtrl* InsertInOrder(Layout::OwnedCtrls& list, std::unique_ptr<BaseCtrl> ctrl)
{
    // Taken now, since ctrl is empty once it has been moved into the list.
    BaseCtrl* inserted = ctrl.get();
    list.insert(std::upper_bound(list.begin(), list.end(), ctrl, CompareCtrlOrder), std::move(ctrl));
    return inserted;
}

} // namespace

void Layout::Construct(const CFormStyle& style)
{
    for (FormField* field : style.GetFieldManager().MakeMainIterator()) {
        if (!field->GetIsPrinted() || dynamic_cast<const FormFixedArtField*>(field))
            continue;
        // UsesData is tested in the loop's condition, so a field without data makes no data
        // control but still goes on to its labels.
        for (int index = 0; field->UsesData() && index < field->GetNumberOfDataFields(); ++index)
            AddCtrl(*field, DataTypeOf(*field), index);
        if (!field->UsesLabel() || IsLabelHidden(style, *field))
            continue;
        for (int index = 0; index < field->GetNumberOfLabelFields(); ++index)
            AddCtrl(*field, FldType::Label, index);
    }
}

void Layout::Create(CFormEditor& editor)
{
    m_Editor = &editor;
    for (const auto& ctrl : m_CtrlList)
        ctrl->Create(editor);
    Sort();
}

void Layout::Destroy()
{
    for (const auto& ctrl : m_CtrlList)
        ctrl->Destroy();
}

FldCtrl* Layout::Adopt(std::unique_ptr<FldCtrl> ctrl)
{
    // A column does not stand on the page by itself: it becomes a member of the one table, which
    // is made when the first column arrives.
    if (!dynamic_cast<const FormColumnField*>(&ctrl->GetField()))
        return static_cast<FldCtrl*>(InsertInOrder(m_CtrlList, std::move(ctrl)));
    if (!m_Table)
        m_Table = static_cast<TableCtrl*>(InsertInOrder(m_CtrlList, std::make_unique<TableCtrl>()));
    if (!Util::Ops::Verify(m_Table != nullptr, "m_Table != NULL"))
        return nullptr;
    return m_Table->AddCtrl(std::move(ctrl));
}

FldCtrl* Layout::AddCtrl(FormField& field, FldType type, const CPrintResInfo& attributes, const Util::TString& text)
{
    return Adopt(std::make_unique<FldCtrl>(field, type, attributes, text));
}

FldCtrl* Layout::AddCtrl(FormField& field, FldType type, int index)
{
    return Adopt(std::make_unique<FldCtrl>(field, type, index));
}

void Layout::AddCtrl(BaseCtrl& removed)
{
    if (!Util::Ops::Verify(Find(m_CtrlList, &removed) == m_CtrlList.end(),
                           "m_CtrlList.LinearFindID (&ctrl, 0) == ULISTITEMID_NULL"))
        return;
    // The layout owns the controls that it keeps off the page, and no other can come in.
    const auto place = Find(m_RemovedList, &removed);
    if (!Util::Ops::Verify(place != m_RemovedList.end(), "ctrl->m_Layout == this"))
        return;
    std::unique_ptr<BaseCtrl> ctrl = std::move(*place);
    m_RemovedList.erase(place);
    // The zoom may have changed while the control was off the page.
    ctrl->ZoomParmChanged();
    // The control is placed by drawing order, not at its former position; among equals it comes
    // last.
    InsertInOrder(m_CtrlList, std::move(ctrl));
}

void Layout::RemoveCtrl(BaseCtrl& ctrl)
{
    if (!Util::Ops::Verify(ctrl.CanRemove(), "ctrl->CanRemove()"))
        return;
    const auto place = Find(m_CtrlList, &ctrl);
    if (place == m_CtrlList.end())
        return;
    // Kept rather than destroyed, because undo tasks still name the control and UpdateChanges has
    // yet to remove its entry.
    m_RemovedList.push_back(std::move(*place));
    m_CtrlList.erase(place);
}

void Layout::Sort()
{
    // Stable, so that controls with equal keys keep their order.
    std::stable_sort(m_CtrlList.begin(), m_CtrlList.end(), CompareCtrlOrder);
}

void Layout::UpdateChanges()
{
    // Controls know their entries by the indexes that these had at the start, so nothing may move before the updates
    // are done, and removals go from the back. New entries come last, when there is most room for them.
    for (const auto& ctrl : m_CtrlList) {
        if (FldIndexOf(*ctrl) != FldCtrl::kNewEntry)
            ctrl->UpdateChanges();
    }
    // With entries 0 and 2 to be removed, 2 goes first; removing 0 first would turn 2 into 1, and
    // the stored index would miss it.
    std::stable_sort(m_RemovedList.begin(), m_RemovedList.end(), CompareFldIndex);
    for (const auto& ctrl : m_RemovedList)
        ctrl->RemoveField();
    for (const auto& ctrl : m_CtrlList) {
        if (FldIndexOf(*ctrl) == FldCtrl::kNewEntry)
            ctrl->UpdateChanges();
    }
}

bool Layout::ValidateBound(const RECT& bound)
{
    bool allInside = true;
    for (const auto& ctrl : m_CtrlList) {
        if (Encloses(bound, *ctrl))
            continue;
        allInside = false;
        // The control first moves whole to the page's origin and is cut down only if it still does
        // not fit: one 900 wide in a bound from 0 to 800 ends up at 0 to 800. Left and top stay at
        // 0, which gives ResizeRect the unmoved edges that a group needs.
        ctrl->OffsetRect(-ctrl->left, -ctrl->top);
        if (!Encloses(bound, *ctrl))
            ctrl->ResizeRect({0, 0, std::min(bound.right, ctrl->right), std::min(bound.bottom, ctrl->bottom)});
    }
    // False reports that at least one control lay outside before the call.
    return allInside;
}

void Layout::Draw(DeviceContext& page, const RECT& update) const
{
    for (const auto& ctrl : m_CtrlList)
        ctrl->Draw(page, update);
}

void Layout::DrawSelection(DeviceContext& page, const CtrlList& selection)
{
    if (selection.empty())
        return;
    // Set aside in the loop and drawn last. A selection that is not empty must contain an anchor,
    // or the check below fails after the others have been drawn.
    BaseCtrl* anchor = nullptr;
    for (BaseCtrl* ctrl : selection) {
        if (ctrl->IsAnchor()) {
            anchor = ctrl;
            continue;
        }
        ctrl->SyncTracker();
        ctrl->DrawSelection(page);
    }
    // The anchor's solid handles go on top.
    if (!Util::Ops::Verify(anchor != nullptr, "anchor != NULL"))
        return;
    anchor->SyncTracker();
    anchor->DrawSelection(page);
}

PressResult Layout::OnLButtonDown(SelectMode mode, POINT point)
{
    const auto girth = [](const BaseCtrl& ctrl) { return ctrl.Width() + ctrl.Height(); };
    BaseCtrl* smallest = nullptr;
    for (const auto& ctrl : m_CtrlList) {
        // A handle of the sole selected control wins over whatever else lies at the point, even a
        // smaller control.
        if (m_Editor->GetNumSelected() == 1 && ctrl->IsSelected() && IsHandle(ctrl->GetTracker()->HitTest(point)))
            return ctrl->OnLButtonDown(mode, point);
        // Of overlapping controls the one with the least width plus height is hit, so a 200 by 20
        // field (220) can be picked inside a 300 by 100 one (400). For equal sums the one drawn
        // earlier is kept.
        if (ctrl->GetBoundRect().Contains(point) && (!smallest || girth(*ctrl) < girth(*smallest)))
            smallest = ctrl.get();
    }
    return smallest ? smallest->OnLButtonDown(mode, point) : PressResult::Missed;
}

void Layout::DoSelect(SelectMode mode, const RECT& rect)
{
    for (const auto& ctrl : m_CtrlList)
        ctrl->SelectIfCentreIn(mode, rect);
}

bool Layout::SelectNextCtrl(const BaseCtrl* ctrl, bool backwards)
{
    auto next = m_CtrlList.begin();
    // Without a control to start from, the first one is taken, whichever the direction.
    if (ctrl) {
        const auto place = Find(m_CtrlList, ctrl);
        if (!Util::Ops::Verify(place != m_CtrlList.end(), "tmp == ctrl") || (backwards && place == m_CtrlList.begin()))
            return false;
        next = backwards ? place - 1 : place + 1;
    }
    // There is no wrapping round: past either end the answer is false and the selection is left as
    // it was.
    if (next == m_CtrlList.end())
        return false;
    (*next)->Select(SelectMode::Replace);
    return true;
}

void Layout::SetSelected(bool selected)
{
    for (const auto& ctrl : m_CtrlList)
        ctrl->SetSelected(selected);
}

void Layout::OffsetRect(int dx, int dy)
{
    for (const auto& ctrl : m_CtrlList)
        ctrl->OffsetRect(dx, dy);
}

void Layout::ZoomParmChanged()
{
    for (const auto& ctrl : m_CtrlList)
        ctrl->ZoomParmChanged();
}

int Layout::CountCtrlsOfKind(STYLE_FIELDS id, FldType type) const
{
    // Only controls on the page count, and any type other than Label counts the data controls. The
    // cast is reached only by controls that RefersToField has accepted, so the order of the two
    // tests matters.
    return static_cast<int>(std::count_if(m_CtrlList.begin(), m_CtrlList.end(), [&](const auto& ctrl) {
        return ctrl->RefersToField(id) && static_cast<const FldCtrl&>(*ctrl).IsLabel() == (type == FldType::Label);
    }));
}
