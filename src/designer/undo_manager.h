#pragma once

#include "host/base/lists.h"

#include <memory>

/// What the user did.
enum UndoAction { UA_MOVE = 1, UA_SIZE, UA_STYLE, UA_ADD, UA_DUPLICATE, UA_REMOVE };

/// Brings the page to its state before an action, or to that after it.
class Task
{
public:
    enum Mode { UM_UNDO = 1, UM_REDO };

    Task(UndoAction action, Mode mode) : m_Action(action), m_Mode(mode) {}
    virtual ~Task() = default;

    /// Brings the page to the state that the task holds.
    virtual void Fire() = 0;
    /// Has the controls that it keeps follow the current zoom.
    virtual void ZoomParmChanged() = 0;

    /// What the user did, and whether the task undoes it or redoes it.
    UndoAction GetAction() const { return m_Action; }
    Mode GetMode() const { return m_Mode; }

private:
    UndoAction m_Action;
    Mode m_Mode;
};

/// The designer's history: for each action its undo task and then its redo task, oldest first.
class UndoMgr
{
public:
    /// The number of actions that are remembered.
    static constexpr std::size_t MAX_UNDO_LEVEL = 50;

    UndoMgr() = default;
    UndoMgr(const UndoMgr&) = delete;
    UndoMgr& operator=(const UndoMgr&) = delete;
    ~UndoMgr() { EndTask(); }

    /// Appends a task. The actions that were undone are forgotten, and so is the oldest when there are too many.
    void AddTask(std::unique_ptr<Task> task);
    /// Neither is possible between the two tasks of an action.
    bool CanUndo() const;
    bool CanRedo() const;
    /// Fire the undo task of the newest action that is done, or the redo task of the oldest that is undone.
    void Undo();
    void Redo();
    /// Forgets everything, unless an action is half recorded.
    void EndTask();

private:
    bool HoldsWholePairs() const { return m_TaskList.size() % 2 == 0; }
    std::size_t IndexOf(const Task* task) const;

    UList<std::unique_ptr<Task>> m_TaskList;
    /// The task that Undo or Redo fired last; null after the newest, when nothing is undone.
    Task* m_TaskIndicator = nullptr;
};
