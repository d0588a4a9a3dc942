/*
 * Scripts mouse, keys, menus and scrolling against a window with a drawing pane and checks what
 * its procedure receives and what stays on screen. A test fills the fixture's handler map first,
 * because RunDrawing opens the window and events arrive from then on. Handlers and script share
 * the test's locals by reference, so the checks after RunDrawing see what both recorded.
 */
#include "window_fixture.h"

#include "host/windows/input.h"
#include "host/windows/menu.h"
#include "host/windows/palette.h"
#include "host/windows/surface.h"
#include "windows/window.h"

#include <QCoreApplication>
#include <QMouseEvent>

using namespace testing;

namespace {

using enum FormEvent;

constexpr int kDrawing = 5;
enum Control : short { kPane = 40, kAdd };

class Drawing : public WindowFixture
{
protected:
    void RunDrawing(const std::function<void(ScriptedForm&)>& script)
    {
        // Moves the bar for every message but LineBack, which is ignored on purpose so that a test
        // can tell who moves it. ToPosition takes the position given; the rest add 7 to the
        // current one.
        const auto scroll = [](ScrollBarTag* bar, ScrollMessage message, int position) {
            if (message != ScrollMessage::LineBack)
                ScrollBarSetPos(bar, message == ScrollMessage::ToPosition ? position : ScrollBarGetPos(bar) + 7);
        };
        Run(kDrawing,
            {Bind::ScrollPane(GetZoritColor(ZoritColor::Black), GetZoritColor(ZoritColor::White), scroll, scroll)},
            [&](ScriptedForm& window) {
                // The window is modal, so Run returns once it is closed; scripts passed in here
                // need not close it themselves.
                script(window);
                window.Close();
            });
    }
};

TEST_F(Drawing, WhatIsDrawnStaysUntilJustThatPartIsInvalidated)
{
    std::vector<RECT> painted;
    // The comma drops push_back's void result and makes the handler answer 0.
    on[DrawPane] = [&](const Event& event) {
        return painted.push_back(FormValueAs<GDrawDevice>(event.value1)->GetPaintRect()), 0;
    };
    RunDrawing([&](ScriptedForm& window) {
        EXPECT_THAT(painted, ElementsAre(FormObjGetClientRect(FormWinGetObjHandle(window.Window(), kPane))));
        // Drawn outside a paint event, over the pixels at x = 20 and 21. The rectangle invalidated
        // next starts at x = 21, so repainting turns that pixel white again while the one at 20
        // stays red.
        GetDC(window.Window()).FillRect({20, 20, 22, 21}, MakeColor(255, 0, 0));
        InvalidateRect(window.Window(), {21, 20, 30, 30});
        UpdateWindow(window.Window());
        EXPECT_EQ(painted.back(), (RECT{21, 20, 30, 30}));
        EXPECT_THAT(window.Pixels({20, 20, 22, 21}), ElementsAre(0xFF0000, 0xFFFFFF));
    });
}

TEST_F(Drawing, PollingTakesOneMouseEventAtATimeAndEndsWithTheScript)
{
    // With the clock under the test's control the elapsed time can be compared exactly: the
    // script's Wait(20) accounts for all 20 ticks.
    const ManualClock clock;
    const std::uint32_t start = GetTickCount();
    std::vector<int> seen;
    on[FormEvent::PaneClick] = [&](const Event& event) {
        EXPECT_TRUE(FormValueAs<::PaneClick>(event.value1)->shift);
        EXPECT_EQ(GetCapture(), nullptr);
        // The position is read before the first poll, so the press at 20 is recorded. The pointer
        // then rests at 30 through the wait and is read there three times. The script holds no
        // release after the press; the loop ends when the script has run out.
        do
            seen.push_back(GetCursorPos().x);
        while (IsLMouseDown());
        return 0;
    };
    RunDrawing([&](ScriptedForm& window) {
        window.Play(MouseScript().Click({2, 2}).Press({20, 20}, true).MoveTo({30, 20}).Wait(20).MoveTo({400, 20}));
    });
    EXPECT_THAT(seen, ElementsAre(20, 30, 30, 30, 400));
    EXPECT_EQ(GetTickCount() - start, 20u);
}

TEST_F(Drawing, TheRealMouseFeedsTheSameQueueWhileALoopPolls)
{
    // Set by the script once the window exists. The lambda below captures the pointer by
    // reference, so the handler posts to the right widget later on.
    QWidget* canvas = nullptr;
    const auto post = [&canvas](QEvent::Type type, int x) {
        const QPointF point(x, 20);
        // Qt takes ownership of a posted event and deletes it, so it has to come from new.
        QCoreApplication::postEvent(canvas, new QMouseEvent(type, point, point, Qt::LeftButton, Qt::LeftButton, {}));
    };
    std::vector<int> seen;
    on[FormEvent::PaneClick] = [&](const Event&) {
        seen.push_back(GetCursorPos().x);
        // Both events are merely queued here, so the loop sees them through its own polling. The
        // release ends the loop and still moves the position, which is why 40 is read after it.
        post(QEvent::MouseMove, 30);
        post(QEvent::MouseButtonRelease, 40);
        while (IsLMouseDown())
            seen.push_back(GetCursorPos().x);
        seen.push_back(GetCursorPos().x);
        return 0;
    };
    RunDrawing([&](ScriptedForm& window) {
        canvas = &window.Window()->Form().Widget();
        post(QEvent::MouseButtonPress, 20);
    });
    EXPECT_THAT(seen, ElementsAre(20, 30, 40));
}

TEST_F(Drawing, ATrackerGetsKeysAndMouseInOrderAndAlwaysARelease)
{
    std::vector<InputType> seen;
    on[FormEvent::PaneClick] = [&](const Event& event) {
        SetCapture(FormMgrGetWindow(event.form));
        // The type is tested before the next message is fetched, so the loop records LeftUp and
        // then stops without asking for more. The script ends without a release, yet the tracker
        // is given one.
        for (InputMessage message; message.type != InputType::LeftUp && GetMessageA(message);)
            seen.push_back(message.type);
        return 0;
    };
    RunDrawing([&](ScriptedForm& window) {
        window.Play(MouseScript().Press({20, 20}).MoveTo({30, 20}).Key(FormKey::Escape));
        EXPECT_EQ(GetCapture(), window.Window());
        // The handler never lets go of the capture; opening a menu must take it away. The answer
        // to the menu is registered before the click that opens it.
        user.OnMenu([](ScriptedMenu& menu) { menu.Dismiss(); });
        window.Click(kAdd);
        EXPECT_EQ(GetCapture(), nullptr);
    });
    EXPECT_THAT(seen, ElementsAre(InputType::MouseMove, InputType::KeyDown, InputType::LeftUp));
}

TEST_F(Drawing, TheProcedureSeesEachKeyOnceAndMayKeepIt)
{
    std::vector<FormKey> keys;
    on[BeforeKey] = [&](const Event& event) {
        keys.push_back(FormValueAs<KeyInfo>(event.value1)->key);
        // A nonzero answer keeps the key from the window, here for Escape alone.
        return keys.back() == FormKey::Escape;
    };
    RunDrawing([&](ScriptedForm& window) {
        window.Play(MouseScript().Key(FormKey::CtrlZ).Key(FormKey::Delete).Key(FormKey::ShiftTab).Key(FormKey::Escape));
    });
    EXPECT_THAT(keys, ElementsAre(FormKey::CtrlZ, FormKey::Delete, FormKey::ShiftTab, FormKey::Escape));
}

TEST_F(Drawing, ContextMenuOffersWhatTheProcedureEnablesAndSendsTheCommand)
{
    // The window gets this object's address as its answer, so it must outlive the right click.
    MenuInfo menu(TestModule(), 1);
    long long command = 0;
    Answer(GetContextMenu, ToFormValue(&menu));
    on[SetMenuState] = [](const Event& event) {
        const MenuState& state = *FormValueAs<MenuState>(event.value1);
        return state.menu.ChangeEnabledStatus(state.menuId == 1 ? 1 : 3, false), 0;
    };
    // The assignment's value is also the answer, so the handler returns the command number, 4.
    on[Command] = [&](const Event& event) { return command = event.value1; };
    user.OnMenu([](ScriptedMenu& shown) {
        EXPECT_THAT(shown.EnabledItems(), ElementsAre("Image"));
        shown.Choose("Image");
    });
    RunDrawing([&](ScriptedForm& window) {
        // Discards the events of opening, which leaves those of the right click for the next
        // check.
        TakeEvents();
        window.Play(MouseScript().RightClick({20, 20}));
        EXPECT_THAT(TakeEvents(), ElementsAre(GetContextMenu, SetMenuState, SetMenuState, Command, FreeContextMenu));
    });
    EXPECT_EQ(command, 4);
}

TEST_F(Drawing, OnlyItsProcedureMovesAScrollBar)
{
    RunDrawing([&](ScriptedForm& window) {
        ScrollBarTag* bar = FormObjGetScrollBar(FormWinGetObjHandle(window.Window(), kPane), ScrollAxis::Vertical);
        ScrollBarSetRange(bar, 100);
        window.Scroll(kPane, true, ScrollMessage::ToPosition, 50);
        window.Scroll(kPane, true, ScrollMessage::LineForward);
        window.Scroll(kPane, true, ScrollMessage::LineBack);
        EXPECT_EQ(ScrollBarGetPos(bar), 57);
    });
}

TEST_F(Drawing, ResizeIsSentWhileTheSizeIsStillTheOldOne)
{
    std::vector<std::pair<int, long long>> widths;
    on[Resize] = [&](const Event& event) {
        return widths.emplace_back(FormWinGetSize(FormMgrGetWindow(event.form)).cx, event.value1), 0;
    };
    on[Create] = [&](const Event& event) {
        FormMgrSize(event.form, 300, 300);
        // Checked straight after the call, this shows that Resize is sent from within FormMgrSize
        // and not queued.
        EXPECT_THAT(widths, SizeIs(1));
        return 0;
    };
    RunDrawing([&](ScriptedForm& window) {
        window.Resize(340, 300);
        EXPECT_EQ(window.Rect(FormButton::kCancel), (RECT{226, 260, 310, 288}));
    });
    EXPECT_THAT(widths, ElementsAre(Pair(240, 300), Pair(300, 340)));
}

} // namespace
