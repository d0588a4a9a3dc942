#include "host/printing/pdf_support.h"

#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/windows/choosers.h"
#include "windows/help.h"

#include <unistd.h>

namespace {

std::optional<GlueFSSpecTag>& PresetAnswer()
{
    static std::optional<GlueFSSpecTag> answer;
    return answer;
}

} // namespace

bool DoSaveAsPDFFileDialog(GlueFSSpecTag& file, HWND owner)
{
    if (PresetAnswer()) {
        file = *PresetAnswer();
        return true;
    }
    const std::optional<std::string> chosen = DoFileSaveDlg({owner, "Save as PDF", "PDF Files", "*.pdf", "Form.pdf"});
    if (chosen)
        file = *chosen;
    return chosen.has_value();
}

void TellWherePdfWasSaved(const std::filesystem::path& file)
{
    constexpr int kSavedAsPdf = 16021;
    Message message = LoadMessage(kSavedAsPdf, MessageKind::Information);
    message.text = Util::Substitute(message.text, {file.string()});
    ShowMessage(message);
}

PresetPdfFile::PresetPdfFile(GlueFSSpecTag file) : m_Answer(PresetAnswer(), std::move(file)) {}

int VTActionMessageWithHelpO(int messageId, std::string_view helpAnchor)
{
    constexpr int kHelpAnswer = -1;
    Message message = LoadMessage(messageId, MessageKind::Error);
    message.buttons.push_back({kHelpAnswer, "&Help"});
    int answer = ShowMessage(message);
    for (; answer == kHelpAnswer; answer = ShowMessage(message))
        ShowHelp(helpAnchor);
    return answer;
}

bool Util::IsProcessRunningWithAdminPrivileges()
{
    return geteuid() == 0;
}

void Util::RepairPrintPDF()
{
    Log(LogLevel::Note, "The repair of the PDF components was asked for.");
}

bool FileSystem::GiveFullAccessToTempFolder()
{
    std::error_code error;
    std::filesystem::permissions(Util::GetWorkingFilesDirectory(), std::filesystem::perms::owner_all, error);
    return !error;
}
