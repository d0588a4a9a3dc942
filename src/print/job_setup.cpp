/*
 * Builds the document information that a job starts with from the template and the caller's
 * description, and copies the user's shading choice back to the template. The other steps refresh
 * the page's metrics and quantity decimals, and give the one-time warning about units on
 * preprinted paper.
 */
#include "print/job_setup.h"

#include "core/gfx_functions.h"
#include "core/style_registry.h"
#include "host/base/messages.h"
#include "host/company/preferences.h"
#include "host/company/stored_values.h"

namespace {

constexpr int kPrintWarnings = 1500;
constexpr int kUnitsOnPreprintedForm = 1;
constexpr int kUnitsWarningAsked = 2299;

} // namespace

DOC_INFO MakeDocumentInfo(const CFormStyle& style, const JobDescription& job)
{
    DOC_INFO document;
    document.docType = job.docType;
    document.jobEndDialog = job.jobEndDialog;
    document.subDocType = job.subDocType;
    document.jobId = DOC_INFO::kFormsJobId;
    document.shadingPossible = style.GetShadingPossible();
    // A template that wants shading but cannot have it gives false here.
    document.shadingDesired = document.shadingPossible && style.GetShadingDesired();
    const CPageInfo& page = *style.GetPageInfo();
    document.copies = page.GetUseSpecifiedPrinterSettings() ? page.GetNumberOfCopies() : 0;
    PrintSetupJobInfo(document, job.titleId);
    return document;
}

void AdoptShadingChoice(CFormStyle& style, const DOC_INFO& document)
{
    // MakeDocumentInfo forces the wish to false where shading is impossible; without the first
    // test that would wipe the template's own setting.
    if (document.shadingPossible && document.shadingDesired != style.GetShadingDesired())
        style.SetShadingDesired(document.shadingDesired);
}

void PrepareForTransaction(CFormStyle& style, TEditTag* edit)
{
    style.GetPageInfo()->RefreshMetrics(style.GetPrinterType());
    style.SetTrailingZeroQtyPrecision(edit);
}

void WarnOfUnitsOnPreprintedForms(const CFormStyle& style)
{
    if (PrefGetPrefHandle()->GetUoMFeature() == UoMFeature::Off || OneTimeMessageAsked(kUnitsWarningAsked))
        return;
    if (!IsPreprintedPaper(GfxGetPrinterSettings(style.GetPrinterType(), style.GetPrinterKind()).subSubDoc))
        return;
    WarnMsgO(GetStyleInstance(), kPrintWarnings, kUnitsOnPreprintedForm);
    // Marked after the warning, so a job on plain paper leaves it still to come.
    SetOneTimeMessageAsked(kUnitsWarningAsked);
}

bool CanBeSent(TViewType view)
{
    return view == TViewType::Invoice || view == TViewType::Estimate;
}
