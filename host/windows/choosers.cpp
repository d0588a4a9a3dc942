#include "host/windows/choosers.h"

#include "host/base/file_writer.h"
#include "host/base/messages.h"
#include "host/base/settings.h"
#include "host/windows/progress.h"
#include "host/windows/window_system.h"
#include "windows/help.h"
#include "windows/input_queue.h"
#include "windows/window.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QShortcut>
#include <QStandardPaths>
#include <QTreeView>

#include <filesystem>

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

/// The folder that files were last saved into, as the user's settings remember it.
constexpr std::string_view kFilesSection = "Files";
constexpr std::string_view kSaveFolderKey = "SaveFolder";

/// Where a file is proposed that has no folder of its own: in the folder that the user last saved into, or else in
/// their documents folder or home folder, and never in whatever folder the program happens to run in.
QString ProposedPath(const std::string& startPath)
{
    if (std::filesystem::path(startPath).has_parent_path())
        return ToQString(startPath);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString folder = ToQString(GetPrivateProfileString(IniFile::Data, kFilesSection, kSaveFolderKey));
    for (const QString& candidate : {documents, QDir::homePath()})
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = candidate;
    return QDir(folder).filePath(ToQString(startPath));
}

/// Refuses a place that no file may take, in one sentence, before it asks whether to replace the file there.
class FileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // A folder that is typed in is opened.
        if (acceptMode() == AcceptSave && !chosen.isEmpty() && !QFileInfo(chosen.constFirst()).isDir())
            if (const std::optional<WriteOutcome> refusal = RefusedPlace(chosen.constFirst().toStdString())) {
                VTWarnMsgO(WhyNotWritten(*refusal));
                return;
            }
        QFileDialog::accept();
    }
};

std::optional<std::string> AskForFile(const FileDialogSpec& spec, QFileDialog::AcceptMode mode)
{
    if (!WindowSystem::IsRunning())
        return std::nullopt;
    const QString patterns = spec.patterns.empty() ? "*" : ToQString(spec.patterns);
    const QString start = mode == QFileDialog::AcceptSave ? ProposedPath(spec.startPath) : ToQString(spec.startPath);
    FileDialog dialog(DialogParent(spec.owner), ToQString(spec.title), start,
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
    const QString chosen = dialog.selectedFiles().constFirst();
    if (mode == QFileDialog::AcceptSave)
        WritePrivateProfileString(IniFile::Data, kFilesSection, kSaveFolderKey,
                                  QFileInfo(chosen).absolutePath().toStdString());
    return chosen.toStdString();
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
