/*
 * Imports the ready-made templates into the current company and chooses which become its defaults.
 * Most creators go through Add, which makes a style object, loads a file into it and writes it
 * under its listed name. AddPlainTemplates instead reads a kind's own default template and writes
 * it back. StyleCreateStandard runs the sets for a company, with feature switches deciding on the
 * shipping forms and the industry sets. Defaults are set after the templates have been added, by
 * name or by taking the first template in a kind's view.
 */
#include "exchange/files/standard_sets.h"

#include "core/form_style.h"
#include "core/receipt_tracking.h"
#include "exchange/files/standard_templates.h"
#include "host/base/local_ops.h"
#include "host/base/resources.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "host/company/template_file.h"

#include <utility>

using namespace StandardTemplates;
using VTStyle::ShippingTemplatePrefSetResult;

namespace {

constexpr int kDefaultNames = 9850;
// These three are names only, without a file to import. The plain sales order and build templates
// come from AddPlainTemplates, and the names serve to make them defaults.
constexpr TemplateName kPlainSalesOrder{kDefaultNames, 8};
constexpr TemplateName kPlainBuild{kDefaultNames, 9};
constexpr TemplateName kFallbackInvoice{kDefaultNames, 40};

/// Holds a template and the template list. A refusal is told to the user later, and the write then fails by itself.
class [[nodiscard]] StyleAndListLock
{
public:
    // When `wanted` is false the lock is not even tried, and the destructor then has nothing to
    // release.
    StyleAndListLock(CFormStyle& style, bool wanted) : m_Style(style), m_Held(wanted && style.m_LockStyleNList(nullptr))
    {}
    StyleAndListLock(const StyleAndListLock&) = delete;
    StyleAndListLock& operator=(const StyleAndListLock&) = delete;
    ~StyleAndListLock()
    {
        if (m_Held)
            m_Style.m_ReleaseStyleNListLock();
    }

private:
    CFormStyle& m_Style;
    bool m_Held;
};

/// Reads the file into the object and makes it the company's.
bool Load(CFormStyle& style, std::string_view file, unsigned steps)
{
    constexpr int kWithPictures = 1;
    // A failed import ends here, before any flag, tax or font step touches the object.
    if (!style.Import(GetStartupDir() + Util::TString(file), kWithPictures))
        return false;
    style.SetIsPreDefinedFlag(steps & kPredefined);
    if (steps & kTax)
        style.SetSalesTaxFieldsStatus();
    style.UseGFXData();
    if (steps & kRemoveFonts)
        style.RemoveAllFonts();
    return true;
}

/// Answers whether the file could be imported; the write that follows may fail, and a template of its name may have
/// been there before.
bool Add(CustomFormType kind, std::string_view file, std::string_view name, unsigned steps, bool overwrite)
{
    // The kInternal step only changes the feature the object is made for; the import and write are
    // the same.
    const StylePtr style = MakeStyle(kind, nullptr, steps & kInternal ? kInternalFeature : kDefaultFeature);
    if (!style)
        return false;
    const StyleAndListLock importLock(*style, steps & kLock);
    if (!Load(*style, file, steps))
        return false;
    // Taken only after a successful load. An entry with both kLock and kLockWrite asks for the
    // lock twice, and the two are released in reverse order at the end, while the style still
    // exists.
    const StyleAndListLock writeLock(*style, steps & kLockWrite);
    style->m_Write(name, overwrite);
    return true;
}

bool Add(const StandardTemplate& entry, bool overwrite)
{
    return Add(entry.kind, entry.file, entry.name.Text(), entry.steps, overwrite);
}

/// Sees to it that the kinds' own default templates exist and are current.
void AddPlainTemplates(std::initializer_list<CustomFormType> kinds, bool overwrite)
{
    for (const CustomFormType kind : kinds) {
        const StylePtr style = MakeStyle(kind, nullptr);
        // The name is taken from the new object before m_Read, and the same name is used for the
        // write, so the template goes back to where it was read from.
        const Util::TString name = style ? style->m_GetStyleName() : "";
        // A stored template that cannot be read is not written over with the part that could.
        if (!style || !style->m_Read(name, true, true))
            continue;
        const StyleAndListLock lock(*style, true);
        style->m_Write(name, overwrite);
    }
}

void SetDefault(TemplateUse use, const TemplateName& name)
{
    PrefsTag::SetStyle(use, CCustomStyle::Named(name.Text()));
}

void SetDefault(const StandardTemplate& entry)
{
    // The cast needs CustomFormType and TemplateUse to have the same number for each kind used
    // this way. Check both enumerations when adding a kind to either.
    SetDefault(static_cast<TemplateUse>(entry.kind), entry.name);
}

/// Makes each kind's first template its default.
void SetDefaultsFromViews(std::initializer_list<CustomFormType> kinds)
{
    for (const CustomFormType kind : kinds)
        PrefsTag::SetStyle(static_cast<TemplateUse>(kind), EdListViewIter({kind}).First());
}

bool IsSwitchOn(std::string_view name)
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("StandardTemplates", name);
}

