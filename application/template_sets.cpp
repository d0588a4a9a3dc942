/*
 * Adds the standard templates, or one named set, to the company file and fits each new one to the
 * company. Both entry points first check for the template files, then hand their creating step to
 * AddAndFitTemplates, which works under the template list lock and one transaction. It finds the
 * new templates by comparing the list before and after, and passes each to FitToCompany. A failure
 * leaves as a CompanyError with nothing committed.
 */
#include "application/template_sets.h"

#include "core/switches/all_templates.h"
#include "exchange/files/standard_sets.h"
#include "exchange/files/standard_templates.h"
#include "forms/print_only_style.h"
#include "host/base/lists.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"
#include "host/company/template_file.h"

namespace {

struct TemplateSet
{
    std::string_view name;
    void (*create)(bool overwrite, bool makeDefaults);
    // The preference that records the set as added. It stays null for a set that has none, and
    // AddTemplateSet then skips the mark.
    bool Preferences::*added = nullptr;
};

constexpr TemplateSet kSets[] = {
    {"nonprofit", CreateStandardNonprofitTemplates, &Preferences::nonprofitTemplatesAdded},
    {"professional", CreateStandardProfessionalTemplates, &Preferences::professionalTemplatesAdded},
    {"retail", CreateStandardRetailTemplates, &Preferences::retailTemplatesAdded},
    {"wholesale", CreateStandardWholesaleTemplates, &Preferences::wholesaleTemplatesAdded},
    {"lumastep", [](bool overwrite, bool) { CreateLumastepTemplates(overwrite); }},
    {"warehouse",
     [](bool overwrite, bool) {
         CreateStandardPORxvListTemplate(overwrite);
         SetDefaultTemplateForAdvancedInventory(true);
     }},
};

/// The footer gets the tax fields and the payment link that a new template of its kind would have.
void FitFooter(CFormStyle& style)
{
    // The model is only compared with and is not stored; its complete defaults show which fields a
    // new template of this view would print.
    const StylePtr model = MakeStyle(style.GetView(), nullptr);
    model->m_GetDefaults(StyleGetDefaultOption::Complete);
    for (const STYLE_FIELDS id : {SUBTOTAL, SALESTAX, SUMMARY, FOOTERURL}) {
        // All four fields depend on the total: a template that does not print TOTAL gets none of
        // them, whatever the model prints.
        const bool wanted = model->IsFieldPrinted(id) && style.IsFieldPrinted(TOTAL);
        // An entry-level form has no place for a field that it did not bring.
        const bool hasPlace = !style.IsLumastepForm() || style.IsFieldPrinted(id) || id == FOOTERURL;
        if (FormField* field = style.GetFieldManager().GetFieldByID(id))
            field->SetIsPrinted(wanted && hasPlace);
    }
}

/// The template files hold no company's features, so each is switched on as if the company had just chosen it.
void SwitchFeaturesOn(CFormStyle& style)
{
    const Preferences& company = PrefGetPrefHandle()->Values();
    if (company.unitsOfMeasure != UoMFeature::Off)
        style.SetUnitsVisible(true, true);
    if (company.sites)
        style.m_TurnOnInventorySite(true);
    if (company.bins)
        style.m_TurnOnRSB(true);
    // Tracking either serial or lot numbers is enough, but their use on sales must be on too.
    // Purchase orders and the standard inventory invoice are left as they are.
    if ((company.serialNumbers || company.lotNumbers) && company.serialNumbersOnSales &&
        style.GetView() != CustomFormType::PurchaseOrder &&
        style.m_GetStyleName() != StandardTemplates::kInventoryInvoice.name.Text())
        style.m_TurnOnSerialLotNumber();
    if (company.pickWorkflow)
        style.m_TurnOnPickedStatusandPickedQuantity(true);
    if (company.prepayments)
        style.m_TurnPrePayments(true);
}

/// Nor do they know the company's custom fields: a box or column of one that the company has is titled with its name,
/// as a template that is made here is, unless the file gave it a title.
void NameCustomFields(CFormStyle& style)
{
    for (FormField* field : style.GetFieldManager().GetFields()) {
        const STYLE_FIELDS id = field->GetID();
        if ((CFormStyle::IsNameCustomField(id) || CFormStyle::IsItemCustomField(id)) && field->GetScreenTitle().empty())
            field->SetScreenTitle(field->GetDefaultTitle());
    }
}

void FitToCompany(const CCustomStyle& element)
{
    const StylePtr style = ReadStyle(element);
    if (style) {
        if (!style->IsLumastepForm())
            PrintCompanyContacts(*style);
        FitFooter(*style);
        NameCustomFields(*style);
        style->UseGFXData();
        style->SetAttributesDefaults(true);
    }
    // An unreadable template and a failed write end in the same error, so the style is not null
    // after this check.
    if (!style || !style->m_Write(element.GetName()))
        throw CompanyError("The template " + Util::Quoted(element.GetName()) + " could not be stored.");
    SwitchFeaturesOn(*style);
}

/// The library passes over a file that it cannot read without a word.
void RequireTemplateFiles()
{
    // The product invoice's file stands for the whole folder; the others are not looked for.
    if (!GFileExists(GetStartupDir() + Util::TString(StandardTemplates::kProductInvoice.file)))
        throw CompanyError("The standard template files are missing from " + GetStartupDir() + ".");
}

} // namespace

