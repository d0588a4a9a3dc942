/*
 * Defines what one element of each kind of list holds, with a Members function for each kind that
 * pairs its stored fields with column names. ListOf builds its table and its loading and storing
 * from these pairs. It handles name and parent itself, ahead of the visited columns, while
 * children are rebuilt as elements are registered. A new stored field therefore needs both a
 * member and a visit.
 */
#pragma once

#include "company/columns.h"
#include "host/company/custom_fields.h"
#include "host/company/items.h"
#include "host/company/names.h"

// What the lists hold. The names of the members are also those of the data file.

/// What every element has.
struct ListEntry
{
    Util::TString name;
    // The parent's number in the same list, always lower than the element's own once registered;
    // kNoRecord at the top level.
    RecNum parent = kNoRecord;
    bool hidden = false;
    /// Follows from the parents; not stored.
    std::vector<RecNum> children;
};

/// Visits what an element has in common with all others.
void CommonMembers(auto& entry, auto&& visit)
{
    // The column's name differs from the field's; Load selects by the column's name.
    visit("inactive", entry.hidden);
}

// Serves the lists that hold nothing more, such as sites, classes and shipping methods.
void Members(Is<ListEntry> auto& entry, auto&& visit)
{
    CommonMembers(entry, visit);
}

struct SalesRepData : ListEntry
{
    Util::TString initials;
};

void Members(Is<SalesRepData> auto& rep, auto&& visit)
{
    // Each kind visits the common members first, so "inactive" is the first column after the
    // parent in every table.
    CommonMembers(rep, visit);
    visit("initials", rep.initials);
}

struct TermData : ListEntry
{
    std::int16_t days = 0;
};

void Members(Is<TermData> auto& terms, auto&& visit)
{
    CommonMembers(terms, visit);
    visit("days", terms.days);
}

struct PayMethData : ListEntry
{
    PayMethKind kind = PayMethKind::Other;
};

void Members(Is<PayMethData> auto& method, auto&& visit)
{
    CommonMembers(method, visit);
    visit("type", method.kind);
}

struct AccountData : ListEntry
{
    AccountType type = AccountType::Other;
};

void Members(Is<AccountData> auto& account, auto&& visit)
{
    CommonMembers(account, visit);
    visit("type", account.type);
}

/// Its name is its code.
struct CurrencyData : ListEntry
{
    // The format is stored as two columns, its symbol and its decimals.
    CurrencyFormat format{"$"};
};

void Members(Is<CurrencyData> auto& currency, auto&& visit)
{
    CommonMembers(currency, visit);
    visit("symbol", currency.format.symbol);
    visit("decimals", currency.format.decimals);
}

struct TaxCodeData : ListEntry
{
    // The tax item behind the code, which CSalesTaxCode::GetTaxItem returns.
    CItem tax;
};

void Members(Is<TaxCodeData> auto& code, auto&& visit)
{
    CommonMembers(code, visit);
    visit("tax", code.tax);
}

struct UnitData : ListEntry
{
    // May be empty; CUnit::AdornAbbreviation then shows the name.
    Util::TString abbreviation;
    // One and not zero, because a missing unit reads as a default entry: a line with neither unit
    // nor quantity is still charged for one.
    BalType baseUnits = BalType::Quantity(1);
    // The unit that GetAreaUnit gives for picking.
    CUnit pickedIn;
};

// Load selects these names from the table, so renaming one makes existing files unreadable.
void Members(Is<UnitData> auto& unit, auto&& visit)
{
    CommonMembers(unit, visit);
    visit("abbreviation", unit.abbreviation);
    visit("baseUnits", unit.baseUnits);
    visit("pickedIn", unit.pickedIn);
}

struct ItemData : ListEntry
{
    ItemTypeType type = ItemTypeType::None;
    Util::TString description;
    // Blank means no price, which differs from a price of zero: Extend leaves a line's amount
    // alone for the first and works out zero for the second.
    BalType rate = BalType::Blank();
    CSalesTaxCode taxCode;
    // Copied to a line with the item, as are the vendor, part number, description and custom
    // fields. Later changes to the line do not reach back here.
    CUnit unit;
    CName vendor;
    Util::TString partNumber;
    Util::TString barcode;
    BalType onHand = BalType::Quantity(0);
    BalType heldForBuilds = BalType::Quantity(0);
    CustomFieldValues customFields;
};

// Storing binds a const element and loading fills a changeable one; the deduced type lets one list
// of visits serve both.
void Members(Is<ItemData> auto& item, auto&& visit)
{
    CommonMembers(item, visit);
    visit("type", item.type);
    visit("description", item.description);
    visit("rate", item.rate);
    visit("taxCode", item.taxCode);
    visit("unit", item.unit);
    visit("vendor", item.vendor);
    visit("partNumber", item.partNumber);
    visit("barcode", item.barcode);
    visit("onHand", item.onHand);
    visit("heldForBuilds", item.heldForBuilds);
    visit("fields", item.customFields);
}

struct NameData : ListEntry
{
    // Vendors share one list, and so one numbering, with the other names.
    bool isVendor = false;
    Address address;
    Address shipTo;
    Util::TString contact;
    Util::TString altContact;
    Util::TString phone;
    Util::TString altPhone;
    Util::TString fax;
    Util::TString email;
    Util::TString accountNumber;
    Util::TString resaleNumber;
    Util::TString taxId;
    Util::TString bankAccount;
    // Blank, so that having no limit can be told from a limit of zero.
    BalType creditLimit = BalType::Blank();
    CPriceLevel priceLevel;
    CTerm terms;
    CSalesRep rep;
    // A name is in the home currency unless it says otherwise.
    CCurrency currency = CCurrency::Home();
    CSalesTaxCode taxCode;
    CustomFieldValues customFields;
};

// The SELECT, the INSERT and the table take their columns from these visits, so the order may not
// differ between them.
void Members(Is<NameData> auto& name, auto&& visit)
{
    CommonMembers(name, visit);
    visit("isVendor", name.isVendor);
    visit("address", name.address);
    visit("shipTo", name.shipTo);
    visit("contact", name.contact);
    visit("altContact", name.altContact);
    visit("phone", name.phone);
    visit("altPhone", name.altPhone);
    visit("fax", name.fax);
    visit("email", name.email);
    visit("accountNumber", name.accountNumber);
    visit("resaleNumber", name.resaleNumber);
    visit("taxId", name.taxId);
    visit("bankAccount", name.bankAccount);
    visit("creditLimit", name.creditLimit);
    visit("priceLevel", name.priceLevel);
    visit("terms", name.terms);
    visit("rep", name.rep);
    visit("currency", name.currency);
    visit("taxCode", name.taxCode);
    visit("fields", name.customFields);
}
