/*
 * Keeps a line's quantity, rate and amount in step when one of them changes. A new item, quantity
 * or rate goes through Extend, which works out the amount; a new amount goes the other way and
 * gives the rate. Both ways use ChargedQuantity, so they agree on lines without a quantity.
 */
#include "company/line_edits.h"

#include "company/company.h"
#include "company/view_traits.h"

namespace {

BalType InCurrency(const BalType& amount, const TargetData& line)
{
    return BalRound(amount.AsAmount(), line.currency.GetForeignCurrencyFormat().decimals);
}

/// A line without a quantity is for one of its unit.
BalType ChargedQuantity(const TargetData& line)
{
    return line.quantity.IsUnset() ? WithLineSign(line.unit.GetBaseUnits(), line.view) : line.quantity;
}

/// A percentage is of the line above, which the transaction works out.
void Extend(TargetData& line)
{
    // With no rate, or a percentage, the amount stays as it was.
    if (!line.unitPrice.IsUnset() && !line.unitPrice.IsPercent())
        line.amount = InCurrency(BalMultiply(line.unitPrice, ChargedQuantity(line)), line);
}

} // namespace

void SetLineItem(TargetData& line, const CItem& item)
{
    const ItemData& data = CurrentLists().items[item];
    // Purchases and builds take neither the item's tax code nor its price.
    const bool sold = !IsPurchase(line.view) && line.view != TViewType::BuildAssembly;
    line.item = item;
    line.memo = data.description;
    line.unit = data.unit;
    line.partNumber = data.partNumber;
    line.vendor = data.vendor;
    line.customFields = data.customFields;
    line.taxCode = sold ? data.taxCode : CSalesTaxCode();
    line.unitPrice = sold ? data.rate : BalType::Blank();
    // Cleared before Extend, which would otherwise leave the old item's amount standing when the
    // new one has no rate or a percentage.
    line.baseUnitPrice = line.amount = BalType::Blank();
    // A valid item keeps the quantity already entered, and Extend charges it at the new rate.
    if (!item.IsValid())
        line.quantity = BalType::BlankQuantity();
    Extend(line);
}

void SetLineQuantity(TargetData& line, const BalType& quantity)
{
    line.quantity = quantity.IsUnset() ? BalType::BlankQuantity() : quantity.AsQuantity();
    Extend(line);
}

void SetLineRate(TargetData& line, const BalType& rate)
{
    line.unitPrice = rate;
    Extend(line);
}

void SetLineAmount(TargetData& line, const BalType& amount)
{
    line.amount = amount.IsUnset() ? amount : InCurrency(amount, line);
    // Divides the rounded amount and keeps as many decimals as possible, so that multiplying back
    // gives the same amount: 10.00 for 3 is 3.33..., which rounds to 10.00 again.
    line.unitPrice = amount.IsUnset() ? amount : BalDivide(line.amount, ChargedQuantity(line), BalType::kMaxScale);
}

void SetLineSite(TargetData& line, const CInventorySite& site)
{
    line.site = site;
    // The new site must be set first, as the test compares the bin with it.
    if (!IsBinInSite(line))
        line.bin = {};
}

bool IsBinInSite(const TargetData& line)
{
    return !line.bin.IsValid() || line.bin.IsChild(line.site);
}

void SetCustomFieldValue(CustomFieldValues& values, int dictIndex, std::string_view text)
{
    const auto index = static_cast<std::size_t>(dictIndex);
    // Only ever grows: setting index 4 where there are two values makes five, with 2 and 3 left
    // empty.
    values.resize(std::max(values.size(), index + 1));
    values[index] = text;
}