void PrintCompanyContacts(CFormStyle& style)
{
    const CompanyInfo& company = PrefGetPrefHandle()->Values().company;
    const auto* printOnly = dynamic_cast<const PrintOnlyStyle*>(&style);
    // A style that is not print-only falls back on the default letterhead field numbers.
    const LetterheadFields ids = printOnly ? printOnly->GetLetterheadFields() : LetterheadFields();
    const std::pair<STYLE_FIELDS, std::string_view> contacts[] = {
        {ids.phone, company.phone}, {ids.fax, company.fax}, {ids.email, company.email}, {ids.webSite, company.webSite}};
    // The company's data overrides the template file in both directions: a company with a phone
    // but no fax gets the phone printed and the fax switched off. Fields that the template lacks
    // are passed over.
    for (const auto& [id, text] : contacts)
        if (FormField* field = style.GetFieldManager().GetFieldByID(id))
            field->SetIsPrinted(!text.empty());
}

void AddAndFitTemplates(const std::function<void()>& add)
{
    // Taken before the list is read, so that a template another user adds meanwhile is not
    // mistaken for a new one. It is declared before the transaction, which therefore ends before
    // the lock is released.
    const BlockingListLockHandler listLock(GetCustomStyleListPtr());
    if (!listLock.IsLocked())
        throw CompanyError("Another user is working on the templates; none was added.");
    DatabaseTransaction transaction;
    const std::vector<CCustomStyle> before = ListCustomStyles();
    add();
    // The list is read again after the templates are added. If fitting one of them throws, the
    // commit is not reached for any of them.
    for (const CCustomStyle& element : ListCustomStyles())
        if (!IsIn(element, before))
            FitToCompany(element);
    if (!transaction.Commit())
        throw CompanyError(transaction.WhyNotWritten(", so no template was added"));
}

void AddStandardTemplates()
{
    RequireTemplateFiles();
    AddAndFitTemplates([] {
        StyleCreateStandard(false);
        if (PrefGetPrefHandle()->Values().advancedInventory)
            SetDefaultTemplateForAdvancedInventory(true);
    });
}

std::vector<Util::TString> ListTemplateSets()
{
    std::vector<Util::TString> names;
    for (const TemplateSet& set : kSets)
        names.emplace_back(set.name);
    return names;
}

void AddTemplateSet(std::string_view name, bool makeDefaults)
{
    // The name must match exactly, including its case.
    const auto set = std::ranges::find(kSets, name, &TemplateSet::name);
    if (set == std::end(kSets))
        throw CompanyError("There is no set of templates named " + Util::Quoted(name) + '.');
    RequireTemplateFiles();
    AddAndFitTemplates([&] {
        // Some sets choose defaults whatever they are told.
        const auto defaults = PrefGetPrefHandle()->Values().templates;
        set->create(false, makeDefaults);
        // The mark and the restored defaults are written inside the callback, so they belong to
        // the same transaction as the templates themselves.
        ChangePreferences([&](Preferences& preferences) {
            if (set->added)
                preferences.*set->added = true;
            if (!makeDefaults)
                preferences.templates = defaults;
        });
    });
}
