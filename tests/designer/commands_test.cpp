/*
 * Runs the designer's commands on a layout and checks geometry, selection, undo history and what
 * reaches the template. Design opens the designer and passes a Designer to the callback, which
 * clicks, drags and inspects the controls; its result is true where a change remains and false
 * where the work was undone or refused. The fixed scenarios come first, and RandomRun then mixes
 * many commands and demands that undo and redo lead exactly to the first and last states. LayoutOf
 * supplies the snapshots for such comparisons.
 */
#include "designer/designer_fixture.h"
#include "support/recorders.h"

#include <random>

namespace {

using namespace EditorControl;
using testing::ElementsAre;
using DesignerCommands = DesignerFixture;

/// Everything about the page that would be stored.
std::vector<std::pair<CPrintResInfo, std::string>> LayoutOf(const Designer& designer)
{
    // Holds copies of the values and not pointers, so a snapshot stays usable after controls are
    // changed or removed. The order of the entries is part of the comparison too.
    std::vector<std::pair<CPrintResInfo, std::string>> layout;
    for (const FldCtrl* entry : designer.Entries())
        layout.emplace_back(*entry->GetPrintResInfo(), entry->GetText());
    return layout;
}

TEST_F(DesignerCommands, SameSizeAndCentreGoByTheAnchorAndRecordOnlyChanges)
{
    Design([](Designer& designer) {
        FldCtrl& terms = designer.Data(TERMS);
        FldCtrl& date = designer.Label(DATE);
        // A copy of the rectangle, needed because the commands below change the control itself.
        const RECT start = terms.Rect();
        designer.Select(terms);
        EXPECT_FALSE(designer.IsEnabled(kSameSize));
        // The control clicked last becomes the anchor: terms takes over the size of date, not the
        // other way round.
        designer.ShiftClick(date);

        designer.Click(kSameHeight);
        EXPECT_EQ(terms.Rect(), (RECT{start.left, start.top, start.right, start.top + date.Height()}));
        designer.Click(kSameSize);
        EXPECT_EQ(terms.Width(), date.Width());
        // The width already matches after the previous command, so this click must not add a step
        // to the history.
        designer.Click(kSameWidth);

        const int apart = terms.left - date.left;
        designer.Click(kCenter);
        // The second click finds the pair centred already and must not be recorded. Both controls
        // move together, which keeps the distance between them.
        designer.Click(kCenter);
        EXPECT_EQ(terms.left - date.left, apart);
        EXPECT_NEAR(Designer::Centre(UnionRect(terms, date)).x, 340, 1);

        // Five commands were clicked but two changed nothing, which leaves three steps: same
        // height, same size and one centring. When Undo is then disabled, the focus has to move on
        // to Redo.
        for (int step = 0; step < 3; ++step)
            designer.Click(kUndo);
        EXPECT_FALSE(designer.IsEnabled(kUndo));
        EXPECT_EQ(designer.FocusedId(), kRedo);
    });
}

TEST_F(DesignerCommands, OnlyTheSixActionsAreRecordedAndNewControlsMustBeNamed)
{
    Design([](Designer& designer) {
        designer.Select(designer.Data(TERMS));
        LogRecorder log;
        // The values on either side of the valid actions. The casts are needed because the
        // enumeration has no names for them.
        for (const int unknown : {0, 7}) {
            designer.Editor().SetupUndo(static_cast<UndoAction>(unknown));
            designer.Editor().SetupRedo(static_cast<UndoAction>(unknown));
        }
        // Both actions are requested without a list of controls. Each call logs the failed check
        // once, hence the two matches, and neither may leave a step behind.
        designer.Editor().SetupUndo(UA_ADD);
        designer.Editor().SetupUndo(UA_DUPLICATE);
        // Brings the buttons up to date first; otherwise the check on Undo could read a state from
        // before the calls.
        CFormEditor::UpdateToolbar();
        EXPECT_FALSE(designer.IsEnabled(kUndo));
        EXPECT_THAT(log.lines, testing::Contains("Check failed: (action != UA_ADD && action != UA_DUPLICATE) || "
                                                 "pCtrlList != NULL")
                                   .Times(2));
    });
}

// Uses no fixture, so no designer is open and both calls run into the same check. The exact list
// also shows that nothing else is logged.
TEST(DesignerStatus, TheToolbarAndTheStatusBarNeedAnOpenDesigner)
{
    LogRecorder log;
    CFormEditor::UpdateToolbar();
    CFormEditor::UpdateStatus(nullptr, true);
    EXPECT_THAT(log.lines,
                ElementsAre("Check failed: _FormEditorHFormWin != NULL", "Check failed: _FormEditorHFormWin != NULL"));
}

TEST_F(DesignerCommands, CopyFormatReachesWhatGetsSelectedAndSurvivesUndoAndRedo)
{
    // Only the entry copied from has a filled background, so finding one elsewhere proves that the
    // format was passed on.
    Field(*m_Style, BILLTO).ChangeEntries(EntrySide::Data, [](CPrintResInfo& e) { e.SetFillBackground(true); });
    EXPECT_TRUE(Design([](Designer& designer) {
        designer.Select(designer.Data(BILLTO));
        designer.Click(kCopyFormat);
        EXPECT_EQ(designer.Text(kCopyFormat), "End Format");
        // Shift-clicking the source itself takes it out of the selection. It already has the
        // format, so no step may be recorded.
        designer.ShiftClick(designer.Data(BILLTO));
        EXPECT_FALSE(designer.IsEnabled(kUndo));

        designer.Select(designer.Data(TERMS));
        designer.Select(designer.Label(RATE));
        // The second click ends the mode. PONUM is selected after it and must stay without a
        // background.
        designer.Click(kCopyFormat);
        EXPECT_EQ(designer.Text(kCopyFormat), "Copy Format");
        designer.Select(designer.Data(PONUM));
        EXPECT_TRUE(designer.Label(RATE).GetPrintResInfo()->GetFillBackground());
        // The history holds the format for terms and then the one for the rate label. Two undos
        // remove both and the redo brings back the first, so terms ends with the background and
        // the rate label without it.
        designer.Undo();
        designer.Undo();
        designer.Redo();
        EXPECT_FALSE(designer.Label(RATE).GetPrintResInfo()->GetFillBackground());
    }));
    EXPECT_TRUE(Field(*m_Style, TERMS).GetDataRes(0).GetFillBackground());
    EXPECT_FALSE(Field(*m_Style, PONUM).GetDataRes(0).GetFillBackground());
}

TEST_F(DesignerCommands, CopyFormatAlsoReachesAControlThatAShiftClickTakesOut)
{
    Field(*m_Style, BILLTO).ChangeEntries(EntrySide::Data, [](CPrintResInfo& e) { e.SetFillBackground(true); });
    Design([](Designer& designer) {
        designer.Select(designer.Data(BILLTO));
        designer.Click(kCopyFormat);
        // With the mode still on, terms is selected, the rate label joins it, and then terms is
        // taken out again.
        designer.Select(designer.Data(TERMS));
        designer.ShiftClick(designer.Label(RATE));
        designer.ShiftClick(designer.Data(TERMS));
        // The last step of the history is the format that the control took as it left the selection.
        designer.Undo();
        // Both controls had taken the background in earlier steps, so undoing the last one must
        // not remove it from either.
        EXPECT_TRUE(designer.Label(RATE).GetPrintResInfo()->GetFillBackground());
        EXPECT_TRUE(designer.Data(TERMS).GetPrintResInfo()->GetFillBackground());
    });
}

TEST_F(DesignerCommands, LayersDecideWhatIsDrawnOnTop)
{
    Design([&](Designer& designer) {
        FldCtrl& terms = designer.Data(TERMS);
        designer.Select(terms);
        ChooseFromMenu(designer, "Bring Forward");
        // The list runs from back to front. Terms is now last but one and the menu offers no
        // further step forward, so the topmost place belongs to another control.
        EXPECT_EQ(designer.Editor().GetLayout().GetCtrls().rbegin()[1].get(), &terms);
        m_User.OnMenu([](ScriptedMenu& menu) {
            EXPECT_THAT(menu.EnabledItems(), testing::Not(testing::Contains("Bring Forward")));
            menu.Choose("Send Backward");
        });
        designer.Play(MouseScript().RightClick(Coord::ToWindow(Designer::Centre(terms))));
        // Going from the front to the back takes two steps, one from the context menu above and
        // one here.
        ChooseFromMenu(designer, "Send Backward");
        EXPECT_EQ(designer.Entries().front(), &terms);
    });
    EXPECT_EQ(Field(*ReadDefaultTemplate(), TERMS).GetDataRes(0).GetLayer(), Layer::kBack);
}

TEST_F(DesignerCommands, WhatIsAddedAndTakenBackLeavesTheTemplateUnchanged)
{
    EXPECT_FALSE(Design([&](Designer& designer) {
        const auto before = LayoutOf(designer);
        designer.Click(kCopy);
        designer.Undo();

        // Adding a text box opens its properties. Cancel there takes the new box back through the
        // history, which is why Redo is enabled afterwards.
        OnDialog(
            DesignerWindow::kProperties, [](ScriptedForm&) {}, FormButton::kCancel);
        m_User.OnMenu("Text Box");
        designer.Click(kAdd);
        EXPECT_TRUE(designer.IsEnabled(kRedo));

        // No file is chosen, so no image is added. The comparison that follows covers the copy,
        // the text box and the image together.
        m_User.OnFileDialog(std::nullopt);
        ChooseFromMenu(designer, "Image");
        EXPECT_TRUE(LayoutOf(designer) == before);
    }));
}

TEST_F(DesignerCommands, AControlThatComesBackAfterAZoomHasItsSizeAndPlace)
{
    Design([](Designer& designer) {
        FldCtrl& terms = designer.Data(TERMS);
        // Keeps the place in page units, which do not depend on the zoom. The pixels from before
        // the deletion no longer fit after zooming in, so they have to be worked out again when
        // the control returns.
        const D_RECT place = terms.GetEntryRect();
        designer.Select(terms);
        designer.PressKey(FormKey::Delete);
        designer.Click(kZoomIn);
        // The reference to terms is used again after this, so the deleted control object itself
        // must come back, not a new one.
        designer.Undo();
        EXPECT_TRUE(terms.IsAnchor());
        EXPECT_EQ(terms.Rect(), Coord::ToPixels(place));
    });
}

TEST_F(DesignerCommands, AControlThatComesBackTakesItsPlaceInTheDrawingOrder)
{
    Design([](Designer& designer) {
        // Compares addresses, so the same control objects have to return in the same places; equal
        // copies would not do.
        const auto order = [&] {
            std::vector<const BaseCtrl*> ctrls;
            for (const auto& ctrl : designer.Editor().GetLayout().GetCtrls())
                ctrls.push_back(ctrl.get());
            return ctrls;
        };
        const auto before = order();
        designer.Select(designer.Label(DATE));
        designer.PressKey(FormKey::Delete);
        designer.Undo();
        EXPECT_EQ(order(), before);
    });
}

TEST_F(DesignerCommands, AFieldThatIsFullRefusesMoreButMakesRoomForWhatReplacesItsEntries)
{
    FormField& terms = Field(*m_Style, TERMS);
    // Adds 31 labels to the one already there, which fills the field with 32 entries. Each is 4500
    // high and 4500 below the one before, so they do not overlap and can be clicked one by one.
    for (int number = 1; number < 32; ++number) {
        CPrintResInfo entry = terms.GetLabelRes(0);
        entry.SetRect(D_RECT{18000, 180000, 54000, 184500}.Moved(0, number * 4500));
        terms.AddLabelField(entry, std::to_string(number));
    }

    Design([&](Designer& designer) {
        // Searches afresh on every call, since copying and removing change the list. The result
        // refers to the control and not to the local list, so it stays valid after the return. The
        // text must belong to an existing entry.
        const auto label = [&](const std::string& text) -> FldCtrl& {
            const auto entries = designer.Entries();
            return **std::find_if(entries.begin(), entries.end(), [&](FldCtrl* e) { return e->GetText() == text; });
        };
        designer.Select(label("1"));
        designer.ShiftClick(label("3"));
        designer.ShiftClick(designer.Data(PONUM));
        // The two labels do not fit into the full field, but PONUM has room. One message appears
        // and the single copy of PONUM is what remains selected.
        m_User.OnMessage("were not copied");
        designer.Click(kCopy);
        EXPECT_EQ(designer.Editor().GetNumSelected(), 1);

        designer.Select(label("1"));
        designer.ShiftClick(label("3"));
        designer.ShiftClick(label("5"));
        // Removing "1", "3" and "5" leaves 29 entries and room for exactly the three copies of "7"
        // that follow.
        designer.Click(kRemove);
        designer.Select(label("7"));
        for (int copy = 0; copy < 3; ++copy)
            designer.Click(kCopy);
    });

    std::vector<std::string> titles;
    // After the removal "2", "4" and "6" stand at 1 to 3, and each later label n moves to n - 3,
    // so "31" is at 28. The copies are appended at 29, 30 and 31.
    for (const int index : {1, 2, 3, 28, 29, 30, 31})
        titles.push_back(terms.GetTitle(index));
    EXPECT_THAT(titles, ElementsAre("2", "4", "6", "31", "7", "7", "7"));
    EXPECT_EQ(Field(*m_Style, PONUM).GetDataRes(1).GetRect(),
              Field(*m_Style, PONUM).GetDataRes(0).GetRect().Moved(6750, 6750));
}

TEST_F(DesignerCommands, RefusesAThirtyThirdTextBox)
{
    // Fills the text field up to its limit before the designer opens, so the refused box leaves
    // nothing to store.
    for (int count = 0; count < 32; ++count)
        m_Style->GetFieldManager().GetFieldAs<FormTextField>(TEXT)->AddTextField({}, "Note");
    EXPECT_FALSE(Design([&](Designer& designer) {
        m_User.OnMessage("before you add another");
        ChooseFromMenu(designer, "Text Box");
    }));
}

TEST_F(DesignerCommands, AddsADataFieldInTheMiddleOfTheViewAndOnTheScreenForm)
{
    constexpr int kList = 251;
    // Makes sure that the field starts off the screen form; otherwise the check at the end would
    // prove nothing.
    ASSERT_FALSE(Field(*m_Style, SHIPVIA).GetIsOnScreen());
    Design([&](Designer& designer) {
        OnDialog(DesignerWindow::kAddField, [&](ScriptedForm& dialog) {
            std::vector<std::string> names;
            std::vector<std::string> ticked;
            for (int row = 0; row < dialog.RowCount(kList); ++row) {
                names.push_back(dialog.Cell(kList, row, 1));
                // Only the tax ID's host title starts with a blank, as it also follows "Customer" and "Vendor".
                EXPECT_THAT(names.back(), testing::MatchesRegex(names.back() == " Tax ID" ? ".*" : "[^ ].*"));
                // The ticks mark fields that are already in use: "Terms" is among them, the field
                // about to be added is not.
                if (dialog.Cell(kList, row, 3) == "x")
                    ticked.push_back(names.back());
                if (names.back() == Field(*m_Style, SHIPVIA).GetDefaultTitle())
                    dialog.SelectRow(kList, row);
            }
            EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
            EXPECT_FALSE(IsIn("Amount", names));
            EXPECT_TRUE(IsIn("Terms", ticked));
            EXPECT_FALSE(IsIn(Field(*m_Style, SHIPVIA).GetDefaultTitle(), ticked));
        });
        ChooseFromMenu(designer, "Data Field");

        const FldCtrl& data = designer.Data(SHIPVIA);
        // The data entry comes first in the selection, then its label, which sits directly on top
        // of it with the same left edge.
        EXPECT_THAT(designer.Editor().GetSelection(), ElementsAre(&data, &designer.Label(SHIPVIA)));
        EXPECT_NEAR(Designer::Centre(data).x, 340, 1);
        EXPECT_EQ(designer.Label(SHIPVIA).left, data.left);
        EXPECT_EQ(designer.Label(SHIPVIA).bottom, data.top);
    });
    EXPECT_TRUE(Field(*ReadDefaultTemplate(), SHIPVIA).GetIsOnScreen());
    EXPECT_TRUE(Field(*ReadDefaultTemplate(), SHIPVIA).GetIsPrinted());
}

// Drives the designer with a random sequence seeded by the test parameter, so a failing seed and
// step can be run again.
class RandomRun : public DesignerFixture, public testing::WithParamInterface<unsigned>
{
protected:
    // Gives 0 to limit - 1; limit must not be zero. The remainder is taken directly because the
    // standard fixes the output of mt19937 but not that of its distributions, which may differ
    // between libraries.
    int Below(std::size_t limit) { return static_cast<int>(m_Random() % limit); }
    // Below(161) gives 0 to 160, so the offsets run from -80 to 80 and drags go in both
    // directions.
    int Offset() { return Below(161) - 80; }

