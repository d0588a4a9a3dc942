#include "core/switches/all_templates.h"

#include "core/form_style.h"
#include "core/style_errors.h"
#include "core/style_registry.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"

namespace {

using enum CustomFormType;

constexpr int kStandardNameList = 14150;
constexpr int kProductInvoiceName = 1;

/// The one value of a switch's argument that turns its feature on; any other turns it off.
constexpr unsigned char kSwitchOn = 1;

/// Which templates a walk visits, and how.
struct Walk
{
    /// The kinds that the list hands out; without any, all kinds.
    std::vector<CustomFormType> kinds{};
    /// The kinds of template object that the change is given, once it is made; without any, all kinds.
    std::vector<CustomFormType> views{};
    FeatureType feature = kInternalFeature;
    /// Nothing is visited unless the whole list can be locked.
    bool lockList = false;
    /// Logged for a template whose kind nobody has registered.
    std::string_view unavailable{};
};

void ForEachTemplate(const Walk& walk, const std::function<void(CFormStyle&)>& change)
{
    std::optional<ListLockScope> lock;
    if (walk.lockList && !lock.emplace(GetCustomStyleListPtr()).IsLocked())
        return;

    EdListViewIter elements(walk.kinds);
    const auto isChanged = [&](CustomFormType view) {
        return walk.views.empty() || std::ranges::find(walk.views, view) != walk.views.end();
    };
    for (CCustomStyle element = elements.First(); element.IsValid(); element = elements.Next()) {
        if (const StylePtr style = MakeStyle(element.GetStyleView(), &element, walk.feature)) {
            if (isChanged(style->GetView()))
                change(*style);
            continue;
        }
        if (!walk.unavailable.empty())
            Log(LogLevel::Failure, walk.unavailable);
        // A registered kind whose template cannot be made, say for want of its library, is told as a template that
        // cannot be read is, so that the change is not taken for done.
        if (isChanged(element.GetStyleView()) && IsStyleKindRegistered(element.GetStyleView()))
            ReportStyleError(StyleError::NotRead);
    }
}

} // namespace

namespace UOMPrefNotify {

/// Shows or hides the unit column of every template when units of measure are switched on or off.
class UOMPreferenceMod final : public CNotify<CNotifyDataPrefsChanged>
{
    void Notify(const CNotifyDataPrefsChanged* change) override
    {
        if (!change || !change->before || !change->after)
            return;
        const bool wasOn = change->before->GetUoMFeature() != UoMFeature::Off;
        const bool isOn = change->after->GetUoMFeature() != UoMFeature::Off;
        if (isOn != wasOn)
            ForEachTemplate({.feature = kTemplateFeature, .lockList = true},
                            [&](CFormStyle& style) { style.SetUnitsVisible(isOn, true); });
    }
};

// Never destroyed: at exit the list of observers may end with the program, before this library does.
[[maybe_unused]] static const UOMPreferenceMod* const observer = new UOMPreferenceMod;

} // namespace UOMPrefNotify

void ChangeLocationToBinForAllTemplates()
{
    ForEachTemplate({.feature = kDefaultFeature, .lockList = true}, &CFormStyle::m_ChangeLocationToBin);
}

void ResetBaseRateColumnDefaultsForAllTemplates(bool on)
{
    ForEachTemplate({}, [&](CFormStyle& style) { style.ResetBaseRateColumnDefaults(on); });
}

void SetInventorySiteForAllTemplates(unsigned char on, StyleFormSaveType save)
{
    ForEachTemplate({}, [&](CFormStyle& style) {
        on == kSwitchOn ? style.m_TurnOnInventorySite(true) : style.m_TurnOffInventorySite(save);
    });
}

void SetRSBForAllTemplates(unsigned char on, StyleFormSaveType save)
{
    ForEachTemplate({},
                    [&](CFormStyle& style) { on == kSwitchOn ? style.m_TurnOnRSB(true) : style.m_TurnOffRSB(save); });
}

void SetItemPONumberForAllTemplates(unsigned char on)
{
    ForEachTemplate({}, [&](CFormStyle& style) { style.m_SetItemPONumber(on, StyleFormSaveType::IfChanged); });
}

void SetPickedStatusAndPickedQuantityForSOTemplates(unsigned char on, StyleFormSaveType save)
{
    ForEachTemplate({.views = {SalesOrder}}, [&](CFormStyle& style) {
        if (on == kSwitchOn) {
            style.m_TurnOnPickedStatusandPickedQuantity(true);
        } else {
            style.m_TurnOffPickedStatus(save);
            style.m_TurnOffPickedQuantity(save);
        }
    });
}

void SetPrePaymentForAllTemplates(unsigned char on)
{
    ForEachTemplate(
        {.kinds = {SalesOrder, BuildAssembly},
         .unavailable =
             "PRPAY_ERROR: Failed to get exclusive access to style template in SetPrePaymentForAllTemplates"},
        [&](CFormStyle& style) { style.m_TurnPrePayments(on); });
}

void SetSerialLotNumberForAllTemplates(StyleFormSaveType save, bool salesOn, bool buildOn, bool adjust)
{
    ForEachTemplate({.views = {Invoice, CreditMemo, CashSale, SalesOrder, BuildAssembly}}, [&](CFormStyle& style) {
        if (style.GetView() == BuildAssembly ? buildOn : salesOn)
            style.m_TurnOnSerialLotNumber();
        else
            style.m_TurnOffSerialLotNumber(save, adjust);
    });
}

void TurnOffBarcodeForAllTemplates()
{
    ForEachTemplate({}, [](CFormStyle& style) { style.m_TurnOffBarcode(StyleFormSaveType::IfChanged); });
}

void TurnOnClassFieldOnPredefinedTemplates()
{
    if (PrefGetPrefHandle()->GetUseClasses())
        ForEachTemplate({}, [](CFormStyle& style) { style.m_SetClasses(true); });
}

void SetSalesTaxForAllTemplates(bool on)
{
    ForEachTemplate({}, on ? &CFormStyle::m_TurnOnSalesTax : &CFormStyle::m_TurnOffSalesTax);
}

void SetDefaultTemplateForAdvancedInventory(bool on)
{
    if (!on)
        PrefsTag::SetStyle(TemplateUse::Invoice,
                           CCustomStyle::Named(HostString(kStandardNameList, kProductInvoiceName)));
    else if (const StylePtr invoice = MakeStyle(Invoice, nullptr, kInternalFeature))
        invoice->m_CreateAdvancedInventoryProductInvoice();
}
