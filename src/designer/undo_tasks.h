#pragma once

#include "designer/base_ctrl.h"
#include "designer/undo_manager.h"

/// A task on some of an editor's controls. It also brings back whether the layout counted as changed.
class CtrlTask : public Task
{
public:
    /// Takes the controls that it is about; answers how many it holds.
    virtual std::size_t AddItem(const CtrlList& ctrls);
    void Fire() final;

protected:
    CtrlTask(UndoAction action, Mode mode, CFormEditor& editor);

    /// Changes the controls, none of which is selected; answers whether they are on the page now.
    virtual bool Restore() = 0;

    CFormEditor& m_Editor;
    CtrlList m_Ctrls;

private:
    BaseCtrl* m_Anchor = nullptr;
    bool m_Changed;
};

/// Gives controls the place, size and look that they had when it was made.
class EditTask final : public CtrlTask
{
public:
    EditTask(UndoAction action, Mode mode, CFormEditor& editor) : CtrlTask(action, mode, editor) {}

    /// Also keeps a copy of each control as it is now.
    std::size_t AddItem(const CtrlList& ctrls) override;
    /// The copies follow the zoom.
    void ZoomParmChanged() override;

private:
    bool Restore() override;

    UList<std::unique_ptr<BaseCtrl>> m_Clones;
};

/// Takes controls off the page or puts them back.
class AddTask final : public CtrlTask
{
public:
    AddTask(UndoAction action, Mode mode, CFormEditor& editor) : CtrlTask(action, mode, editor) {}

    void ZoomParmChanged() override;

private:
    bool ShouldRemove() const { return (GetAction() == UA_REMOVE) == (GetMode() == UM_REDO); }
    bool Restore() override;
};
