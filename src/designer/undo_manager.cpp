/*
 * Steps back and forth through a list of undo and redo tasks laid out in pairs: U1 R1 U2 R2.
 * AddTask takes the two tasks of an action in separate calls, the undo task first, and CanUndo,
 * CanRedo and EndTask refuse to work while the count is odd. m_TaskIndicator points into the list
 * without owning its task, so it is cleared when a task is added or the list is emptied. Undo and
 * Redo move it before they fire.
 */
#include "designer/undo_manager.h"

#include "host/base/log.h"

#include <algorithm>

std::size_t UndoMgr::IndexOf(const Task* task) const
{
    const auto found = std::find_if(m_TaskList.begin(), m_TaskList.end(),
                                    [task](const std::unique_ptr<Task>& kept) { return kept.get() == task; });
    return static_cast<std::size_t>(found - m_TaskList.begin());
}

void UndoMgr::AddTask(std::unique_ptr<Task> task)
{
    if (!Util::Ops::Verify(task != nullptr, "task != NULL"))
        return;
    // What is undone and not redone is forgotten: from the undo task of the first such action to the newest.
    if (m_TaskIndicator) {
        // With U1 R1 U2 R2 U3 R3 and U2 fired last, the list is cut from index 2; with R2 fired
        // last, the second action stands and the cut is from index 4.
        std::size_t first = IndexOf(m_TaskIndicator);
        if (m_TaskIndicator->GetMode() == Task::UM_REDO)
            ++first;
        if (first < m_TaskList.size())
            m_TaskList.erase(m_TaskList.begin() + static_cast<std::ptrdiff_t>(first), m_TaskList.end());
    }
    m_TaskList.push_back(std::move(task));
    m_TaskIndicator = nullptr;

    // The 101st task, the undo task of the 51st action, pushes out the oldest pair; dropping both
    // keeps undo tasks at even places.
    if (m_TaskList.size() <= MAX_UNDO_LEVEL * 2)
        return;
    const Task& oldestUndoTask = *m_TaskList[0];
    const Task& oldestRedoTask = *m_TaskList[1];
    if (!Util::Ops::Verify(oldestUndoTask.GetMode() == Task::UM_UNDO, "oldestUndoTask->GetMode() == Task::UM_UNDO") ||
        !Util::Ops::Verify(oldestRedoTask.GetMode() == Task::UM_REDO, "oldestRedoTask->GetMode() == Task::UM_REDO"))
        return;
    m_TaskList.erase(m_TaskList.begin(), m_TaskList.begin() + 2);
    Util::Ops::Verify(m_TaskList.size() <= MAX_UNDO_LEVEL * 2, "m_TaskList.GetItemCount() <= MAX_UNDO_LEVEL * 2");
}

bool UndoMgr::CanUndo() const
{
    if (m_TaskList.empty() || !Util::Ops::Verify(HoldsWholePairs(), "m_TaskList.GetItemCount() % 2 == 0"))
        return false;
    return m_TaskIndicator != m_TaskList.front().get();
}

bool UndoMgr::CanRedo() const
{
    if (m_TaskList.empty() || !Util::Ops::Verify(HoldsWholePairs(), "m_TaskList.GetItemCount() % 2 == 0") ||
        !m_TaskIndicator)
        return false;
    return m_TaskIndicator != m_TaskList.back().get();
}

void UndoMgr::Undo()
{
    if (!Util::Ops::Verify(CanUndo(), "CanUndo()"))
        return;
    // The cursor lands on the redo task of the action to undo, whose undo task stands just before
    // it. In U1 R1 U2 R2, a null indicator gives cursor 3 and fires U2 at 2; from U2, cursor 1
    // leads to U1 at 0.
    std::size_t cursor = m_TaskIndicator ? IndexOf(m_TaskIndicator) : m_TaskList.size() - 1;
    if (m_TaskIndicator && m_TaskIndicator->GetMode() == Task::UM_UNDO)
        --cursor;
    Task* newTask = cursor > 0 ? m_TaskList[cursor - 1].get() : nullptr;
    if (!Util::Ops::Verify(newTask != nullptr && newTask != m_TaskIndicator,
                           "newTask != NULL && newTask != m_TaskIndicator"))
        return;
    m_TaskIndicator = newTask;
    if (!Util::Ops::Verify(m_TaskIndicator->GetMode() == Task::UM_UNDO, "m_TaskIndicator->GetMode() == Task::UM_UNDO"))
        return;
    m_TaskIndicator->Fire();
}

void UndoMgr::Redo()
{
    if (!Util::Ops::Verify(CanRedo(), "CanRedo()") ||
        !Util::Ops::Verify(m_TaskIndicator != nullptr, "m_TaskIndicator != NULL"))
        return;
    // The cursor lands on the undo task of the action to redo: from U1 at 0, R1 fires; from R1 at
    // 1, the cursor moves on to 2 and R2 fires.
    std::size_t cursor = IndexOf(m_TaskIndicator);
    if (m_TaskIndicator->GetMode() == Task::UM_REDO)
        ++cursor;
    Task* newTask = cursor + 1 < m_TaskList.size() ? m_TaskList[cursor + 1].get() : nullptr;
    if (!Util::Ops::Verify(newTask != nullptr && newTask != m_TaskIndicator,
                           "newTask != NULL && newTask != m_TaskIndicator"))
        return;
    m_TaskIndicator = newTask;
    if (!Util::Ops::Verify(m_TaskIndicator->GetMode() == Task::UM_REDO, "m_TaskIndicator->GetMode() == Task::UM_REDO"))
        return;
    m_TaskIndicator->Fire();
}

void UndoMgr::EndTask()
{
    if (!Util::Ops::Verify(HoldsWholePairs(), "m_TaskList.GetItemCount() % 2 == 0"))
        return;
    m_TaskList.clear();
    m_TaskIndicator = nullptr;
}
