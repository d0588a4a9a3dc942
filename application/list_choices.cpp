#include "host/application/list_choices.h"

#include "company/company.h"
#include "host/company/custom_style.h"

#include <algorithm>
#include <set>

namespace {

/// An element of whichever list.
struct AnyElement : CAbstractEdListElement
{
    AnyElement(EdListType list, long long recNum) : CAbstractEdListElement(list, static_cast<RecNum>(recNum)) {}
};

int LevelOf(AnyElement element)
{
    int level = 0;
    while (element.UseAbstractParent())
        ++level;
    return level;
}

/// Some elements of one of the company's lists.
struct Selection
{
    EdListType type;
    bool (*holds)(RecNum) = nullptr;
};

Selection SelectionOf(FormList list)
{
    using enum EdListType;
    switch (list) {
    case FormList::Customers:
        return {Name, [](RecNum name) { return !CName(name).IsVendor(); }};
    case FormList::Vendors:
        return {Name, [](RecNum name) { return CName(name).IsVendor(); }};
    case FormList::Classes:
        return {Class};
    case FormList::Receivables:
        return {Account, [](RecNum account) { return CAccnt(account).GetType() == AccountType::Other; }};
    case FormList::Banks:
        return {Account, [](RecNum account) { return CAccnt(account).GetType() == AccountType::Bank; }};
    case FormList::Terms:
        return {Term};
    case FormList::Reps:
        return {SalesRep};
    case FormList::ShipMethods:
        return {Ship};
    case FormList::Messages:
        return {Memo};
    case FormList::PaymentMethods:
        return {PayMeth};
    case FormList::TaxCodes:
        return {SalesTaxCode};
    case FormList::Items:
        return {Item, [](RecNum item) { return CItem(item).GetType() != ItemTypeType::GroupEnd; }};
    case FormList::Assemblies:
        return {Item, [](RecNum item) { return CItem(item).GetType() == ItemTypeType::Assembly; }};
    case FormList::Units:
        return {Unit};
    case FormList::Sites:
        return {InventorySite, [](RecNum site) { return LevelOf({InventorySite, site}) == 0; }};
    case FormList::Bins:
        return {InventorySite, [](RecNum site) { return LevelOf({InventorySite, site}) > 0; }};
    case FormList::SitesAndBins:
        break;
    }
    return {InventorySite};
}

ItemTypeType TypeOfItem(const ChoiceItem& item)
{
    return CItem(static_cast<RecNum>(item.value)).GetType();
}

} // namespace

ValueList AllListChoices(FormList list)
{
    const auto [type, holds] = SelectionOf(list);
    ValueList items{{"", kNoRecord}};
    for (RecNum element = 1; element <= EdListTypeToList(type)->GetFileCount(); ++element)
        if (!holds || holds(element))
            items.push_back({AnyElement(type, element).GetFullName(), element});
    std::ranges::sort(items, [](const auto& a, const auto& b) { return Util::CompareStrings(a.text, b.text) < 0; });
    return items;
}

ChoiceFilter ChoosableFilter(FormList list)
{
    return [type = SelectionOf(list).type](const ChoiceItem& item) {
        const bool group = type == EdListType::Item && TypeOfItem(item) == ItemTypeType::Group;
        return !group && !AnyElement(type, item.value).GetIsHidden();
    };
}

ValueList ListChoices(FormList list, RecNum chosen)
{
    ValueList items = AllListChoices(list);
    const ChoiceFilter choosable = ChoosableFilter(list);
    std::erase_if(items, [&](const ChoiceItem& item) { return item.value != chosen && !choosable(item); });
    return items;
}

ValueList TemplateChoices(CustomFormType kind, RecNum chosen)
{
    ValueList items;
    for (const CCustomStyle& element : ListCustomStyles({kind}))
        if (!element.GetIsHidden() || element.GetRecNum() == chosen)
            items.push_back({element.GetName(), element.GetRecNum()});
    return items;
}

ValueList CustomFieldChoices(CustomFieldRow row, int position)
{
    const int index = CCustomFieldDefs::GetDictIndex(row, position);
    const bool ofItems = row == CustomFieldRow::Item;
    const RecNum count = index < 0 ? 0 : (ofItems ? GetItemListPtr() : GetNameListPtr())->GetFileCount();
    std::set<Util::TString> texts{""};
    for (RecNum element = 1; element <= count; ++element)
        texts.insert(CustomFieldValue(ofItems ? CurrentLists().items[CItem(element)].customFields
                                              : CurrentLists().names[CName(element)].customFields,
                                      index));
    ValueList items;
    for (const Util::TString& text : texts)
        items.push_back({text});
    return items;
}

EdListTag* GetSiteListPtr()
{
    return EdListTypeToList(EdListType::InventorySite);
}

ChoiceFilter SubLevelFilter(EdListTag* list, int level)
{
    return [=](const ChoiceItem& item) { return LevelOf({list->type, item.value}) <= level; };
}

ChoiceFilter ExcludeSalesTaxItemsCustomFilter()
{
    return [](const ChoiceItem& item) {
        return TypeOfItem(item) != ItemTypeType::SalesTax && TypeOfItem(item) != ItemTypeType::SalesTaxGroup;
    };
}

ChoiceFilter TaxCodeForPurchasesCustomFilter()
{
    return [](const ChoiceItem& item) {
        return item.value == kNoRecord || CSalesTaxCode(static_cast<RecNum>(item.value)).IsTaxable();
    };
}

Binding Bind::List(ValueSource element, FormList list)
{
    ValueList items = ListChoices(list, static_cast<RecNum>(std::get<long long>(element.Get())));
    return Choice(std::move(element), std::move(items));
}

Binding Bind::Date(ValueSource date)
{
    constexpr int kDateLength = 10;
    return Text(std::move(date), kDateLength);
}

Binding Bind::DocNumber(ValueSource number)
{
    constexpr int kNumberLength = 20;
    return Text(std::move(number), kNumberLength);
}

Binding Bind::WholeAddress(ValueSource address)
{
    return LongText(std::move(address));
}

Binding Bind::Memo(ValueSource memo)
{
    return LongText(std::move(memo));
}
