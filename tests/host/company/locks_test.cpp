/*
 * Checks write locks on single templates and on the template list, between two real processes and
 * between users simulated in one. A lock answers with a state, which tells a lock held by someone
 * else from an element that was changed or deleted meanwhile, and from locking that does not work
 * at all. Saving depends on the same rules, so most tests try a lock and a save together.
 */
#include "host/company/locks.h"

#include "host/company/delayed_messages.h"
#include "support/company_fixture.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

CCustomStyle Add(std::string_view name)
{
    CCustomStyle style(kNewRecord);
    style.SetName(name);
    EXPECT_TRUE(style.Save());
    return style;
}

// The lock stays with the style after this returns; a caller that wants it free again has to
// release it.
LockState Lock(CCustomStyle& style)
{
    LockReturnInfoType answer;
    style.AcquireWriteLock(&answer);
    return answer.state;
}

TEST(TwoProcesses, TheSecondLearnsWhoHasTheLockAndGetsItWhenTheFirstIsKilled)
{
    const TempFolder folder;
    const auto path = folder / "Company.vtc";
    VTCompanyFile::Create(path, [] { Add("Invoice"); });

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    if (first == 0) {
        const VTCompanyFile company(path, "Pat");
        CCustomStyle style = CCustomStyle::Named("Invoice");
        // The byte is sent only once the lock is held, and the child then sleeps with it until it
        // is killed.
        if (style.AcquireWriteLock() && write(ready[1], "!", 1) == 1)
            pause();
        // _exit ends the child without running the exit handlers it inherited from the test
        // program.
        _exit(1);
    }
    // The parent's own write end must be closed first. Otherwise, if the child ended without
    // writing, the read below would wait forever instead of returning 0.
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);

    {
        const VTCompanyFile company(path);
        CCustomStyle style = CCustomStyle::Named("Invoice");
        LockReturnInfoType answer;
        EXPECT_FALSE(style.AcquireWriteLock(&answer));
        EXPECT_EQ(answer.state, LockState::InUse);
        EXPECT_EQ(WhoHasTheLock(answer), "Pat");
        EXPECT_FALSE(style.Save());

        // SIGKILL cannot be caught, so the child gets no chance to release anything itself.
        // Waiting for it matters, since kill only sends the signal and the lock may still be held
        // for a moment.
        kill(first, SIGKILL);
        waitpid(first, nullptr, 0);
        EXPECT_TRUE(style.AcquireWriteLock());
        EXPECT_TRUE(style.Save());
    }
    // The company was closed at the end of the block above, so just the company file may remain,
    // with no lock file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(NoLockFile, EveryLockFails)
{
    const TempFolder folder;
    const auto path = folder / "Company.vtc";
    VTCompanyFile::Create(path, [] { Add("Invoice"); });
    // A directory takes the name of the lock file, so that file cannot be opened.
    std::filesystem::create_directory(path.string() + "-locks");
    const VTCompanyFile company(path);

    CCustomStyle style = CCustomStyle::Named("Invoice");
    EXPECT_EQ(Lock(style), LockState::Failed);
    LockReturnInfoType answer;
    EXPECT_FALSE(EdListLockList(&answer, GetCustomStyleListPtr()));
    EXPECT_EQ(answer.state, LockState::Failed);
    EXPECT_EQ(WhoHasTheLock(answer), "");
}

using Locks = CompanyFixture;

TEST_F(Locks, AnotherUsersChangeIsNotOverwrittenUnseen)
{
    CCustomStyle mine = Add("Invoice");
    EXPECT_TRUE(CCustomStyle::Named("Invoice").Save());
    EXPECT_EQ(Lock(mine), LockState::Granted) << "a user's own change is no conflict";
    mine.ReleaseWriteLock();

    OtherUser pat;
    pat.Does([] { EXPECT_TRUE(CCustomStyle::Named("Invoice").Save()); });
    EXPECT_EQ(Lock(mine), LockState::Changed);
    EXPECT_FALSE(mine.Save());
    // Reading the element again brings in Pat's change, after which saving is allowed.
    mine.StringToItem("Invoice");
    EXPECT_TRUE(mine.Save());

    pat.Does([] { EXPECT_TRUE(CCustomStyle::Named("Invoice").DeleteElement()); });
    // The new element has the same name, yet the old one counts as deleted: identity goes by
    // record, not by name.
    Add("Invoice");
    EXPECT_EQ(Lock(mine), LockState::Deleted);
    EXPECT_FALSE(mine.OnValidate());
}

TEST_F(Locks, ALockLastsUntilItsLastHolderLetsGo)
{
    OtherUser pat;
    const auto patCanLock = [&] {
        bool locked = false;
        pat.Does([&] { locked = CCustomStyle::Named("Invoice").AcquireWriteLock(); });
        return locked;
    };

    CCustomStyle first(kNewRecord);
    first.SetName("Invoice");
    ASSERT_TRUE(first.AcquireWriteLock() && first.Save());
    EXPECT_FALSE(patCanLock());
    {
        CCustomStyle second = first;
        // A copy does not take over the lock; it has to ask for its own.
        EXPECT_FALSE(second.IsWriteLocked());
        EXPECT_TRUE(second.AcquireWriteLock());
        first.ReleaseWriteLock();
        // The second release must do nothing. If it were counted, it would use up the hold of the
        // copy.
        first.ReleaseWriteLock();
        EXPECT_FALSE(patCanLock());
    }
    EXPECT_TRUE(patCanLock());
}

TEST_F(Locks, TheListLockNestsKeepsOthersFromSavingAndReportsTheirChangesOnce)
{
    EdListTag* list = GetCustomStyleListPtr();
    OtherUser pat;
    pat.Does([] { Add("Invoice"); });
    // Nothing is locked yet, so this release must not count. If it took the count to -1, the two
    // locks and one release that follow would end at 0 instead of 1, and Pat would get the list.
    EdListReleaseLockList(list);
    EXPECT_TRUE(EdListLockList(nullptr, list).value().changed);
    EXPECT_FALSE(EdListLockList(nullptr, list).value().changed);

    EdListReleaseLockList(list);
    pat.Does([&] {
        EXPECT_EQ(ListLockScope(list).GetAnswer().state, LockState::InUse);
        EXPECT_FALSE(CCustomStyle::Named("Invoice").Save());
    });
    EdListReleaseLockList(list);
    pat.Does([&] { EXPECT_TRUE(ListLockScope(list).IsLocked()); });
}

TEST_F(Locks, DelayedMessagesWaitUntilTheyAreShown)
{
    MessageRecorder messages;
    DelayedEdListInUseMsg("Pat", GetCustomStyleListPtr(), InUseType::Element);
    DelayedEdListChangedMsg(GetCustomStyleListPtr());
    EXPECT_THAT(messages.texts, ElementsAre());
    ShowDelayedMessages();
    // The second call has nothing left to show, so the texts appear once, in the order they were
    // queued.
    ShowDelayedMessages();
    EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("Pat is working on this template"), HasSubstr("template list")));
}

} // namespace
