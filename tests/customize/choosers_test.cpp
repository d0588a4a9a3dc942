/*
 * Follows two ways from the basic window to a file chooser: ticking the logo box, and printing to
 * a file from the preview. The answers to the dialogs are set up first, in the order in which they
 * will come, and the script of the window then makes the clicks that bring them up. Inside a
 * dialog the tests read Qt's own child widgets.
 */
#include "support/customize_fixture.h"
#include "support/pictures.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <gmock/gmock.h>

namespace {

using Choosers = CustomizeFixture;
using FormButton::kCancel;

// Only for a dialog that is a QFileDialog: the cast gives null for any other widget.
QFileDialog& FileDialogOf(ScriptedDialog& dialog)
{
    return *qobject_cast<QFileDialog*>(&dialog.Widget());
}

TEST_F(Choosers, ThePictureChooserShowsTheSizeTypeAndDateOfAPictureWhole)
{
    m_User.OnDialog("", [](ScriptedDialog& dialog) {
        const auto* details = FileDialogOf(dialog).findChild<QTreeView*>();
        ASSERT_NE(details, nullptr);
        // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, so it is
        // called through the base.
        const QAbstractItemView& view = *details;
        for (int column = 0; column < details->header()->count(); ++column) {
            SCOPED_TRACE(column);
            EXPECT_GE(details->header()->sectionSize(column), view.sizeHintForColumn(column));
        }
        dialog.Cancel();
    });
    WritePicture("A picture with a name of some length.png", 40, 40);
    InBasic([](ScriptedForm& window) {
        window.Click(CompanyControl::kUseLogo);
        window.Click(kCancel);
    });
}

TEST_F(Choosers, PrintingToAFileFromThePreviewProposesTheFormsName)
{
    m_User.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Print..."); });
    m_User.OnDialog("Print", [](ScriptedDialog& dialog) {
        auto* printers = dialog.Widget().findChild<QComboBox*>();
        // The last entry is the one that prints to a file; with it, Print asks for a file name.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.Click("Print");
        // Cancelling the file name leaves the print dialog open, so it has to be closed too.
        dialog.Cancel();
    });
    std::string proposed;
    m_User.OnDialog("Print to File", [&proposed](ScriptedDialog& dialog) {
        proposed = FileDialogOf(dialog).findChild<QLineEdit*>("fileNameEdit")->text().toStdString();
        dialog.Cancel();
    });
    m_User.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Close"); });
    InBasic([](ScriptedForm& window) {
        window.Click(WindowControl::kPrintPreview);
        window.Click(kCancel);
    });
    EXPECT_EQ(proposed, "Invoice.pdf");
}

} // namespace
