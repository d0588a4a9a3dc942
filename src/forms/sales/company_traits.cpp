/*
 * Answers questions about the open company from its preferences and the host's settings, and
 * builds three titles for fields. Wider answers rest on narrower ones: tax detail needs both tax
 * switches, bins need sites, and numbers on sales need some tracking to be on. Nothing is kept
 * between calls, so a caller that holds on to an answer does not see a later change.
 */
#include "forms/sales/company_traits.h"

#include "core/fields/field_title.h"
#include "host/base/resources.h"
#include "host/base/settings.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"
#include "host/net/online_payment.h"

namespace SalesField {

bool UsesSalesTax()
{
    return PrefGetPrefHandle()->GetSalesTaxEnabled();
}

bool UsesExtendedTax()
{
    return RCFCachedValues::UsingExtendedTaxModel();
}

bool PrintsTaxDetail()
{
    return UsesExtendedTax() && UsesSalesTax();
}

bool UsesUnitsOfMeasure()
{
    return PrefGetPrefHandle()->GetUoMFeature() != UoMFeature::Off;
}

bool UsesSites()
{
    return PrefGetPrefHandle()->GetMultiSite();
}

bool UsesBins()
{
    return UsesSites() && PrefGetPrefHandle()->GetRSB();
}

bool TracksSerialOrLotNumbers()
{
    return PrefGetPrefHandle()->GetSerialNumberTracking() || PrefGetPrefHandle()->GetLotNumberTracking();
}

bool TracksSerialOrLotNumbersOnSales()
{
    return TracksSerialOrLotNumbers() && PrefGetPrefHandle()->GetSerialNumberSales();
}

bool OffersPaymentLink()
{
    return XSellOPL::IsOPLFeatureEnabled() && VTCompanyFile::Current() != nullptr && !IsVTOBDeluxeEnabled();
}

bool ShowsCardFields()
{
    // The test is for a capital Y at the start, so "Y" and "Yes" switch the fields on, while "y",
    // "1" or a missing entry leave them off.
    return GetPrivateProfileString(IniFile::Data, "Misc", "ShowKPSTemplateFields", "N").starts_with('Y');
}

Util::TString SerialLotNumberTitle()
{
    constexpr int kTrackingTexts = 14582;
    constexpr int kSerialNumber = 1;
    constexpr int kLotNumber = 2;
    const PrefsTag& preferences = *PrefGetPrefHandle();
    if (!TracksSerialOrLotNumbers())
        return preferences.GetSerialOrLotNumberStr();
    // Serial numbers win when both kinds are tracked; the lot text is reached only when serial
    // tracking is off.
    return HostString(kTrackingTexts, preferences.GetSerialNumberTracking() ? kSerialNumber : kLotNumber);
}

Util::TString BaseRateTitle()
{
    return LoadFieldTitle(FieldTitle::BasePrefix) + ' ' + LoadFieldTitle(FieldTitle::Rate);
}

Util::TString CostPriceTitle()
{
    constexpr int kItemTexts = 7100;
    constexpr int kCost = 58;
    return HostString(kItemTexts, kCost);
}

} // namespace SalesField
