/*
 * Registers the estimate kind through a procedure that forwards to a library opened on first need,
 * and words the reason when a template cannot be read.
 */
#include "application/estimate_kind.h"

#include "base/host_library.h"
#include "core/style_registry.h"
#include "host/company/custom_style.h"

namespace {

constexpr const char* kEstimatesLibrary = "libvtestimates.so";
constexpr const char* kCreateProcedure = "EstimateStyleCreateProc";

StyleCreateProc EstimateProcedure()
{
    // The lookup runs once, and a failed one is remembered too: the null pointer stays until the
    // process ends.
    static const auto procedure =
        reinterpret_cast<StyleCreateProc>(FindInLibraryBesideHost(kEstimatesLibrary, kCreateProcedure));
    return procedure;
}

CFormStyle* CreateEstimate(StyleMsgType message, void* object, FeatureType feature)
{
    const StyleCreateProc procedure = EstimateProcedure();
    return procedure ? procedure(message, object, feature) : nullptr;
}

} // namespace

void RegisterEstimateOnFirstUse()
{
    StyleProcRegister(CreateEstimate, CustomFormType::Estimate);
}

Util::TString WhyKindIsUnavailable(CustomFormType kind)
{
    if (!IsStyleKindRegistered(kind))
        return "no library provides that kind";
    // This check may itself open the library, so it is made only for estimates.
    if (kind == CustomFormType::Estimate && !EstimateProcedure())
        return WhyLibraryIsUnusable(kEstimatesLibrary);
    return {};
}

Util::TString UnreadableTemplate(const CCustomStyle& element)
{
    const Util::TString name = "The template " + Util::Quoted(element.GetName());
    const Util::TString why = WhyKindIsUnavailable(element.GetStyleView());
    // An empty reason means that the kind is available, which leaves the stored template itself to
    // blame.
    return name + (why.empty() ? " is damaged and cannot be read." : " cannot be read, as " + why + '.');
}
