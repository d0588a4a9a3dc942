#include "app/default_templates.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/company/company_file.h"

namespace {

constexpr CustomFormType kKinds[] = {
    CustomFormType::Invoice,
};

void CreateDefaultTemplate(CustomFormType kind)
{
    const StylePtr style = MakeStyle(kind, nullptr, kInternalFeature);
    const Util::TString name = style->m_GetStyleName();
    if (style->m_Read(name, true, true)) {
        // The company's name and address move aside for its logo.
        style->UseGFXData();
        style->SetAttributesDefaults(true);
        if (style->m_Write(name) &&
            ELStyleSetDefaultForView(ConvertCFTypeToTViewType(kind), *style->GetSpecifiedStyle()))
            return;
    }
    throw CompanyError("The template \"" + name + "\" could not be stored.");
}

} // namespace

void CreateDefaultTemplates()
{
    for (const CustomFormType kind : kKinds)
        CreateDefaultTemplate(kind);
}
