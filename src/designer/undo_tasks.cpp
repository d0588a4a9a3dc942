/*
 * Builds and replays the undo and redo steps of the form editor. SetupUndo and SetupRedo pick the
 * controls, SetupTask picks the kind of task by action, and the undo manager takes ownership of
 * the result. An edit task holds clones and writes them back into their live sources, while an add
 * task holds the controls themselves and moves them on or off the layout. Both remember the
 * editor's changed flag at construction and restore it as the last step of Fire.
 */
#include "designer/undo_tasks.h"

#include "designer/form_editor.h"

namespace {

template <typename Kind>
std::unique_ptr<Task> MakeTask(UndoAction action, Task::Mode mode, CFormEditor& editor, const CtrlList& ctrls)
{
    auto task = std::make_unique<Kind>(action, mode, editor);
    task->AddItem(ctrls);
    return task;
}

} // namespace

EditTask::EditTask(UndoAction action, Mode mode, CFormEditor& editor)
    : Task(action, mode), m_Editor(editor), m_Changed(editor.IsChanged())
{}

std::size_t EditTask::AddItem(const CtrlList& selList)
{
    // An empty list is reported but adds nothing, and Fire then returns before it touches the
    // selection.
    Util::Ops::Verify(!selList.empty(), "selList.GetItemCount() > 0");
    for (BaseCtrl* ctrl : selList) {
        if (Util::Ops::Verify(ctrl != nullptr, "ctrl != NULL"))
            m_SelList.push_back(ctrl->Clone());
    }
    return m_SelList.size();
}

void EditTask::Fire()
{
    if (!Util::Ops::Verify(!m_SelList.empty(), "m_SelList.GetItemCount() > 0"))
        return;
    m_Editor.ClearSelection();
    for (const auto& clone : m_SelList) {
        BaseCtrl* cloneRef = clone->GetSource();
        if (Util::Ops::Verify(cloneRef != nullptr, "cloneRef != NULL"))
            m_Editor.AddToSelection(*cloneRef, clone->IsAnchor());
    }
    // The clones must match the present zoom before their state is copied into the live controls.
    ZoomParmChanged();
    for (const auto& clone : m_SelList) {
        BaseCtrl* cloneRef = clone->GetSource();
        if (!cloneRef)
            continue;
        // Assign overwrites the rectangle, so the old one is saved first for NotifyChange, which
        // needs both places.
        const RECT old = cloneRef->Rect();
        cloneRef->Assign(*clone);
        m_Editor.GetLayout().Sort();
        m_Editor.NotifyChange(old, *cloneRef);
    }
    m_Editor.RestoreChanged(m_Changed);
}

void EditTask::ZoomParmChanged()
{
    for (const auto& clone : m_SelList)
        clone->ZoomParmChanged();
}

AddTask::AddTask(UndoAction action, Mode mode, CFormEditor& editor)
    : Task(action, mode), m_Editor(editor), m_Changed(editor.IsChanged())
{}

std::size_t AddTask::AddItem(const CtrlList& ctrlList)
{
    Util::Ops::Verify(!ctrlList.empty(), "ctrlList.GetItemCount() > 0");
    for (BaseCtrl* ctrl : ctrlList) {
        if (!Util::Ops::Verify(ctrl != nullptr, "*ppCtrl != NULL"))
            continue;
        // The pointer itself is kept, so a control taken off the layout must stay alive while the
        // task may still put it back.
        m_ctrlList.push_back(ctrl);
        if (ctrl->IsSelected() && ctrl->IsAnchor())
            m_Anchor = ctrl;
    }
    return m_ctrlList.size();
}

void AddTask::Fire()
{
    if (!Util::Ops::Verify(!m_ctrlList.empty(), "m_ctrlList.GetItemCount() > 0"))
        return;
    m_Editor.ClearSelection();
    for (BaseCtrl* ctrl : m_ctrlList) {
        // Undoing an add gives false == false, so the control goes; undoing a remove gives true ==
        // false, so it returns. Redo turns both around.
        if (ShouldRemove()) {
            m_Editor.GetLayout().RemoveCtrl(*ctrl);
        } else {
            m_Editor.GetLayout().AddCtrl(*ctrl);
            m_Editor.AddToSelection(*ctrl, ctrl == m_Anchor);
        }
        m_Editor.NotifyChange(*ctrl, *ctrl);
    }
    m_Editor.RestoreChanged(m_Changed);
}

void AddTask::ZoomParmChanged()
{
    for (BaseCtrl* ctrl : m_ctrlList)
        ctrl->ZoomParmChanged();
}

void CFormEditor::AddToSelection(BaseCtrl& ctrl, bool anchor)
{
    ctrl.SetSelected(true, SelectionStyle::kControl);
    if (anchor) {
        ctrl.SetAnchor(true);
        m_Anchor = &ctrl;
    }
    // Appends without looking for the control in the list, so the Fire methods clear the selection
    // first.
    m_Selection.push_back(&ctrl);
    InvalidateRect(ctrl, Repaint::HandlesOnly);
    UpdateSelBound();
}

void CFormEditor::SetupUndo(UndoAction action, const CtrlList* ctrls)
{
    // Without a list the current selection is used, which is not accepted for controls being added
    // or duplicated.
    if (Util::Ops::Verify((action != UA_ADD && action != UA_DUPLICATE) || ctrls != nullptr,
                          "(action != UA_ADD && action != UA_DUPLICATE) || pCtrlList != NULL"))
        SetupTask(action, Task::UM_UNDO, ctrls ? *ctrls : m_Selection);
}

void CFormEditor::SetupRedo(UndoAction action, const CtrlList* ctrls)
{
    if (Util::Ops::Verify(action != UA_REMOVE || ctrls != nullptr, "action != UA_REMOVE || pCtrlList != NULL"))
        SetupTask(action, Task::UM_REDO, ctrls ? *ctrls : m_Selection);
}

void CFormEditor::SetupTask(UndoAction action, Task::Mode mode, const CtrlList& ctrls)
{
    // The first three actions leave the control on the page, so a copy of its state is enough; the
    // others change which controls the page has.
    switch (action) {
    case UA_MOVE:
    case UA_SIZE:
    case UA_STYLE:
        m_UndoMgr.AddTask(MakeTask<EditTask>(action, mode, *this, ctrls));
        return;
    case UA_ADD:
    case UA_DUPLICATE:
    case UA_REMOVE:
        m_UndoMgr.AddTask(MakeTask<AddTask>(action, mode, *this, ctrls));
        return;
    }
    // Any other code is no action that the history knows.
}
