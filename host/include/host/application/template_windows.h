// The application's own windows on the way through customization.
#pragma once

#include "host/base/handles.h"
#include "host/company/custom_style.h"
#include "host/company/notify.h"

constexpr int kSelectStyleWindow = 15660;

/// The controls of that window.
namespace SelectStyleControl {
constexpr short kList = 15661;
constexpr short kCopy = 15662;
constexpr short kSetUp = 15663;
constexpr short kShowInactive = 15664;
constexpr short kDelete = 15665;
constexpr short kDownload = 15668;
} // namespace SelectStyleControl

/// What it says when something fails.
namespace SelectStyleMessage {
constexpr int kNotCopied = 18502;
constexpr int kNotDeleted = 18503;
} // namespace SelectStyleMessage

/// Lets the user choose, copy, set up and delete the templates of a kind, starting on `record`, and answers the id that
/// closed the window. `record` becomes the chosen template; after Cancel only when its own has been deleted.
short SelectStyleWindow(HWND parent, CustomFormType view, CCustomStyle& record);

/// Opens the page from which more templates can be downloaded.
void ELLaunchTemplatesPage();

/// Sent through CNotify when the user has found a feature that the application might otherwise point out.
struct CNotifyNudgeHighlighter
{
    Util::TString name;
};

/// The window that asks how to customize, and its buttons.
namespace AccessPointWindow {
constexpr int kId = 15680;
constexpr short kCustomize = 15681;
constexpr short kOnline = 15682;
constexpr short kReapply = 15683;
} // namespace AccessPointWindow

/// The window of the company's name and contact details, and its first edit; the others follow it in number.
namespace CompanyInfoWindow {
constexpr int kId = 15690;
constexpr short kName = 15691;
} // namespace CompanyInfoWindow

/// Adds the commands that open those two: "vtw:browser" and "vtw:company_info".
void RegisterCustomizationCommands();
