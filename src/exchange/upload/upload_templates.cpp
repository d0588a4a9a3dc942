#include "exchange/upload/upload_templates.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "exchange/template_selection_window.h"
#include "exchange/upload/multipart_request.h"
#include "exchange/upload/sign_in.h"
#include "exchange/upload/template_export.h"
#include "exchange/upload/upload_settings.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/company/external_files.h"
#include "host/company/stored_values.h"
#include "host/net/http.h"
#include "host/windows/form_window.h"
#include "host/windows/progress.h"

namespace {

using RecNums = std::vector<RecNum>;

constexpr int kResultWindow = 11600;
constexpr int kErrorTexts = 1600;
constexpr int kUploadFailedMessage = 1025;

RecNums CollectAllTemplates()
{
    RecNums recNums;
    for (const CCustomStyle& element : ListCustomStyles())
        recNums.push_back(element.GetRecNum());
    return recNums;
}

/// Nothing when the user cancels.
std::optional<RecNums> LetUserChoose(bool startWithAll)
{
    RecNums recNums;
    TemplateSelectionWindow window(TemplateSelectionWindow::kUploadList, recNums,
                                   "Invoice,Credit,Cash,Purchase,Statement,Estimate,Sales", nullptr, nullptr, nullptr);
    if (startWithAll) {
        recNums = CollectAllTemplates();
        window.SetShowAllMode(true);
    }
    window.ShowWindow();
    return window.ApplyWasClicked() ? std::optional(recNums) : std::nullopt;
}

/// Whether the text can stand in a header line without ending it, or the quotes around it.
bool FitsHeader(std::string_view text, bool quoted)
{
    constexpr std::string_view kLineEnders("\r\n\0", 3);
    return !text.empty() && text.find_first_of(kLineEnders) == std::string_view::npos &&
           !(quoted && text.find('"') != std::string_view::npos);
}

/// The window that tells of a successful upload.
class TemplateUploadConfirmDlg
{
public:
    void ShowWindow()
    {
        const auto ignoreEvents = [](FormWinTag*, FormEvent, FormObjTag*, short, long long, long long) { return 0LL; };
        FormWinCreate({.module = GetStyleInstance(), .itemList = kResultWindow, .proc = ignoreEvents, .refCon = this});
    }
};

/// One run of the upload.
class UploadRun
{
public:
    UploadRun(UploadAuthorizationCallback getAuthorization, const Util::TString& uploadId, Util::TString& errorText)
        : m_GetAuthorization(uploadId.empty() ? nullptr : getAuthorization), m_UploadId(uploadId),
          m_ErrorText(errorText)
    {
        m_ErrorText.clear();
    }

    std::optional<RecNums> Choose(bool startWithAll) const
    {
        return IsUnattended() ? CollectAllTemplates() : LetUserChoose(startWithAll);
    }

    bool Send(const std::optional<RecNums>& chosen)
    {
        if (!chosen || !SignInUser())
            return false;
        if (m_UploadId.empty())
            m_UploadId = GetCompanyUploadId();
        if (m_UploadId.empty())
            return false;

        if (!std::ranges::all_of(*chosen, [this](RecNum recNum) { return SendTemplate(recNum); })) {
            if (!IsUnattended())
                VTErrorMsgO(kUploadFailedMessage);
            m_ErrorText = HostString(kErrorTexts, kUploadFailedMessage);
            return false;
        }
        if (!IsUnattended())
            TemplateUploadConfirmDlg().ShowWindow();
        return true;
    }

private:
    bool IsUnattended() const { return m_GetAuthorization != nullptr; }

    bool SignInUser()
    {
        if (IsUnattended())
            return true;
        const std::optional<Util::TString> ticket = SignIn(m_ErrorText);
        m_Credential = ticket.value_or("");
        return ticket.has_value();
    }

    /// Empty when there is none that can safely be sent.
    Util::TString AuthorizationLine()
    {
        if (IsUnattended()) {
            m_GetAuthorization(m_Credential);
            return FitsHeader(m_Credential, false) ? "Authorization: " + m_Credential : "";
        }
        const Util::TString token = UploadSetting::Get(UploadSetting::kAppToken);
        // The service may sign a user in without a ticket.
        if (!FitsHeader(token, true) || !(m_Credential.empty() || FitsHeader(m_Credential, true)))
            return {};
        return "Authorization: NORVANEAUTH norvane-app-token=\"" + token + "\",norvane-token=\"" + m_Credential +
               "\"\n";
    }

    bool SendTemplate(RecNum recNum)
    {
        const WaitCursor waiting;
        const CCustomStyle element(recNum);
        const StylePtr style = ReadStyle(element);
        std::vector<Util::TString> files;
        Util::TString printXml;
        Util::TString screenXml;
        if (!style || Failed(CTemplateExport(style.get()).ExportTemplate(m_ImageIds, files, printXml, screenXml)))
            return false;

        const Util::TString base = UploadSetting::Get(UploadSetting::kUploadAddress);
        const Util::TString authorization = AuthorizationLine();
        return !base.empty() && !authorization.empty() &&
               !Failed(UploadOneTemplate(base + PercentEncode(m_UploadId), authorization,
                                         EncodeUploadName(element.GetName()), printXml, screenXml,
                                         CExternalFiles::GetDirectory(ExternalDirectory::Pictures), files));
    }

    /// Null when the user attends.
    UploadAuthorizationCallback m_GetAuthorization;
    Util::TString m_UploadId;
    Util::TString& m_ErrorText;
    /// The sign-in's ticket, or what the callback gave last.
    Util::TString m_Credential;
    CTemplateExport::ImageIds m_ImageIds;
};

} // namespace

bool UploadTemplates(UploadAuthorizationCallback getAuthorization, const Util::TString& uploadId,
                     Util::TString& errorText)
{
    UploadRun run(getAuthorization, uploadId, errorText);
    return run.Send(run.Choose(false));
}

bool UploadTemplates(UploadAuthorizationCallback getAuthorization, const Util::TString& uploadId,
                     Util::TString& errorText, RecNum recNum, bool onlyThisTemplate)
{
    UploadRun run(getAuthorization, uploadId, errorText);
    return run.Send(onlyThisTemplate ? RecNums{recNum} : run.Choose(true));
}