bool AddShippingTemplate(const StandardTemplate& entry, VTStyle::FormType kind, bool overwrite)
{
    // True also when nothing was imported because a template of that name and kind was already
    // there, so callers still make it the default.
    return CreateStandardShippingTemplates(entry.name.Text(), entry.file, kind, overwrite) ==
           ShippingTemplatePrefSetResult::Set;
}

/// `origin` starts each line that is logged, and `form` names the kind there.
void AddPaymentTemplate(const StandardTemplate& entry, bool overwrite, bool makeDefaults, const Util::TString& origin,
                        const Util::TString& form)
{
    try {
        // A failed import is logged but does not end the work: a template of that name from
        // earlier can still become the default below.
        if (!Add(entry, overwrite))
            Log(LogLevel::Failure, origin + " - Unable to import standard template");
        // Without `makeDefaults` the kind still gets a default, namely the first template in its
        // view.
        if (!makeDefaults)
            SetDefaultsFromViews({entry.kind});
        else if (CCustomStyle::Named(entry.name.Text()).IsValid())
            SetDefault(entry);
        else
            Log(LogLevel::Failure, origin + " - Unable to set default " + form + " as Style");
    } catch (...) {
        Log(LogLevel::Failure, origin + " - Failed to create standard template");
    }
}

TemplateName InvoiceOfType(InvoiceType type)
{
    switch (type) {
    case InvoiceType::Product:
        return kProductInvoice.name;
    case InvoiceType::Professional:
        return kProfessionalInvoice.name;
    case InvoiceType::Service:
        return kServiceInvoice.name;
    }
    // Reached when the stored type is none of the three enumerators.
    return kFallbackInvoice;
}

/// Adds the sets that are switched on; false when none is.
bool AddIndustrySets(bool overwrite)
{
    // Ties a feature switch to its creator and to the preference that records the set as added. A
    // new industry set needs one more row in kSets and nothing else in this function.
    struct IndustrySet
    {
        std::string_view featureSwitch;
        void (*create)(bool overwrite, bool makeDefaults);
        bool Preferences::*added;
    };
    constexpr IndustrySet kSets[] = {
        {"STY_NonprofitTemplates", CreateStandardNonprofitTemplates, &Preferences::nonprofitTemplatesAdded},
        {"STY_WholesaleTemplates", CreateStandardWholesaleTemplates, &Preferences::wholesaleTemplatesAdded},
        {"STY_ProfessionalTemplates", CreateStandardProfessionalTemplates, &Preferences::professionalTemplatesAdded},
        {"STY_RetailTemplates", CreateStandardRetailTemplates, &Preferences::retailTemplatesAdded},
    };

    bool any = false;
    for (const IndustrySet& set : kSets) {
        if (!IsSwitchOn(set.featureSwitch))
            continue;
        // Sets run in table order with defaults on, so when two of them choose a default for the
        // same kind, the later row wins.
        set.create(overwrite, true);
        // The flag is recorded only after the creator returns, so an exception from it leaves the
        // flag as it was. In `preferences.*set.added` the member pointer `set.added` is read first
        // and then applied to `preferences`.
        ChangePreferences([&](Preferences& preferences) { preferences.*set.added = true; });
        any = true;
    }
    return any;
}

} // namespace

std::string_view TemplateName::Text() const
{
    return HostString(list, index);
}

void StyleCreateStandard(unsigned char overwrite)
{
    // Here `overwrite` turns into a bool, so any value but 0 replaces these four. The shipping
    // forms below compare it with 1: a value of 2 replaces the invoices and the statement but
    // leaves existing shipping forms alone.
    for (const StandardTemplate& entry : {kProductInvoice, kProfessionalInvoice, kServiceInvoice, kStatement})
        Add(entry, overwrite);
    // This switch works in reverse: on means that the shipping forms are left out.
    if (!IsSwitchOn("STY_DoNotCreatePackingSlipAndSOShippingTemplates")) {
        CreateStandardPackingSlipTemplates(overwrite);
        CreateStandardSOShippingTemplates(overwrite == 1);
    }
    // An industry set that ran has chosen defaults of its own. Only when none is switched on do
    // the company's invoice type and the views decide.
    if (!AddIndustrySets(overwrite)) {
        SetDefault(TemplateUse::Invoice, InvoiceOfType(PrefGetPrefHandle()->GetInvType()));
        SetDefaultsFromViews({CreditMemo, CashSale, PurchaseOrder, Statement, Estimate, SalesOrder});
    }
    // CreatePaymentReceiptTemplate makes the same check, but asking first avoids its log note
    // about a disabled feature.
    if (IsPaymentReceiptFeatureEnabled())
        CreatePaymentReceiptTemplate(false, false);
    CreateBillPaymentTemplate(false, false);
}

