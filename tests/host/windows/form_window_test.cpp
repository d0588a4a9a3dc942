/*
 * Runs form windows with a scripted user and checks how controls, bound variables and window
 * events work together. A test passes bindings and a script to Run; the script types, clicks and
 * closes, and the result is the id that ended the window. Handlers put into the map of events
 * answer for the window's procedure, where 1 refuses a step. TakeEvents hands over the events
 * since its last call, so tests call it to start afresh before the part they examine. Scripts must
 * close their window, since one left open is reported as a failure.
 */
#include "window_fixture.h"

#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/windows/binder.h"
#include "host/windows/choosers.h"
#include "host/windows/progress.h"
#include "host/windows/tabs.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

#include <gtest/gtest-spi.h>

#include <fstream>

using namespace testing;

namespace {

using enum FormEvent;

constexpr int kSettings = 1;
enum Control : short { kName = 10, kGrid, kPortrait, kLandscape, kCopies, kMargin, kPaper, kNote, kMore = 20 };

class FormWindow : public WindowFixture
{
protected:
    // Opens the settings window over the fixture's members, so a test sets them beforehand and
    // reads them during or after the run. Bindings are matched to controls by their order, not by
    // id. The button kMore has no binding.
    short RunSettings(std::function<void(ScriptedForm&)> script)
    {
        const Binder copiesBinder = std::make_shared<FOBinder<short>>(
            [this](const short& value, const CBFunctor0&) { return copies = value, kOk; }, [this] { return copies; },
            [](const short& value) { return value > 0 ? kOk : kInvalidArgument; });
        return Run(kSettings,
                   {Bind::Name(&name), Bind::Check(&grid), Bind::Radio(&landscape), Bind::Radio(&landscape),
                    Bind::Number(copiesBinder), Bind::Length(&margin), Bind::Choice(&paper), Bind::Text(&note, 10)},
                   std::move(script));
    }

    char name[32] = "Plain";
    bool grid = false;
    bool landscape = false;
    short copies = 1;
    int margin = 18000;
    short paper = 5;
    std::string note;
};

TEST_F(FormWindow, ShowsItsSourcesAndWritesEditsThroughAtOnce)
{
    RunSettings([&](ScriptedForm& window) {
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());
        EXPECT_EQ(window.Text(kName), "Plain");
        EXPECT_EQ(window.Text(kMargin), "0.50");
        EXPECT_EQ(window.Text(kPaper), "Legal");
        EXPECT_TRUE(window.IsChecked(kPortrait));

        // The buffer has 32 bytes, so 31 letters and the terminator remain of the 40 typed.
        window.Type(kName, std::string(40, 'n'));
        window.Click(kGrid);
        window.Click(kLandscape);
        window.Type(kCopies, "3");
        // A length is shown in inches but held in units: 18000 is shown as 0.50, so an inch is
        // 36000 units and .125 becomes 4500.
        window.Type(kMargin, ".125");
        window.Choose(kPaper, "Custom");
        window.Type(kNote, "one\ntwo three");
        EXPECT_FALSE(window.IsChecked(kPortrait));
        // The variables are checked while the window is still open, because Cancel does not take
        // back what was written.
        EXPECT_EQ(std::tie(grid, landscape, copies, margin, paper), std::tuple(true, true, 3, 4500, 256));
        EXPECT_EQ(name, std::string(31, 'n'));
        // The limit of 10 counts the line break: three letters, the break, "two", a blank and
        // "th".
        EXPECT_EQ(note, "one\ntwo th");
        window.Click(FormButton::kCancel);
    });
}

TEST_F(FormWindow, SendsItsEventsInOrder)
{
    const short result = RunSettings([&](ScriptedForm& window) {
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(Create, LoadData, Restart, GetMinMaxInfo, FirstShow, Shown, SetFirstFocus));
        window.Click(kGrid);
        EXPECT_THAT(TakeEvents(), ElementsAre(Lock, Click, DataChanged));
        // The text is still being edited when Enter is pressed. It must be stored first, which is
        // why Lock and DataChanged come before the Click of the OK button.
        window.TypeWithoutLeaving(kName, "Typed");
        window.PressKey(FormKey::Enter);
    });
    EXPECT_THAT(TakeEvents(), ElementsAre(Lock, DataChanged, Click, QueryClose, LockForSave, Validate, Save,
                                          UnlockAfterSave, Destroy));
    EXPECT_EQ(result, FormButton::kOk);
    EXPECT_STREQ(name, "Typed");
}

