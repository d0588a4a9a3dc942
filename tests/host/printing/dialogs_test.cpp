/*
 * Drives the preview, print and font dialogs with scripted clicks and checks what the calls return
 * and change. A script is registered with ScriptedUser before the call that opens the dialog,
 * because that call returns only when the dialog is done. The fixture's form has 25 rows, which
 * fill three pages of ten, ten and five.
 */
#include "sample_form.h"

#include "support/scripted_user.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <gmock/gmock.h>

using testing::Contains;

namespace {

class PrintDialogs : public testing::Test
{
protected:
    PrintDialogs()
    {
        for (int row = 0; row < 25; ++row)
            form.AddRow("Oak shelf", PR_VAL{BalType::Amount(row)});
    }

    TempFolder folder;
    ScriptedUser user;
    SampleForm form;
};

TEST_F(PrintDialogs, ThePreviewTurnsPagesAndTellsHowItWasLeft)
{
    user.OnDialog("Print Preview", [](ScriptedDialog& preview) {
        EXPECT_THAT(preview.Labels(), Contains("Page 1 of 3"));
        // Two steps forward and one back end on page 2; zooming in between must not change the
        // page.
        for (const char* button : {"Next", "Next", "Zoom In", "Previous"})
            preview.Click(button);
        EXPECT_THAT(preview.Labels(), Contains("Page 2 of 3"));
        preview.Click("Close");
    });
    EXPECT_EQ(form.Run(true), JOB_END_TYPE::PreviewClosed);

    user.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Print..."); });
    EXPECT_EQ(form.Run(true), JOB_END_TYPE::PrintFromPreview);
}

TEST_F(PrintDialogs, ThePrintDialogSetsCopiesAndShadingOrCancels)
{
    user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Cancel(); });
    // Cancelling counts as a failed job, and the table must not have been printed at all.
    EXPECT_EQ(form.Run(), JOB_END_TYPE::Failed);
    EXPECT_EQ(form.tablesPrinted, 0);

    form.document.shadingPossible = true;
    user.OnDialog("Print", [](ScriptedDialog& dialog) {
        // The lookup goes by widget type and takes the first match, so a second box of the same
        // type in the dialog could change which one is driven.
        auto* printers = dialog.Widget().findChild<QComboBox*>();
        // The last printer in the list is the one that writes to a file, hence the file dialog and
        // the message scripted below.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.Widget().findChild<QSpinBox*>()->setValue(2);
        dialog.Widget().findChild<QCheckBox*>()->click();
        dialog.Click("Print");
    });
    user.OnFileDialog(folder / "printed.pdf");
    user.OnMessage("saved as " + (folder / "printed.pdf").string());
    EXPECT_EQ(form.Run(), JOB_END_TYPE::Printed);
    // Two copies of three pages.
    EXPECT_EQ(ReadPages(folder / "printed.pdf").size(), 6u);
    EXPECT_TRUE(form.document.shadingDesired);
}

TEST_F(PrintDialogs, TheFontDialogChangesOnlyWhatTheUserDid)
{
    const VTFontTAG before = *GfxGetStockFont(StockFont::kTitle);
    VTFontTAG font = before;
    // The font is captured by reference, so each call starts from the result of the one before.
    const auto choose = [&font] { return GfxChooseFont(2, PRINTER_KIND::Sales, font, "Example"); };

    // An empty name stands for cancelling the dialog.
    user.OnFontDialog("");
    EXPECT_FALSE(choose());
    user.OnDialog("Font", [](ScriptedDialog& dialog) { dialog.Accept(); });
    EXPECT_TRUE(choose());
    EXPECT_EQ(font, before);

    user.OnFontDialog("Liberation Serif", 14, false, true);
    EXPECT_TRUE(choose());
    // The size of 14 becomes a height of -14, and not bold becomes weight 400. The dialog offers
    // no colour here, so the old one must survive.
    EXPECT_EQ(font, (VTFontTAG{{.height = -14, .weight = 400, .italic = true, .faceName = "Liberation Serif"},
                               before.color}));
}

} // namespace
