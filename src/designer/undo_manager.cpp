#include "designer/undo_manager.h"

#include "host/base/log.h"

void UndoMgr::AddTask(std::unique_ptr<Task> task)
{
    m_TaskList.resize(m_TasksDone);
    const Task::Mode expected = HoldsWholePairs() ? Task::UM_UNDO : Task::UM_REDO;
    if (!Util::Ops::Verify(task && task->GetMode() == expected, "undo and redo tasks take turns"))
        return;
    m_TaskList.push_back(std::move(task));
    if (m_TaskList.size() > MAX_UNDO_LEVEL * 2)
        m_TaskList.erase(m_TaskList.begin(), m_TaskList.begin() + 2);
    m_TasksDone = m_TaskList.size();
}

void UndoMgr::Undo()
{
    if (!Util::Ops::Verify(CanUndo(), "CanUndo()"))
        return;
    m_TasksDone -= 2;
    m_TaskList[m_TasksDone]->Fire();
}

void UndoMgr::Redo()
{
    if (!Util::Ops::Verify(CanRedo(), "CanRedo()"))
        return;
    m_TasksDone += 2;
    m_TaskList[m_TasksDone - 1]->Fire();
}

void UndoMgr::EndTask()
{
    m_TaskList.clear();
    m_TasksDone = 0;
}
