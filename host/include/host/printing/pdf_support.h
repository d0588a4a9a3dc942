#pragma once

#include "host/base/files.h"
#include "host/base/handles.h"
#include "host/base/scope.h"

#include <optional>

/// Lets the user name the PDF file to write; false when they cancel.
bool DoSaveAsPDFFileDialog(GlueFSSpecTag& file, HWND owner);

/// Tells the user where a PDF file that they named has been written.
void TellWherePdfWasSaved(const std::filesystem::path& file);

/// Answers that dialog with a file, without showing it, while this lives.
class [[nodiscard]] PresetPdfFile
{
public:
    explicit PresetPdfFile(GlueFSSpecTag file);

private:
    ScopedValue<std::optional<GlueFSSpecTag>> m_Answer;
};

/// Shows a numbered error with a button for the help topic of an anchor, and gives the chosen button's answer.
int VTActionMessageWithHelpO(int messageId, std::string_view helpAnchor);

namespace Util {

/// Whether the process may change what belongs to all users.
bool IsProcessRunningWithAdminPrivileges();

/// Repairs the components that make PDF files. This host's are part of the program, so it only logs the call.
void RepairPrintPDF();

} // namespace Util

namespace FileSystem {

/// Gives this user back all rights to their working files' folder; false when that cannot be done.
bool GiveFullAccessToTempFolder();

} // namespace FileSystem
