/*
 * Turns the id of the button that closed a window into the name that usage tracking reports.
 * FindClosingAction searches one constant table, and TrackClosingAction joins the name it finds
 * with that of the window; CFormStyle only forwards to it.
 */
#include "customize/closing_actions.h"

#include "core/form_style.h"
#include "core/receipt_tracking.h"
#include "customize/controls.h"
#include "host/application/template_windows.h"

namespace {

constexpr ClosingAction kActions[] = {
    {FormButton::kOk, "OK", "OK"},
    {FormButton::kCancel, "Cancel", "CANCEL"},
    {FormButton::kHelp, "Help", "HELP"},
    {SelectStyleControl::kCopy, "Copy", "COPY"},
    {SelectStyleControl::kDelete, "Delete", "DELETE"},
    {SelectStyleControl::kDownload, "DownloadTemplates", "DOWNLOAD_TEMPLATE"},
    {WindowControl::kPrintPreview, "Preview", "PREVIEW"},
    {WindowControl::kAdditionalCustomization, "AdditionalCustomization", "ADDITIONAL_CUSTOMIZATION"},
    {WindowControl::kLayoutDesigner, "LayoutDesigner", "LAYOUT_DESIGNER"},
    {WindowControl::kBasicCustomization, "BasicCustomization", "BASIC_CUSTOMIZATION"},
};

} // namespace

const ClosingAction* FindClosingAction(short closingId)
{
    for (const ClosingAction& action : kActions)
        if (action.id == closingId)
            return &action;
    return nullptr;
}

void CFormStyle::TrackCustomizationResult(short closingId, std::string_view windowName) const
{
    TrackClosingAction(closingId, windowName);
}

void TrackClosingAction(short closingId, std::string_view windowName)
{
    // OK in the window "AdditionalCustomization" is reported as "OK_AdditionalCustomization".
    if (const ClosingAction* action = FindClosingAction(closingId))
        TrackPaymentReceiptStyleData(Util::TString(action->name).append("_").append(windowName));
}
