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
#include "host/company/company_file.h"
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

/// The templates that the list shows, of every kind; a hidden one is left out.
RecNums CollectAllTemplates()
{
    RecNums recNums;
    for (const CCustomStyle& element : ListCustomStyles({}, EdListViewIter::Hidden::Skip))
        recNums.push_back(element.GetRecNum());
    return recNums;
}

/// Nothing when the user cancels.
std::optional<RecNums> LetUserChoose(bool startWithAll)
{
    RecNums recNums;
    TemplateSelectionWindow window(TemplateSelectionWindow::kUploadList, recNums,
                                   "Invoice,Credit,Cash,Purchase,Statement,Estimate,Sales", nullptr, nullptr, nullptr);
    // The templates that the window shows no row for stay chosen.
    if (startWithAll)
        recNums = CollectAllTemplates();
    window.ShowWindow();
    return window.ApplyWasClicked() ? std::optional(recNums) : std::nullopt;
}

/// Whether the text stays within one header line: the client would make a line break the start of another header.
bool FitsHeaderLine(std::string_view text)
{
    constexpr std::string_view kLineEnders("\r\n\0", 3);
    return text.find_first_of(kLineEnders) == std::string_view::npos;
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
        if (!VTCompanyFile::Current())
            return false;
        if (m_UploadId.empty())
            m_UploadId = GetCompanyUploadId();
        if (m_UploadId.empty())
            return false;
        m_Address = UploadSetting::UploadAddress() + m_UploadId;
        if (const Util::TString token = UploadSetting::Get(UploadSetting::kAppToken);
            !IsUnattended() && FitsHeaderLine(token) && FitsHeaderLine(m_Credential))
            m_Authorization = "Authorization: NORVANEAUTH norvane-app-token=\"" + token + "\",norvane-token=\"" +
                              m_Credential + "\"\n";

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

    /// The authorization line of the next request; empty when there is none that can be sent.
    Util::TString AuthorizationLine()
    {
        if (IsUnattended()) {
            m_GetAuthorization(m_Credential);
            return !m_Credential.empty() && FitsHeaderLine(m_Credential) ? "Authorization: " + m_Credential : "";
        }
        return m_Authorization;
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

        const Util::TString authorization = AuthorizationLine();
        return !authorization.empty() &&
               !Failed(UploadOneTemplate(m_Address, authorization, EncodeUploadName(element.GetName()), printXml,
                                         screenXml, CExternalFiles::GetDirectory(ExternalDirectory::Pictures), files));
    }

    /// Null when the user attends.
    UploadAuthorizationCallback m_GetAuthorization;
    Util::TString m_UploadId;
    Util::TString& m_ErrorText;
    /// The sign-in's ticket, or what the callback gave last.
    Util::TString m_Credential;
    /// Where the templates go, and the authorization line after a sign-in.
    Util::TString m_Address;
    Util::TString m_Authorization;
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