TEST_F(FormWindow, RefusedEditsGoBackToTheOldValue)
{
    RunSettings([&](ScriptedForm& window) {
        // The first two are numbers that the binder's check refuses, the other two are not whole
        // numbers. In no case may DataChanged be sent.
        for (const char* bad : {"0", "-1", "two", "1.5"})
            window.Type(kCopies, bad);
        for (const char* bad : {"-1", "wide", ""})
            window.Type(kMargin, bad);
        EXPECT_THAT(TakeEvents(), Not(Contains(DataChanged)));

        // The length 2 is valid here, so only the procedure's answer can refuse it. Each of the
        // three events must be able to do so, and the old 0.50 must return even when DataChanged
        // is the one refusing.
        for (const FormEvent refusing : {Lock, ValidateField, DataChanged}) {
            Answer(refusing, 1);
            window.Type(kMargin, "2");
            on.clear();
        }
        // This answer stays in force to the end of the script. Cancel must still close the window,
        // as it needs no lock.
        Answer(Lock, 1);
        window.Click(kLandscape);
        EXPECT_TRUE(window.IsChecked(kPortrait));
        EXPECT_EQ(window.Text(kCopies), "1");
        EXPECT_EQ(window.Text(kMargin), "0.50");

        window.TypeWithoutLeaving(kCopies, "0");
        window.Click(FormButton::kOk);
        // OK first has to store the pending 0. As that is refused, the window does not close.
        ASSERT_TRUE(window.IsOpen());
        window.Click(FormButton::kCancel);
    });
    EXPECT_EQ(std::tie(landscape, copies, margin), std::tuple(false, 1, 18000));
}

TEST_F(FormWindow, NeverCutsAStoredTextThatIsTooLong)
{
    note = "more than ten characters";
    RunSettings([&](ScriptedForm& window) {
        EXPECT_EQ(window.Text(kNote), note);
        // The stored text has 24 characters, over the limit of 10. An edit of the same length is
        // kept whole, so opening such a record and changing one letter loses nothing.
        window.Type(kNote, "More than ten characters");
        window.Click(FormButton::kOk);
    });
    EXPECT_EQ(note, "More than ten characters");
}

TEST_F(FormWindow, StaysOpenWhileAnyStepOfSavingRefuses)
{
    // The button kMore closes the window with its own id, while a click on any other control, OK
    // included, is refused.
    on[Click] = [](const Event& click) {
        return ToAnswer(click.id == kMore ? ClickResult::CloseWithId : ClickResult::Refuse);
    };
    const short result = RunSettings([&](ScriptedForm& window) {
        window.Click(FormButton::kOk);
        for (const FormEvent refusing : {LockForSave, Validate, Save}) {
            Answer(refusing, 1);
            window.Click(kMore);
            ASSERT_TRUE(window.IsOpen());
            // The unlocking belongs to a lock that was gained. If LockForSave refuses there is
            // nothing to undo, but a refusal by Validate or Save must still unlock once.
            EXPECT_THAT(TakeEvents(), Contains(UnlockAfterSave).Times(refusing == LockForSave ? 0 : 1));
            on.erase(refusing);
        }
        // All refusals have been erased by now, so the same button, reached by its mnemonic,
        // closes the window.
        window.PressMnemonic('m');
    });
    EXPECT_EQ(result, kMore);
}

TEST_F(FormWindow, AFailureWhileSavingIsShownAndKeepsTheWindowOpen)
{
    // An exception from a handler must not leave the window's code. Its text is shown as a
    // message, the unlocking still takes place and the user can go on to cancel.
    on[Save] = [](const Event&) -> long long { throw std::runtime_error("The disk is full."); };
    user.OnMessage("The disk is full.");
    RunSettings([&](ScriptedForm& window) {
        window.Click(FormButton::kOk);
        EXPECT_THAT(TakeEvents(), Contains(UnlockAfterSave));
        window.Click(FormButton::kCancel);
    });
}

TEST_F(FormWindow, EscapeCancelsWithoutStoringOrAsking)
{
    const short result = RunSettings([&](ScriptedForm& window) {
        TakeEvents();
        window.TypeWithoutLeaving(kName, "Typed");
        window.PressKey(FormKey::Escape);
    });
    EXPECT_EQ(result, FormButton::kCancel);
    // Neither Lock nor DataChanged appears, so the unfinished text was dropped, and without
    // QueryClose the procedure was not asked.
    EXPECT_THAT(TakeEvents(), ElementsAre(Click, Destroy));
}

