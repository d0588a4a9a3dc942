#pragma once

#include "designer/base_ctrl.h"
#include "designer/undo_manager.h"

/// Gives controls the place, size and look that they had when it was made.
class EditTask final : public Task
{
public:
    EditTask(UndoAction action, Mode mode, CFormEditor& editor);

    /// Keeps a copy of each control as it is now; answers how many it keeps.
    std::size_t AddItem(const CtrlList& selList);
    /// Selects the controls and gives each the state of its copy.
    void Fire() override;
    /// The copies follow the zoom.
    void ZoomParmChanged() override;

private:
    UList<std::unique_ptr<BaseCtrl>> m_SelList;
    CFormEditor& m_Editor;
    /// Whether the layout counted as changed when the task was made.
    bool m_Changed;
};

/// Takes controls off the page or puts them back.
class AddTask final : public Task
{
public:
    AddTask(UndoAction action, Mode mode, CFormEditor& editor);

    /// Takes the controls themselves, and which of them was the anchor; answers how many it holds.
    std::size_t AddItem(const CtrlList& ctrlList);
    void Fire() override;
    void ZoomParmChanged() override;

private:
    bool ShouldRemove() const { return (GetAction() == UA_REMOVE) == (GetMode() == UM_REDO); }

    CtrlList m_ctrlList;
    BaseCtrl* m_Anchor = nullptr;
    CFormEditor& m_Editor;
    bool m_Changed;
};
