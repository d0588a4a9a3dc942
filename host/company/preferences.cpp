/*
 * Serves the preferences of the open company, or the defaults when there is none, and carries each
 * change to the database, to memory and to those who listen for it. Every setter ends in
 * ChangePreferences, which edits a copy, stores what differs, replaces the company's values and
 * then notifies. The getters read through Current at each call, so they see a change at once.
 */
#include "host/company/preferences.h"

#include "company/company.h"
#include "company/preference_keys.h"
#include "host/base/log.h"

#include <string>

namespace {

const Preferences& Current()
{
    return PrefGetPrefHandle()->Values();
}

// A value that is already set counts as success, without a write or a notice.
template <typename T>
bool Set(T Preferences::*member, T value)
{
    return Current().*member == value || ChangePreferences([&](Preferences& values) { values.*member = value; });
}

} // namespace

const PrefsTag* PrefGetPrefHandle()
{
    // Being static, the defaults stay valid for callers that keep the pointer.
    static const PrefsTag defaults;
    const Company* company = Company::Current();
    return company ? &company->preferences : &defaults;
}

bool ChangePreferences(const std::function<void(Preferences&)>& change)
{
    // Both are declared outside the writing step because the notice below points to them.
    PrefsTag before;
    PrefsTag after;
    const bool stored = TryWriting([&](Company& company) {
        before = company.preferences;
        Preferences values = before.Values();
        change(values);
        // Storing comes before the company's copy is replaced, so an exception from it leaves the
        // values in memory as they were.
        StorePreferences(company.database, before.Values(), values);
        company.preferences = after = PrefsTag(values);
        return true;
    });
    // Listeners hear only of stored changes. The notice and what it points to live on this stack,
    // so they must not be kept after the call.
    if (stored) {
        const CNotifyDataPrefsChanged notice{&before, &after};
        CNotify<CNotifyDataPrefsChanged>::NotifyAll(&notice);
    }
    return stored;
}

Util::TString PrefsTag::GetSerialOrLotNumberStr() const
{
    // Serial numbers win when both kinds are on; with neither, the combined label is used.
    if (m_Values.serialNumbers)
        return "Serial Number";
    return m_Values.lotNumbers ? "Lot Number" : "Serial/Lot Number";
}

bool PrefsTag::IsTxnVendorFieldEnableForTxnForms(TViewType view) const
{
    return m_Values.vendorColumn && (view == TViewType::Invoice || view == TViewType::CashSale ||
                                     view == TViewType::Estimate || view == TViewType::SalesOrder);
}

bool PrefsTag::SetLayoutShowGrid(bool show)
{
    return Set(&Preferences::layoutShowGrid, show);
}

bool PrefsTag::SetLayoutSnap2Grid(bool snap)
{
    return Set(&Preferences::layoutSnapToGrid, snap);
}

bool PrefsTag::SetLayoutGridSpacing(std::int16_t spacing)
{
    return Set(&Preferences::layoutGridSpacing, spacing);
}

CCustomStyle PrefsTag::GetStyle(TemplateUse use) const
{
    // What a damaged preference names is no choice; the forms then take the default of their kind.
    const CCustomStyle style(m_Values.templates.at(static_cast<std::size_t>(use)));
    // An empty style stands for no choice, whether nothing was chosen or the record is missing or
    // of another kind.
    return style.IsValid() && style.GetStyleView() == KindForUse(use) ? style : CCustomStyle();
}

bool PrefsTag::SetStyle(TemplateUse use, const CCustomStyle& style)
{
    // An invalid style is refused, so this method cannot clear a choice.
    if (!style.IsValid()) {
        Log(LogLevel::Trace, "No template to choose for use " + std::to_string(static_cast<int>(use)));
        return false;
    }
    return ChangePreferences(
        [&](Preferences& values) { values.templates.at(static_cast<std::size_t>(use)) = style.GetRecNum(); });
}

const Util::TString& CDynamicPrefs::GetEmailAddress()
{
    return Current().company.email;
}

const Util::TString& CDynamicPrefs::GetWebSiteAddress()
{
    return Current().company.webSite;
}

const Util::TString& CDynamicPrefs::GetPhoneNumber()
{
    return Current().company.phone;
}

const Util::TString& CDynamicPrefs::GetFaxNumber()
{
    return Current().company.fax;
}

DateType32 CDynamicPrefs::GetLastStmtDate()
{
    return Current().lastStatementDate;
}

bool CDynamicPrefs::SetLastStmtDate(DateType32 date)
{
    return Set(&Preferences::lastStatementDate, date);
}

EJXAddonPrefTag EJXReadPref()
{
    return {Current().progressBilling, Current().hideZeroProgressLines};
}

bool ProgressBillingEnabled()
{
    return Current().progressBilling;
}

bool RCFCachedValues::UsingExtendedTaxModel()
{
    return Current().extendedTax;
}