TEST_F(FormWindow, CloseBoxOfADirtyWindowDoesAsItsProcedureSays)
{
    Answer(IsDirty, 1);
    for (const auto action : {FormQueryCloseActionType::Discard, FormQueryCloseActionType::Accept}) {
        const short result = RunSettings([&](ScriptedForm& window) {
            // The first attempt to close is turned down and must leave the window usable for the
            // second, whose answer then decides the result.
            Answer(QueryClose, ToAnswer(FormQueryCloseActionType::StayOpen));
            window.Close();
            Answer(QueryClose, ToAnswer(action));
            window.Close();
        });
        const bool accepted = action == FormQueryCloseActionType::Accept;
        EXPECT_EQ(result, accepted ? FormButton::kOk : FormButton::kCancel);
        // Taking the events in each round keeps the counts apart: Discard saves nothing and Accept
        // saves once.
        EXPECT_THAT(TakeEvents(), Contains(Save).Times(accepted ? 1 : 0));
    }
}

TEST_F(FormWindow, TabKeyAndMnemonicsFollowTheItemList)
{
    RunSettings([&](ScriptedForm& window) {
        std::vector<int> visited;
        // The focus is recorded before Tab is pressed, so the first entry is the control that has
        // the focus on opening. Landscape is missing from the list because the radio group is a
        // single stop, at its checked button.
        for (int i = 0; i < 8; ++i, window.PressKey(FormKey::Tab))
            visited.push_back(window.FocusedId());
        EXPECT_THAT(visited, ElementsAre(kName, kGrid, kPortrait, kCopies, kMargin, kPaper, kNote, kMore));
        window.PressMnemonic('n');
        EXPECT_EQ(window.FocusedId(), kName);
        window.Click(FormButton::kCancel);
    });
}

TEST_F(FormWindow, DelayedWarningComesOnceAfterTheEventAndTakesTheFocusToItsControl)
{
    on[Validate] = [&](const Event& event) {
        // The same warning is asked for twice, but the user expects one message. None may appear
        // while the handler runs, as the empty list below shows.
        for (int i = 0; i < 2; ++i)
            FormMgrDelayedWarnMsg(GetVTWinInstance(), event.form, kCopies, 2000, 692);
        EXPECT_THAT(user.Messages(), IsEmpty());
        // The refusal keeps the window open, so that the focus can move to the control named in
        // the warning.
        return 1;
    };
    user.OnMessage(HostString(2000, 692));
    RunSettings([&](ScriptedForm& window) {
        window.Click(FormButton::kOk);
        EXPECT_EQ(window.FocusedId(), kCopies);
        window.Click(FormButton::kCancel);
    });
}

TEST_F(FormWindow, DoesNotShowWhenCreationOrItsBindingsFail)
{
    const LogRecorder log;
    // One binding cannot serve a window that takes eight, and window 999 does not exist. Both are
    // logged and answered with Cancel before any event is sent.
    EXPECT_EQ(FormWinCreate(Spec(kSettings, {Bind::Check(&grid)})), FormButton::kCancel);
    EXPECT_EQ(FormWinCreate(Spec(999, {})), FormButton::kCancel);
    EXPECT_THAT(log.lines, AllOf(Contains(HasSubstr("do not fit")), Contains(HasSubstr("window 999"))));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Answer(Create, 1);
    EXPECT_EQ(FormWinCreate(Spec(kSettings, {})), FormButton::kCancel);
    // A refused Create is still followed by Destroy, so a procedure can release there what it had
    // already set up.
    EXPECT_THAT(TakeEvents(), ElementsAre(Create, Destroy));
}

TEST_F(FormWindow, ChoicesAreDeletedByValueFromTheControlsOwnCopy)
{
    RunSettings([&](ScriptedForm& window) {
        // The second call finds no choice with value 1 and must change nothing. Deleting by
        // position would take away another entry.
        for (int i = 0; i < 2; ++i)
            FormObjDeleteChoice(FormWinGetObjHandle(window.Window(), kPaper), 1);
        EXPECT_THAT(window.Items(kPaper), ElementsAre("Legal", "Custom"));
        window.Click(FormButton::kCancel);
    });
    // The new window lists Letter again, so the deletion did not reach the choices it was filled
    // from. The filter then hides only Custom, whose value is 256.
    RunSettings([&](ScriptedForm& window) {
        FOEditAddFilter(FormWinGetObjHandle(window.Window(), kPaper),
                        [](const ChoiceItem& item) { return item.value != 256; });
        EXPECT_THAT(window.Items(kPaper), ElementsAre("Letter", "Legal"));
        window.Click(FormButton::kCancel);
    });
}

