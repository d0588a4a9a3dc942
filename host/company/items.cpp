/*
 * Answers questions about items, tax codes and units by looking the element up in the current
 * company's lists. An element that is not in its list, or a time without a company, yields the
 * fields of a default entry instead of an error, because ListOf's operator[] falls back to one.
 * The texts returned by reference belong to the list entry and are not copies.
 */
#include "host/company/items.h"

#include "company/lists.h"

bool IsPhysicalItem(ItemTypeType type)
{
    return type == ItemTypeType::Inventory || type == ItemTypeType::Assembly;
}

CItem CItem::GroupEnd()
{
    // Every company's item list starts with it.
    return CItem(1);
}

ItemTypeType CItem::GetType() const
{
    return CurrentLists().items[*this].type;
}

const Util::TString& CItem::GetDescription() const
{
    return CurrentLists().items[*this].description;
}

BalType CItem::GetRate() const
{
    return CurrentLists().items[*this].rate;
}

const Util::TString& CItem::GetBarcode() const
{
    return CurrentLists().items[*this].barcode;
}

BalType CItem::GetQtyOnHand() const
{
    return CurrentLists().items[*this].onHand;
}

BalType CItem::GetQtyHeldForBuilds() const
{
    return CurrentLists().items[*this].heldForBuilds;
}

std::string_view CItem::GetTypeText() const
{
    // The type's value is the index, so the texts must stand in the order of the enumerators:
    // value 1 gives "Inventory Part".
    constexpr std::array kTexts{"Service",     "Inventory Part", "Assembly", "Other Charge", "Non-inventory Part",
                                "Fixed Asset", "Subtotal",       "Group",    "Discount",     "Payment",
                                "Sales Tax",   "Sales Tax Group"};
    const auto type = static_cast<std::size_t>(GetType());
    // A value past the table gives an empty text; so would a negative one, which the cast turns
    // into a huge index.
    return type < kTexts.size() ? kTexts[type] : "";
}

CItem CSalesTaxCode::GetTaxItem() const
{
    return CurrentLists().taxCodes[*this].tax;
}

CUnit CUnit::GetAreaUnit(Area area) const
{
    // Only picking has a unit of its own; for other areas the unit stands for itself.
    return area == Area::Picking ? CurrentLists().units[*this].pickedIn : *this;
}

const Util::TString& CUnit::AdornAbbreviation() const
{
    const UnitData& unit = CurrentLists().units[*this];
    return unit.abbreviation.empty() ? unit.name : unit.abbreviation;
}

BalType CUnit::GetBaseUnits() const
{
    return CurrentLists().units[*this].baseUnits;
}
