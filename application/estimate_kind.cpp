#include "estimate_kind.h"

#include "base/host_library.h"
#include "core/style_registry.h"

namespace {

constexpr const char* kEstimatesLibrary = "libvtestimates.so";
constexpr const char* kCreateProcedure = "EstimateStyleCreateProc";

CFormStyle* CreateEstimate(StyleMsgType message, void* object, FeatureType feature)
{
    static const auto procedure =
        reinterpret_cast<StyleCreateProc>(FindInLibraryBesideHost(kEstimatesLibrary, kCreateProcedure));
    return procedure ? procedure(message, object, feature) : nullptr;
}

} // namespace

void RegisterEstimateOnFirstUse()
{
    StyleProcRegister(CreateEstimate, CustomFormType::Estimate);
}
