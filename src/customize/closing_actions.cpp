#include "customize/closing_actions.h"

#include "core/form_style.h"
#include "core/receipt_tracking.h"
#include "customize/controls.h"
#include "host/application/template_windows.h"

namespace {

constexpr std::pair<short, std::string_view> kActions[] = {
    {FormButton::kOk, "OK"},
    {FormButton::kCancel, "Cancel"},
    {FormButton::kHelp, "Help"},
    {SelectStyleControl::kCopy, "Copy"},
    {SelectStyleControl::kDelete, "Delete"},
    {SelectStyleControl::kDownload, "DownloadTemplates"},
    {WindowControl::kPrintPreview, "Preview"},
    {WindowControl::kAdditionalCustomization, "AdditionalCustomization"},
    {WindowControl::kLayoutDesigner, "LayoutDesigner"},
    {WindowControl::kBasicCustomization, "BasicCustomization"},
};

} // namespace

std::string_view ClosingActionName(short closingId)
{
    for (const auto& [id, name] : kActions)
        if (id == closingId)
            return name;
    return {};
}

void CFormStyle::TrackCustomizationResult(short closingId, std::string_view windowName) const
{
    if (const std::string_view action = ClosingActionName(closingId); !action.empty())
        TrackPaymentReceiptStyleData(Util::TString(action).append("_").append(windowName));
}
