#include "app/default_templates.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "forms/print_only_style.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"

namespace {

constexpr CustomFormType kKinds[] = {
    CustomFormType::Invoice,  CustomFormType::CashSale,      CustomFormType::CreditMemo,
    CustomFormType::Estimate, CustomFormType::BuildAssembly,
    CustomFormType::Statement,
};

/// A new company's forms tell the customer how to reach it, when to pay, and when that day is over.
void PrintCompanyDetails(CFormStyle& style)
{
    const CompanyInfo& company = PrefGetPrefHandle()->Values().company;
    const bool invoice = style.GetView() == CustomFormType::Invoice;
    const auto* printOnly = dynamic_cast<const PrintOnlyStyle*>(&style);
    const LetterheadFields ids = printOnly ? printOnly->GetLetterheadFields() : LetterheadFields();
    const std::pair<STYLE_FIELDS, bool> wanted[] = {{ids.phone, !company.phone.empty()},
                                                    {ids.fax, !company.fax.empty()},
                                                    {ids.email, !company.email.empty()},
                                                    {ids.webSite, !company.webSite.empty()},
                                                    {DUEDATE, invoice},
                                                    {PASTDUE, invoice}};
    for (const auto& [id, print] : wanted)
        if (FormField* field = style.GetFieldManager().GetFieldByID(id); field && print)
            field->SetIsPrinted(true);
}

void CreateDefaultTemplate(CustomFormType kind)
{
    const StylePtr style = MakeStyle(kind, nullptr, kInternalFeature);
    const Util::TString name = style->m_GetStyleName();
    if (style->m_Read(name, true, true)) {
        PrintCompanyDetails(*style);
        style->GetPageInfo()->SetShowTotalOnLastPageOnly(style->IsOkToShowTotalOnLastPageOnlyPref());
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
