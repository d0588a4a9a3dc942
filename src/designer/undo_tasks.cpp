#include "designer/undo_tasks.h"

#include "designer/form_editor.h"

CtrlTask::CtrlTask(UndoAction action, Mode mode, CFormEditor& editor, const CtrlList& ctrls)
    : Task(action, mode), m_Editor(editor), m_Ctrls(ctrls), m_Changed(editor.IsChanged())
{
    Util::Ops::Verify(!ctrls.empty(), "ctrlList.GetItemCount() > 0");
    for (BaseCtrl* ctrl : ctrls) {
        if (ctrl->IsAnchor())
            m_Anchor = ctrl;
    }
}

void CtrlTask::Fire()
{
    m_Editor.ClearSelection();
    if (Restore()) {
        m_Editor.GetLayout().Sort();
        m_Editor.SelectCtrls(m_Ctrls, m_Anchor);
    }
    m_Editor.RestoreChanged(m_Changed);
}

EditTask::EditTask(UndoAction action, Mode mode, CFormEditor& editor, const CtrlList& ctrls)
    : CtrlTask(action, mode, editor, ctrls)
{
    for (BaseCtrl* ctrl : ctrls)
        m_Clones.push_back(ctrl->Clone());
}

bool EditTask::Restore()
{
    for (const auto& clone : m_Clones) {
        BaseCtrl& ctrl = *clone->GetSource();
        const RECT old = ctrl.Rect();
        clone->ZoomParmChanged();
        ctrl.Assign(*clone);
        m_Editor.NotifyChange(old, ctrl);
    }
    return true;
}

AddTask::AddTask(UndoAction action, Mode mode, CFormEditor& editor, const CtrlList& ctrls)
    : CtrlTask(action, mode, editor, ctrls)
{}

bool AddTask::Restore()
{
    for (BaseCtrl* ctrl : m_Ctrls) {
        if (ShouldRemove())
            m_Editor.GetLayout().RemoveCtrl(*ctrl);
        else
            m_Editor.GetLayout().AddCtrl(*ctrl);
        m_Editor.NotifyChange(*ctrl, *ctrl);
    }
    return !ShouldRemove();
}

void CFormEditor::SetupUndo(UndoAction action, const CtrlList* ctrls)
{
    SetupTask(action, Task::UM_UNDO, ctrls ? *ctrls : m_Selection);
}

void CFormEditor::SetupRedo(UndoAction action, const CtrlList* ctrls)
{
    SetupTask(action, Task::UM_REDO, ctrls ? *ctrls : m_Selection);
}

void CFormEditor::SetupTask(UndoAction action, Task::Mode mode, const CtrlList& ctrls)
{
    if (action == UA_MOVE || action == UA_SIZE || action == UA_STYLE)
        m_UndoMgr.AddTask(std::make_unique<EditTask>(action, mode, *this, ctrls));
    else
        m_UndoMgr.AddTask(std::make_unique<AddTask>(action, mode, *this, ctrls));
}
