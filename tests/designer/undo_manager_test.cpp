#include "designer/undo_manager.h"

#include "support/recorders.h"

#include <gtest/gtest.h>

namespace {

/// A history of the values of one number.
class UndoHistory : public testing::Test
{
protected:
    void Change(int value)
    {
        m_Manager.AddTask(std::make_unique<SetTask>(Task::UM_UNDO, m_Value));
        m_Value = value;
        m_Manager.AddTask(std::make_unique<SetTask>(Task::UM_REDO, m_Value));
    }

    std::vector<int> UndoAll()
    {
        std::vector<int> values;
        while (m_Manager.CanUndo()) {
            m_Manager.Undo();
            values.push_back(m_Value);
        }
        return values;
    }

    /// A task that gives the number the value it has now.
    void Record(Task::Mode mode) { m_Manager.AddTask(std::make_unique<SetTask>(mode, m_Value)); }

    UndoMgr m_Manager;
    int m_Value = 0;

private:
    class SetTask : public Task
    {
    public:
        SetTask(Mode mode, int& variable) : Task(UA_MOVE, mode), m_Variable(variable), m_Kept(variable) {}
        void Fire() override { m_Variable = m_Kept; }
        void ZoomParmChanged() override {}

    private:
        int& m_Variable;
        int m_Kept;
    };
};

TEST_F(UndoHistory, ANewActionForgetsOnlyWhatIsStillUndone)
{
    for (const int value : {1, 2, 3})
        Change(value);
    m_Manager.Undo();
    m_Manager.Undo();
    m_Manager.Redo();
    EXPECT_EQ(m_Value, 2);

    Change(4);
    EXPECT_FALSE(m_Manager.CanRedo());
    EXPECT_EQ(UndoAll(), (std::vector{2, 1, 0}));
}

TEST_F(UndoHistory, KeepsTheLastFiftyActions)
{
    for (int value = 1; value <= 51; ++value)
        Change(value);
    EXPECT_EQ(UndoAll().size(), 50u);
    EXPECT_EQ(m_Value, 1);
}

TEST_F(UndoHistory, KeepsATaskRecordedOutOfTurn)
{
    // Two undo tasks in a row: both are kept, and the older is the one that undoing reaches.
    Record(Task::UM_UNDO);
    m_Value = 1;
    Record(Task::UM_UNDO);
    m_Value = 2;
    EXPECT_TRUE(m_Manager.CanUndo());
    m_Manager.Undo();
    EXPECT_EQ(m_Value, 0);
    EXPECT_FALSE(m_Manager.CanUndo());
}

TEST_F(UndoHistory, AHalfRecordedActionAllowsNothingAndIsNotForgotten)
{
    Change(1);
    Record(Task::UM_UNDO);
    LogRecorder log;
    EXPECT_FALSE(m_Manager.CanUndo());
    EXPECT_FALSE(m_Manager.CanRedo());
    m_Manager.EndTask();
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Check failed: m_TaskList.GetItemCount() % 2 == 0"), 3);

    // The redo task completes the pair that is still there.
    m_Value = 2;
    Record(Task::UM_REDO);
    m_Manager.Undo();
    EXPECT_EQ(m_Value, 1);
    m_Manager.Undo();
    EXPECT_EQ(m_Value, 0);
}

} // namespace