void CreateLumastepTemplates(bool overwrite)
{
    CustomFormType previous = None;
    for (const StandardTemplate& entry : kLumastepSet) {
        Add(entry, overwrite);
        // Makes the first entry of each run of one kind the default. For Invoice, Invoice,
        // Estimate, `previous` goes None, Invoice, Invoice, so the first and third entries are
        // set. Entries of a kind must therefore stand together in kLumastepSet, with the preferred
        // look first. The exchange comes first in the condition so that `previous` also moves on
        // for a Statement.
        if (std::exchange(previous, entry.kind) != entry.kind && entry.kind != Statement)
            SetDefault(entry);
    }
}

void CreateStandardNonprofitTemplates(bool overwrite, bool makeDefaults)
{
    for (const StandardTemplate& entry : {kPledge, kDonation}) {
        Add(entry, overwrite);
        if (makeDefaults)
            SetDefault(entry);
    }
    // Passes false whatever `overwrite` is, so a cash sale template that the company already has
    // is kept.
    AddPlainTemplates({CashSale}, false);
    if (makeDefaults)
        SetDefaultsFromViews({CreditMemo, PurchaseOrder, Statement, Estimate, SalesOrder});
}

void CreateStandardProfessionalTemplates(bool overwrite, bool makeDefaults)
{
    if (Add(kProposal, overwrite) && makeDefaults)
        SetDefault(kProposal);
    Add(kFixedFeeInvoice, overwrite);
    if (Add(kTimeExpenseInvoice, overwrite) && makeDefaults)
        SetDefault(kTimeExpenseInvoice);
    Add(kAttorneysInvoice, overwrite);
    Add(kProposalInvoice, overwrite);
    // The plain estimate is added, but Estimate is not in the list below, so a default set from
    // kProposal is not replaced by the view's first template.
    AddPlainTemplates({Estimate}, overwrite);
    // Runs whether or not `makeDefaults` is set.
    SetDefaultsFromViews({CreditMemo, CashSale, PurchaseOrder, Statement, SalesOrder});
}

void CreateStandardRetailTemplates(bool overwrite, bool makeDefaults)
{
    Add(kDailySalesSummary, overwrite);
    if (Add(kRetailEstimate, overwrite) && makeDefaults)
        SetDefault(kRetailEstimate);
    Add(kReturnReceipt, overwrite);
    Add(kWorkOrder, overwrite);
    AddPlainTemplates({SalesOrder, Estimate, CreditMemo, CashSale}, overwrite);
    // This set does not import kProductInvoice itself. StyleCreateStandard adds it before the
    // industry sets run; another caller has to see to that first.
    if (makeDefaults)
        SetDefault(kProductInvoice);
}

void CreateStandardWholesaleTemplates(bool overwrite, bool makeDefaults)
{
    if (Add(kQuote, overwrite) && makeDefaults)
        SetDefault(kQuote);
    Add(kWholesaleWorkOrder, overwrite);
    Add(kOrderWithRep, overwrite);
    AddPlainTemplates({SalesOrder, Estimate}, overwrite);
    if (makeDefaults) {
        SetDefault(kOrderWithRep);
        SetDefault(kProductInvoice);
    }
    SetDefaultsFromViews({CreditMemo, CashSale, PurchaseOrder, Statement});
}

ShippingTemplatePrefSetResult CreateStandardShippingTemplates(std::string_view name, std::string_view fileName,
                                                              VTStyle::FormType kind, bool overwrite)
{
    const Util::LocalOps operation;
    // Any form type other than Invoice and SalesOrder is treated as PurchaseOrder.
    const CustomFormType formKind = kind == VTStyle::FormType::Invoice      ? Invoice
                                    : kind == VTStyle::FormType::SalesOrder ? SalesOrder
                                                                            : PurchaseOrder;
    if (const CCustomStyle existing = CCustomStyle::Named(name); existing.IsValid() && !overwrite)
        return ShippingTemplatePrefSetResult{existing.GetStyleView() == formKind};

    if (Add(formKind, fileName, name, kShipping, overwrite))
        return ShippingTemplatePrefSetResult::Set;
    Log(LogLevel::Warning, "Inventory:BackOrder:TemplateImport:Couldn't import the template");
    return ShippingTemplatePrefSetResult::DoNotSet;
}