TEST_F(FormWindow, GreyBarSharesTheWidthWithinItsBoundsAndAnEmbeddedPageFollows)
{
    constexpr int kFooterList = 7;
    on[BindPage] = [](const Event& event) {
        // SubFormSetOffsets reports success as true, while 0 is the answer that lets an event
        // pass, hence the negation.
        return !SubFormSetOffsets(FormValueAs<SubFormTag>(event.value1), TestModule(), kFooterList, 0, {});
    };
    on[Resize] = [](const Event& event) {
        // The bounds have to be known before the width is shared out, so they are set first on
        // each resize.
        LayoutMgrSetMinMaxInfo(event.form, 2, 100, 250);
        LayoutMgrSetMinMaxInfo(event.form, 4, 60, 400);
        DistributeSizeForCtrlsInGrayBar(event.form, static_cast<int>(event.value1));
        return 0;
    };
    Run(9, {Bind::Name(&name), Bind::Name(&name), Bind::SubForm(PageProc)}, [](ScriptedForm& window) {
        window.Resize(540, 120);
        // In the wide window control 2 stops at its upper bound of 250. In the narrow one control
        // 4 begins 50 further left and shrinks from 120 to 80, still above its lower bound of 60.
        EXPECT_EQ(window.Rect(2).Width(), 250);
        EXPECT_EQ(window.Rect(3).left, 320);
        EXPECT_EQ(window.Rect(4), (RECT{360, 10, 480, 34}));
        EXPECT_EQ(window.Rect(0).left, 344);
        window.Resize(400, 120);
        EXPECT_EQ(window.Rect(4), (RECT{310, 10, 390, 34}));
        window.Close();
    });
}

TEST_F(FormWindow, MessagesAndChoosersGiveTheUsersAnswer)
{
    user.OnMessage("Record", UserReply::No);
    user.OnMessage("Record", UserReply::Cancel);
    // The replies are used up in the order they were given. The global scope must be named,
    // because the fixture has a method called Answer that hides the enumeration.
    EXPECT_EQ(YesNoCancelMsgO("Title", "Record the <b>changes?"), ::Answer::No);
    EXPECT_EQ(YesNoCancelMsgO("Title", "Record the <b>changes?"), ::Answer::Cancel);

    GlueColorTag color;
    user.OnColorDialog(0x102030);
    EXPECT_TRUE(ChooseZoritColor(nullptr, color));
    // Three different parts show a swap of red and blue, which is easily made because a COLORREF
    // keeps red in its lowest byte.
    EXPECT_EQ(GlueColorToColorRef(color), MakeColor(0x10, 0x20, 0x30));

    const TempFolder folder;
    const std::string picture = folder.Path() / "logo.png";
    std::ofstream(picture) << "x";
    user.OnFileDialog(picture);
    // An empty reply stands for a user who leaves the dialog without choosing, and the caller gets
    // no path.
    user.OnFileDialog(std::nullopt);
    user.OnFileDialog(folder.Path() / "out");
    EXPECT_EQ(DoFileOpenDlg({.patterns = kImageFilePatterns}), picture);
    EXPECT_EQ(DoFileOpenDlg({}), std::nullopt);
    // The name was given without an extension, so it is taken from the pattern.
    EXPECT_EQ(DoFileSaveDlg({.patterns = "*.pdf"}), folder.Path() / "out.pdf");
}

TEST_F(FormWindow, StopEndsALongRunAndIsForgottenWithIt)
{
    user.StopProgressAt(3);
    int done = 0;
    {
        const WorkingScope working(10, "Printing");
        // The stop is noticed after the third call of Percent, when the count has just become 3.
        // Once the scope has ended the request is cleared, or the next long run would stop at
        // once.
        for (; done < 10 && !UserAborted(); ++done)
            Percent();
    }
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(UserAborted());
}

TEST_F(FormWindow, ScriptedUserReportsWhatWouldHangOrLookWrong)
{
    // These checks pass only if the inner statement fails with the given text, which proves that
    // the helpers do report an unexpected message and a window left open.
    EXPECT_NONFATAL_FAILURE(VTWarnMsgO("Surprise"), "Unexpected message");
    EXPECT_NONFATAL_FAILURE(RunSettings([](ScriptedForm&) {}), "left open");
    Run(8, {}, [](ScriptedForm& window) {
        // Window 8 yields three layout problems, and they must be listed in this order.
        EXPECT_THAT(window.LayoutProblems(),
                    ElementsAre(HasSubstr("is cut"), HasSubstr("outside"), HasSubstr("overlaps")));
        window.Close();
    });
}

} // namespace