    void DoSomething(Designer& designer)
    {
        // A reference, so case 2 below sees the selection as it is after its own Select.
        const CtrlList& selection = designer.Editor().GetSelection();
        const auto entries = designer.Entries();
        const FldCtrl& any = *entries[Below(entries.size())];
        // Picks one of the buttons and skips the step when it is disabled, as the random selection
        // may not suit the command.
        const auto click = [&](std::initializer_list<short> buttons) {
            if (const short button = buttons.begin()[Below(buttons.size())]; designer.IsEnabled(button))
                designer.Click(button);
        };
        // Eight equally likely draws: 0 to 6 have their own case and 7 falls to the default.
        switch (Below(8)) {
        case 0:
            return designer.ShiftClick(any);
        case 1:
            return designer.DragBy(Designer::Centre(any), Offset(), Offset());
        case 2:
            designer.Select(any);
            if (selection.size() == 1)
                designer.DragBy(Designer::HandleOf(*selection[0], kHandles[Below(4)]), Offset(), Offset());
            return;
        case 3:
            designer.Select(designer.Data(RATE));
            // Grabs the left edge of the RATE column at half the height of the table and moves it
            // sideways only.
            return designer.DragBy({designer.Data(RATE).left, Designer::Centre(designer.Table()).y}, Offset(), 0);
        case 4:
            return click({kSameHeight, kSameWidth, kSameSize, kCenter});
        case 5:
            // Copy is listed twice and so drawn two times out of three, which keeps the page from
            // running out of entries.
            return click({kCopy, kCopy, kRemove});
        case 6:
            if (!designer.IsEnabled(kCopyFormat))
                return;
            // The mode is switched on and off within the same step, so it does not reach the
            // selections of later steps.
            designer.Click(kCopyFormat);
            designer.Select(any);
            return designer.Click(kCopyFormat);
        default:
            FormWinSendEvent(designer.Window(), FormEvent::Command, EditorCommand::kBringForward + Below(2));
        }
    }

