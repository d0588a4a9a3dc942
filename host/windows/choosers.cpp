#include "host/windows/choosers.h"

#include "host/windows/progress.h"
#include "host/windows/window_system.h"
#include "windows/help.h"
#include "windows/input_queue.h"
#include "windows/window.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QShortcut>
#include <QTreeView>

namespace {

/// Room for a name and for the size, type and date of a file beside it.
constexpr QSize kFileDialogSize{820, 480};

/// The detail view shows the size, type and date whole, and gives the name what is left.
void FitDetailColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>();
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

std::optional<std::string> AskForFile(const FileDialogSpec& spec, QFileDialog::AcceptMode mode)
{
    if (!WindowSystem::IsRunning())
        return std::nullopt;
    const QString patterns = spec.patterns.empty() ? "*" : ToQString(spec.patterns);
    QFileDialog dialog(DialogParent(spec.owner), ToQString(spec.title), ToQString(spec.startPath),
                       ToQString(spec.filterName) + " (" + patterns + ")");
    dialog.setAcceptMode(mode);
    dialog.resize(dialog.sizeHint().expandedTo(kFileDialogSize));
    FitDetailColumns(dialog);
    if (!spec.helpAnchor.empty())
        new QShortcut(QKeySequence::HelpContents, &dialog, [anchor = spec.helpAnchor] { ShowHelp(anchor); });
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    else if (patterns.startsWith("*."))
        dialog.setDefaultSuffix(patterns.section(' ', 0, 0).mid(2));
    if (!RunDialog(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

bool RunDialog(QDialog& dialog)
{
    const WaitCursorDisabler userIsAsked;
    InputQueue::LoseMouse(nullptr);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> DoFileOpenDlg(const FileDialogSpec& spec)
{
    return AskForFile(spec, QFileDialog::AcceptOpen);
}

std::optional<std::string> DoFileSaveDlg(const FileDialogSpec& spec)
{
    return AskForFile(spec, QFileDialog::AcceptSave);
}

bool ChooseZoritColor(HWND owner, GlueColorTag& color)
{
    if (!WindowSystem::IsRunning())
        return false;
    QColorDialog dialog(ToQColor(color), DialogParent(owner));
    if (!RunDialog(dialog))
        return false;
    const QColor chosen = dialog.selectedColor();
    color = GlueColorRefToColor(MakeColor(chosen.red(), chosen.green(), chosen.blue()));
    return true;
}
