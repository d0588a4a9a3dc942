#include "exchange/upload/sign_in.h"

#include "core/style_registry.h"
#include "exchange/upload/http_post.h"
#include "exchange/upload/upload_settings.h"
#include "host/base/command_map.h"
#include "host/base/lists.h"
#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/base/scope.h"
#include "host/net/http.h"
#include "host/net/xml.h"
#include "host/windows/form_window.h"
#include "host/windows/progress.h"

namespace {

constexpr int kSignInWindow = 11500;
constexpr short kUserIdEdit = 102;
constexpr short kPasswordEdit = 104;
constexpr short kInvitation = 105;
constexpr int kMaxCredentialLength = 255;

constexpr int kSignInTexts = 108;
constexpr int kInvitationText = 109;
constexpr int kSignInButtonText = 110;

constexpr int kNoUserIdMessage = 2216;
constexpr int kNoPasswordMessage = 2217;
constexpr int kRefusedMessage = 2241;

/// The service's error numbers for credentials that it does not accept.
constexpr int kAuthorizationErrors[] = {4, 20, 21, 22, 32};

/// A link that opens a page of the service in the host's browser.
Binding ServiceLink(const char* title, const char* page)
{
    return Bind::Link([=](FormWinTag*) {
        ExecuteCommand(CCommandAndArgs(
            Util::Format("vtw:vtbrowser?HideURL=y&showToolbar=y&browserSize=fullClient&center=y&modal=y&title=%s&url=%"
                         "s?a=%s%%26what=",
                         title, UploadSetting::SignInAddress().c_str(), page)));
    });
}

void AppendEscaped(Util::TString& document, std::string_view text)
{
    constexpr std::string_view kReserved = "&<>\"'";
    constexpr std::string_view kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (const char character : text) {
        const std::size_t reserved = kReserved.find(character);
        document += reserved == std::string_view::npos ? std::string_view(&character, 1) : kEntities[reserved];
    }
}

ICError PostCredentials(const TemplateUploadLoginUI& login, Util::TString& answer)
{
    // Room for the longest document, so that growing leaves no copy of the password behind.
    constexpr std::size_t kRoom = 8192;

    const WaitCursor waiting;
    Util::TString document;
    document.reserve(kRoom);
    const ScopeExit wipe([&document] { Util::Wipe(document); });
    document += "<tabapi>\r\n<encoding>UTF-8</encoding>\r\n<username>";
    AppendEscaped(document, login.GetUserId());
    document += "</username>\r\n<password>";
    AppendEscaped(document, login.GetPassword());
    document += "</password>\r\n</tabapi>";
    return HTTPPost(UploadSetting::SignInAddress(), document, "TABULON-ACTION: API_Authenticate\n", answer,
                    "application/xml");
}

std::optional<XmlElement> BuildXmlDoc(const Util::TString& text)
{
    Util::TString reason;
    auto document = ParseXml(text, reason);
    if (!document) {
        Log(LogLevel::Failure, "CTemplateExport BuildXmlDoc: Could not load tabulon response");
        Log(LogLevel::Failure, "XML parse error: " + reason);
    }
    return document;
}

/// The text of the document's first element of that name, with the text of any element inside it; empty when it has
/// none.
Util::TString ExtractValueForTag(const XmlElement& root, std::string_view tag)
{
    const std::vector<const XmlElement*> elements = root.name == tag ? std::vector{&root} : root.Descendants(tag);
    return elements.empty() ? "" : elements.front()->AllText();
}

} // namespace

TemplateUploadLoginUI::~TemplateUploadLoginUI()
{
    Util::Wipe(m_Password);
}

short TemplateUploadLoginUI::ShowWindow()
{
    return FormWinCreate(
        {.module = GetStyleInstance(),
         .itemList = kSignInWindow,
         .proc = FormProc,
         .refCon = this,
         .bindings = {Bind::Text(&m_UserId, kMaxCredentialLength), Bind::Text(&m_Password, kMaxCredentialLength),
                      ServiceLink("Forgot%20User%20ID?", "ForgotDeskhallUserID"),
                      ServiceLink("Forgot%20Password?", "ForgotDeskhallPassword")}});
}

long long TemplateUploadLoginUI::FormProc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long,
                                          long long)
{
    auto* login = FormWinGetRefCon<TemplateUploadLoginUI>(window);
    if (!login)
        return 0;
    if (event == FormEvent::Click)
        return ToAnswer(login->OnObjClick(id));
    if (event == FormEvent::Create)
        login->OnCreate(window);
    else if (event == FormEvent::SetFirstFocus && !login->m_UserId.empty())
        FormWinSelectObj(window, kPasswordEdit);
    return 0;
}

void TemplateUploadLoginUI::OnCreate(FormWinTag* window)
{
    m_Window = window;
    FormWinSetObjTitle(window, kInvitation, GetIndStringC(GetStyleInstance(), kSignInTexts, kInvitationText));
    FormWinSetObjTitle(window, FormButton::kOk, GetIndStringC(GetStyleInstance(), kSignInTexts, kSignInButtonText));
}

ClickResult TemplateUploadLoginUI::OnObjClick(short id)
{
    if (id != FormButton::kOk || (!m_UserId.empty() && !m_Password.empty()))
        return ClickResult::Default;
    VTWarnMsgO3(m_UserId.empty() ? kNoUserIdMessage : kNoPasswordMessage);
    FormWinSelectObj(m_Window, m_UserId.empty() ? kUserIdEdit : kPasswordEdit);
    return ClickResult::Refuse;
}

Result ParseLoginResponse(const Util::TString& answer, Util::TString& ticket, Util::TString& userId, int& errorCode)
{
    errorCode = 0;
    const auto root = BuildXmlDoc(answer);
    if (!root)
        return kFailure;
    if (const Util::TString error = ExtractValueForTag(*root, "errcode"); !error.empty() && error != "0") {
        errorCode = Util::LeadingNumber(error);
        return kFailure;
    }
    ticket = ExtractValueForTag(*root, "ticket");
    userId = ExtractValueForTag(*root, "userid");
    return kOk;
}

std::optional<Util::TString> SignIn(Util::TString& errorText)
{
    TemplateUploadLoginUI login;
    while (login.ShowWindow() == FormButton::kOk) {
        Util::TString answer;
        if (const ICError error = PostCredentials(login, answer); error != ICError::None) {
            errorText = ICGetErrorString(error);
            VTWarnMsgO(errorText);
            break;
        }
        Util::TString ticket;
        Util::TString userId;
        int errorCode = 0;
        if (!Failed(ParseLoginResponse(answer, ticket, userId, errorCode)))
            return ticket;
        if (!IsIn(errorCode, kAuthorizationErrors))
            break;
        VTWarnMsgO3(kRefusedMessage);
        errorText = "Authorization failed";
    }
    return std::nullopt;
}