    std::mt19937 m_Random{GetParam()};
};

TEST_P(RandomRun, UndoneGivesTheFirstPageAndRedoneTheLast)
{
    Design([&](Designer& designer) {
        // The whole page is in view, so nothing scrolls.
        designer.Click(kZoomOut);
        const auto picture = [&] {
            // A click off the page clears the selection first, so selection marks cannot make two
            // pictures of the same layout differ.
            designer.ClickAt({-3, -3});
            return designer.Pane();
        };
        const auto first = std::pair(LayoutOf(designer), picture());
        for (int step = 0; step < 48; ++step) {
            DoSomething(designer);
            // Tested after every step, so the failure names the command at which partial
            // repainting went wrong and not just the end of the run.
            ASSERT_TRUE(designer.LooksFreshlyPainted()) << "step " << step;
        }
        const auto last = std::pair(LayoutOf(designer), picture());
        // A run that ended where it began would make the comparisons after undo and redo
        // worthless.
        ASSERT_FALSE(last == first);

        // Goes on until the button is disabled, because the number of recorded steps is unknown:
        // some draws change nothing. With the history used up, the editor must also report itself
        // as unchanged.
        while (designer.IsEnabled(kUndo))
            designer.Undo();
        EXPECT_FALSE(designer.Editor().IsChanged());
        EXPECT_TRUE(LayoutOf(designer) == first.first);
        EXPECT_TRUE(picture() == first.second);
        while (designer.IsEnabled(kRedo))
            designer.Redo();
        EXPECT_TRUE(LayoutOf(designer) == last.first);
        // The picture is compared besides the layout, to catch controls that have the right data
        // but are drawn wrongly.
        EXPECT_TRUE(picture() == last.second);
    });
}

INSTANTIATE_TEST_SUITE_P(Designer, RandomRun, testing::Values(1u, 4u));

} // namespace
