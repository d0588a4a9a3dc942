#pragma once

#include "host/base/decimal.h"
#include "host/company/list_element.h"

namespace VtEnumerations {

/// The kinds of item.
enum class ItemTypeType : std::int32_t {
    /// What an item that is not valid answers.
    None = -1,
    Service = 0,
    Inventory = 1,
    Assembly = 2,
    OtherCharge = 3,
    NonInventory = 4,
    FixedAsset = 5,
    Subtotal = 6,
    Group = 7,
    Discount = 8,
    Payment = 9,
    SalesTax = 10,
    SalesTaxGroup = 11,
    GroupEnd = 12
};

} // namespace VtEnumerations

using VtEnumerations::ItemTypeType;

/// Whether items of this type are kept in stock.
bool IsPhysicalItem(ItemTypeType type);

/// Something that is sold, bought or built, or a line with a task of its own: a group, a subtotal, a tax.
class CItem : public EdListElement<EdListType::Item>
{
public:
    using EdListElement::EdListElement;

    /// The item of the line that closes a group; its name is empty.
    static CItem GroupEnd();

    /// What kind of item it is.
    ItemTypeType GetType() const;
    /// The type as a person reads it, such as "Inventory Part".
    std::string_view GetTypeText() const;
    const Util::TString& GetDescription() const;
    /// The usual price; for a tax, its percentage.
    BalType GetRate() const;
    const Util::TString& GetBarcode() const;
    /// The stock, in the item's base unit.
    BalType GetQtyOnHand() const;
    /// How much of the stock is held for pending builds.
    BalType GetQtyHeldForBuilds() const;
};

/// Says whether, and by which tax, a line is taxed.
class CSalesTaxCode : public EdListElement<EdListType::SalesTaxCode>
{
public:
    using EdListElement::EdListElement;

    /// The tax; not valid for a code that is free of tax.
    CItem GetTaxItem() const;
    bool IsTaxable() const { return GetTaxItem().IsValid(); }
};

/// A unit of measure.
class CUnit : public EdListElement<EdListType::Unit>
{
public:
    using EdListElement::EdListElement;

    enum class Area { Sales = 2, Picking = 3 };

    /// The unit that takes this one's place in an area of the business; not valid when there is none.
    CUnit GetAreaUnit(Area area) const;
    /// The unit as forms print it: its abbreviation, or else its name.
    const Util::TString& AdornAbbreviation() const;
    /// How many base units it holds; 1 for a unit that is not valid.
    BalType GetBaseUnits() const;
};
