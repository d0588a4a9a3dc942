// The ways into the customization sequence.
#include "core/form_style.h"
#include "customize/customization.h"
#include "customize/texts.h"
#include "host/base/command_map.h"
#include "host/company/stored_values.h"
#include "host/windows/form_window.h"
#include "host/windows/input.h"

namespace {

// None stands for a page closed without a known answer as well as for a question that could not be
// asked.
enum class AccessPoint { Online, Reapply, Application, None };

// The command does not return the user's choice. The page leaves it as a stored value under
// kResponse, which is emptied first and read after the command; this relies on the page being
// modal, so that it has been closed by then.
AccessPoint AskCustomizationAccessPoint()
{
    constexpr std::string_view kResponse = "USERPREF_VT_DIALOG_RESPONSE";
    // An earlier answer that could not be cleared would pass for this one.
    if (!CPersistentAggregateValueManager::SetValue(kResponse, {}))
        return AccessPoint::None;
    ExecuteCommandInCurrentContext(CCommandAndArgs(
        "vtw:browser?modal=y&HideURL=y&unique=y&Showtoolbar=n&Center=y&relativeURL=y&Height=197&Width=300"
        "&WorkflowRequirelocalFileAccess=y&hapID=HAP_CUSTFORM_ADD_PROF_LOOK_CUST_DATA_WINDOW"
        "&url=components/Branding/CustomizeFormsAccessPoint.htm"));

    const Util::TString response = CPersistentAggregateValueManager::GetValue(kResponse);
    if (response == "DoOnline")
        return AccessPoint::Online;
    if (response == "DoReapply")
        return AccessPoint::Reapply;
    return response == "DoVTCustomize" ? AccessPoint::Application : AccessPoint::None;
}

// The online tip is marked as asked only when the launch has not failed, so a failed launch leaves
// that mark untouched.
void ExecuteCustomizeOnlineCommand()
{
    if (!Failed(ExecuteCommandInCurrentContext(CCommandAndArgs("vtw:FormCustIMLaunchFromCust"))))
        SetOneTimeMessageAsked(CustomizeMessage::kCustomizeOnlineTip);
}

void ExecuteReapplyDesignCommand()
{
    ExecuteCommandInCurrentContext(CCommandAndArgs("vtw:FormCustReApplyDesignLaunch"));
}

/// Asks how to customize, and starts the online service when that is the answer.
bool UserCustomizesInApplication()
{
    const AccessPoint choice = AskCustomizationAccessPoint();
    if (choice == AccessPoint::Online)
        ExecuteCustomizeOnlineCommand();
    else if (choice == AccessPoint::Reapply)
        ExecuteReapplyDesignCommand();
    // The online service and the reapplied design are started from here, and for the caller the
    // run then ends just as it does without an answer.
    return choice == AccessPoint::Application;
}

// Empties the queue before the dialogs start. A quit message taken out of the queue would be lost,
// so it is posted again and the loop ends there.
void DrainPendingMessages()
{
    for (InputMessage message; PeekMessageA(message);) {
        if (message.type == InputType::Quit)
            return PostQuitMessage();
        DispatchMessageA(message);
    }
}

bool IsGeneralEntry(std::string_view name)
{
    return Util::CompareStrings(name, CustomizeEntry::kBasic) == 0;
}

} // namespace

Util::Status FormsCustomizationProcess(Util::TString name, const CCustomStyle& record, HWND parent)
{
    CCustomStyle endedWith;
    return FormsCustomizationProcess(std::move(name), record, parent, endedWith);
}

Util::Status FormsCustomizationProcess(Util::TString name, const CCustomStyle& record, HWND parent,
                                       CCustomStyle& endedWith)
{
    // The general entry only asks the question; the sequence itself then starts at kHeader. If the
    // user does not go on in the application, `endedWith` keeps the value that the caller gave it.
    if (IsGeneralEntry(name)) {
        if (!UserCustomizesInApplication())
            return Util::Status::GetSucceeded();
        name = CustomizeEntry::kHeader;
    }
    Customization customization(std::move(name), nullptr, record, record.GetStyleView(), parent, nullptr);
    customization.DoCustomization();
    // The template is handed back whatever status the run had, since a copy or another template
    // may have taken the place of `record`.
    endedWith = customization.CustomStyle();
    return Util::Status::GetSucceeded();
}

Util::Status FormsCustomizationProcess(Util::TString name, FormWinTag* window)
{
    // The form has to grant the lock, by answering 0, before anything is asked; otherwise no
    // window opens and the caller still gets success.
    if (FormWinSendEvent(window, FormEvent::Lock) != 0)
        return Util::Status::GetSucceeded();
    if (IsGeneralEntry(name)) {
        if (!UserCustomizesInApplication())
            return Util::Status::GetSucceeded();
        name = CustomizeEntry::kHeader;
        DrainPendingMessages();
    }
    Customization(std::move(name), window).DoCustomization();
    return Util::Status::GetSucceeded();
}