void CreateStandardPackingSlipTemplates(unsigned char overwrite)
{
    if (AddShippingTemplate(kPackingSlip, VTStyle::FormType::Invoice, overwrite == 1))
        SetDefault(TemplateUse::InvPackingSlip, kPackingSlip.name);
}

void CreateStandardSOShippingTemplates(bool overwrite)
{
    const Util::LocalOps operation;
    if (AddShippingTemplate(kOrderPackingSlip, VTStyle::FormType::SalesOrder, overwrite))
        SetDefault(TemplateUse::SOPackingSlip, kOrderPackingSlip.name);
    if (AddShippingTemplate(kPickList, VTStyle::FormType::SalesOrder, overwrite))
        SetDefault(TemplateUse::SOPickList, kPickList.name);
    // The sales order default is touched only when the plain template is missing or replaced, so a
    // default the company chose itself survives a later call without `overwrite`.
    if (overwrite || !CCustomStyle::Named(kPlainSalesOrder.Text()).IsValid()) {
        AddPlainTemplates({SalesOrder}, overwrite);
        SetDefault(TemplateUse::SalesOrder, kPlainSalesOrder);
    }
}

StylePtr CreateStandardPORxvListTemplate(bool overwrite)
{
    const Util::LocalOps operation;
    StylePtr style = MakeStyle(PurchaseOrder, nullptr);
    const std::string_view name = kReceiveList.name.Text();
    // A receive list that exists is read as it stands, whatever `overwrite` says; the import is
    // tried only when the name is not found. The result is null when no style object could be
    // made, so callers must test it.
    if (style && (CCustomStyle::Named(name).IsValid() ||
                  AddShippingTemplate(kReceiveList, VTStyle::FormType::PurchaseOrder, overwrite)))
        style->m_Read(name, true, true);
    return style;
}

void CreatePaymentReceiptTemplate(bool overwrite, bool makeDefaults)
{
    const Util::TString origin = "PayRcptCustomize::CreatePaymentReceiptTemplate";
    if (IsPaymentReceiptFeatureEnabled())
        AddPaymentTemplate(kPaymentReceipt, overwrite, makeDefaults, origin, "Payment Receipt");
    else
        Log(LogLevel::Note, origin + " - Feature is disabled");
}

void CreateBillPaymentTemplate(bool overwrite, bool makeDefaults)
{
    AddPaymentTemplate(kBillPayment, overwrite, makeDefaults, "BillPaymentCustomize: CreateBillPaymentTemplate",
                       "Bill Payment");
}

void CreateDefaultBuildStyle()
{
    // Overwriting is harmless to a stored template's content here, because AddPlainTemplates has
    // just read that content into the object it writes.
    AddPlainTemplates({BuildAssembly}, true);
    SetDefault(TemplateUse::BuildAssembly, kPlainBuild);
}

void CFormStyle::m_CreateAdvancedInventoryProductInvoice()
{
    const std::string_view name = kInventoryInvoice.name.Text();
    // When the template exists, the import is skipped and this object keeps its contents. Load
    // takes no lock and does not act on the lock steps; Add does that.
    if (!CCustomStyle::Named(name).IsValid() && Load(*this, kInventoryInvoice.file, kInventoryInvoice.steps)) {
        FormColumnField* item = m_FieldMgr.GetColumnFieldByID(ITEM);
        FormColumnField* quantity = m_FieldMgr.GetColumnFieldByID(QTY);
        if (item && quantity) {
            // The item's order is saved before it is overwritten, so the two columns trade places:
            // item 3 and quantity 1 become item 1 and quantity 3. If either column is missing,
            // neither moves.
            const short itemOrder = item->GetOrder();
            item->SetOrder(quantity->GetOrder());
            quantity->SetOrder(itemOrder);
        }
        if (FormColumnField* serialNumbers = m_FieldMgr.GetColumnFieldByID(SERIALLOTNUMBER)) {
            serialNumbers->SetIsOnScreen(false);
            serialNumbers->SetOrder(0);
        }
        m_Write(name, false);
    }
    // Looks the name up again because m_Write may not have stored it. The default is set for a
    // template found earlier as well as for one just written.
    if (CCustomStyle::Named(name).IsValid())
        SetDefault(kInventoryInvoice);
}
