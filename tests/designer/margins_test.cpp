/*
 * Opens the margins dialog from the designer, walks its four edits with the Tab key and checks by
 * their rectangles that each stop lies in a lower row than the one before or to its right.
 */
#include "designer/designer_ids.h"
#include "designer_fixture.h"

#include <gmock/gmock.h>

namespace {

using Margins = DesignerFixture;

// The edits are Top, Left, Right and Bottom in that order, and so they stand: each row from left to right.
TEST_F(Margins, TheTabKeyGoesThroughTheMarginsInReadingOrder)
{
    using namespace MarginControl;
    Design([&](Designer& designer) {
        // The script for the dialog has to be in place before the click below opens it.
        OnDialog(
            DesignerWindow::kMargins,
            [&](ScriptedForm& dialog) {
                EXPECT_EQ(dialog.FocusedId(), kTop);
                std::vector<int> visited{dialog.FocusedId()};
                for (int step = 0; step < 3; ++step) {
                    dialog.PressKey(FormKey::Tab);
                    visited.push_back(dialog.FocusedId());
                }
                EXPECT_THAT(visited, testing::ElementsAre(kTop, kLeft, kRight, kBottom));
                for (std::size_t i = 1; i < visited.size(); ++i) {
                    const RECT before = dialog.Rect(visited[i - 1]);
                    const RECT after = dialog.Rect(visited[i]);
                    EXPECT_TRUE(after.top > before.top || (after.top == before.top && after.left > before.left))
                        << visited[i] << " is not after " << visited[i - 1] << " in reading order";
                }
                // The edits form a cross: Top and Bottom share a left edge, Left ends before that
                // edge and Right begins beyond it.
                const RECT top = dialog.Rect(kTop);
                const RECT bottom = dialog.Rect(kBottom);
                EXPECT_EQ(top.left, bottom.left);
                EXPECT_LT(dialog.Rect(kLeft).right, top.right);
                EXPECT_GT(dialog.Rect(kRight).left, top.left);
            },
            FormButton::kCancel);
        designer.Click(EditorControl::kMargins);
    });
}

} // namespace
