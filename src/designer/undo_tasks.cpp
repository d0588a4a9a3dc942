#include "designer/undo_tasks.h"

#include "designer/form_editor.h"

CtrlTask::CtrlTask(UndoAction action, Mode mode, CFormEditor& editor)
    : Task(action, mode), m_Editor(editor), m_Changed(editor.IsChanged())
{}

std::size_t CtrlTask::AddItem(const CtrlList& ctrls)
{
    Util::Ops::Verify(!ctrls.empty(), "ctrlList.GetItemCount() > 0");
    for (BaseCtrl* ctrl : ctrls) {
        m_Ctrls.push_back(ctrl);
        if (ctrl->IsAnchor())
            m_Anchor = ctrl;
    }
    return m_Ctrls.size();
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

std::size_t EditTask::AddItem(const CtrlList& ctrls)
{
    CtrlTask::AddItem(ctrls);
    for (BaseCtrl* ctrl : ctrls)
        m_Clones.push_back(ctrl->Clone());
    return m_Clones.size();
}

void EditTask::ZoomParmChanged()
{
    for (const auto& clone : m_Clones)
        clone->ZoomParmChanged();
}

bool EditTask::Restore()
{
    ZoomParmChanged();
    for (const auto& clone : m_Clones) {
        BaseCtrl& ctrl = *clone->GetSource();
        const RECT old = ctrl.Rect();
        ctrl.Assign(*clone);
        m_Editor.NotifyChange(old, ctrl);
    }
    return true;
}

void AddTask::ZoomParmChanged()
{
    for (BaseCtrl* ctrl : m_Ctrls)
        ctrl->ZoomParmChanged();
}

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
    std::unique_ptr<CtrlTask> task;
    if (action == UA_MOVE || action == UA_SIZE || action == UA_STYLE)
        task = std::make_unique<EditTask>(action, mode, *this);
    else
        task = std::make_unique<AddTask>(action, mode, *this);
    task->AddItem(ctrls);
    m_UndoMgr.AddTask(std::move(task));
}
