/*
 * Fills the company's lists from a data file, running from currencies and taxes to customers,
 * vendors and items. Most lists pass through ReadList and ReadElement, which read an element's
 * name, look it up in the list, fill the plain members, run the step particular to the list and
 * only then add it. Bins and jobs are nested in their site or customer and need the record number
 * that adding the parent returned. The order in ReadLists matters, because later elements refer to
 * earlier ones, as a tax code does to its tax.
 */
#include "company/data_entry.h"

#include "company/lists.h"
#include "host/company/company_file.h"
#include "host/company/transaction_record.h"

#include <QJsonArray>

namespace {

constexpr std::size_t kMaxNameFields = 12;
constexpr int kMaxCurrencyDecimals = 4;

/// Reads the members that are plain values or elements; addresses and custom fields take more than their text.
void ReadPlainMembers(DataEntry& entry, auto& data)
{
    // The choice is made on the member's type at compile time. A new TextList member is passed
    // over here without a message, so its list's `complete` has to read it.
    Members(data, [&]<typename T>(std::string_view key, T& member) {
        if constexpr (!TextList<T>)
            entry.Read(key, member);
    });
}

/// Reads one element, which starts as `data`; `complete` reads and checks what is particular to its list.
template <typename Data>
RecNum ReadElement(DataEntry& entry, std::string_view noun, ListOf<Data>& list, Data data, const auto& complete)
{
    // The name comes first because both the label and the lookup below need it.
    data.name = entry.Require<Util::TString>("name");
    entry.SetLabel(Util::TString(noun) + ' ' + Util::Quoted(data.name));
    // Names need to be unique only below the same parent: "Kitchen" below "Smith" is looked up as
    // "Smith:Kitchen", so another customer can have a "Kitchen" too.
    if (list.Find(data.parent == kNoRecord ? data.name : list.FullName(data.parent) + ':' + data.name) != kNoRecord)
        entry.Reject("the name is already taken");
    ReadPlainMembers(entry, data);
    // Runs after the plain members, so it can check or replace what they brought, and before Add,
    // which takes the data away.
    complete(entry, data);
    return list.Add(std::move(data));
}

void AsItIs(DataEntry&, ListEntry&) {}

// `Complete` needs its own default, since a template type cannot be deduced from a default
// argument.
template <typename Data, typename Complete = decltype(AsItIs)>
void ReadList(DataEntry& file, std::string_view key, std::string_view noun, ListOf<Data>& list,
              const Complete& complete = AsItIs)
{
    file.ForEach(key, noun, [&](DataEntry& entry) { ReadElement(entry, noun, list, Data(), complete); });
}

/// The labels by position; null leaves a position free, as deleting a definition does. A field's dictionary index
/// follows from its position.
void DefineFields(DataEntry& definitions, std::string_view key, CustomFieldRow row, std::size_t most,
                  std::int16_t firstIndex)
{
    const QJsonArray labels = definitions.TakeList(key);
    if (static_cast<std::size_t>(labels.size()) > most)
        definitions.Reject(Util::Quoted(key) + Util::Format(" can have %zu fields at most", most));
    std::vector<CustomFieldDefinition> fields;
    for (qsizetype position = 0; position < labels.size(); ++position) {
        const QJsonValue& label = labels[position];
        if (!label.isString() && !label.isNull())
            definitions.Reject(Util::Quoted(key) + " must be a list of texts, with null for a position that is free");
        // Free positions still count: with a first index of 0, the labels "Color", null, "Size"
        // get the indexes 0 and 2, and position 1 stays an empty definition.
        const auto dictIndex = static_cast<std::int16_t>(firstIndex + position);
        fields.push_back(label.isNull() ? CustomFieldDefinition{}
                                        : CustomFieldDefinition{dictIndex, definitions.TextOf(key, label)});
    }
    if (!CCustomFieldDefs::SetDefinitions(row, fields))
        throw CompanyError("The custom fields could not be stored.");
}

void ReadFieldDefinitions(DataEntry& definitions)
{
    DefineFields(definitions, "items", CustomFieldRow::Item, kCustomFieldPositions, 0);
    DefineFields(definitions, "customers", CustomFieldRow::Customer, kMaxNameFields, 0);
    DefineFields(definitions, "vendors", CustomFieldRow::Vendor, kMaxNameFields, kCustomFieldPositions);
}

void ReadCurrencies(DataEntry& file, ListOf<CurrencyData>& currencies)
{
    ReadList(file, "currencies", "currency", currencies, [](DataEntry& entry, CurrencyData& currency) {
        // A currency named "EUR" gets the symbol "EUR " with a space, to part it from the number.
        // A symbol that is given, even an empty one, is kept.
        if (!entry.Has("symbol"))
            currency.format.symbol = currency.name + ' ';
        if (currency.format.decimals > kMaxCurrencyDecimals)
            entry.Reject(Util::Format("\"decimals\" can be %d at most", kMaxCurrencyDecimals));
    });
    // Without any currency in the file, one is added so that the list is not left empty.
    if (currencies.Count() == 0)
        currencies.Add({{"USD"}});
}

void ReadTaxes(DataEntry& file, Lists& lists)
{
    // Taxes are stored among the items and share their names, so an item read later cannot take
    // the name of a tax.
    ReadList(file, "taxes", "tax", lists.items, [](DataEntry& entry, ItemData& tax) {
        tax.type = ItemTypeType::SalesTax;
        if (!tax.rate.IsPercent() || tax.rate.IsNegative())
            entry.Reject("\"rate\" must be a percentage such as \"7.5%\"");
    });
    ReadList(file, "taxCodes", "tax code", lists.taxCodes, [](DataEntry& entry, TaxCodeData& code) {
        // A code without a tax is accepted; only a reference to another type of item is rejected.
        if (code.tax.IsValid() && code.tax.GetType() != ItemTypeType::SalesTax)
            entry.Reject(Util::Quoted(code.tax.GetName()) + " is no tax");
    });
}

void ReadSites(DataEntry& file, ListOf<ListEntry>& sites)
{
    file.ForEach("sites", "site", [&](DataEntry& entry) {
        // Bins go into the same list as sites, with the site as parent, so the site must be added
        // first.
        const RecNum site = ReadElement(entry, "site", sites, ListEntry(), AsItIs);
        entry.ForEach("bins", "bin",
                      [&](DataEntry& bin) { ReadElement(bin, "bin", sites, ListEntry{.parent = site}, AsItIs); });
    });
}

/// Reads a customer, a job or a vendor that starts as `start`, and then its jobs.
void ReadName(DataEntry& entry, std::string_view noun, const NameData& start)
{
    ListOf<NameData>& names = CurrentLists().names;
    const CName name(ReadElement(entry, noun, names, start, [&](DataEntry&, NameData& data) {
        const CName parent(data.parent);
        // A job's address is headed by the customer at the top of its chain, not by the job.
        // Without an "address", a job keeps the one it started with, while a customer or vendor
        // gets its name as the first line.
        const Util::TString& addressee = parent.IsValid() ? parent.GetParentRoot().GetName() : data.name;
        if (!entry.ReadAddress("address", data.address, addressee) && !parent.IsValid())
            data.address.front() = addressee;
        entry.ReadAddress("shipTo", data.shipTo);
        entry.ReadCustomFields(start.isVendor ? CustomFieldRow::Vendor : CustomFieldRow::Customer, data.customFields);
        data.isVendor = start.isVendor;
        // Masked before the element is added, so the list does not receive the number as written.
        data.bankAccount = MaskAccountNumber(data.bankAccount);
        if (parent.IsValid() && data.currency != parent.GetCurrency())
            entry.Reject("the currency must be the customer's");
    }));
    if (start.isVendor)
        return;

    // A job starts as a copy of its customer, so address, terms and currency carry over unless it
    // gives its own; only the account number is cleared. The call is recursive, so a job can have
    // jobs.
    NameData job = names[name];
    job.parent = name.GetRecNum();
    job.accountNumber.clear();
    entry.ForEach("jobs", "job", [&](DataEntry& jobEntry) { ReadName(jobEntry, "job", job); });
}

} // namespace

void ReadLists(DataEntry& file)
{
    Lists& lists = CurrentLists();
    lists.items.Add({.type = ItemTypeType::GroupEnd});

    file.WithObject("customFields", ReadFieldDefinitions);
    ReadCurrencies(file, lists.currencies);
    ReadTaxes(file, lists);
    ReadSites(file, lists.sites);
    ReadList(file, "terms", "terms", lists.terms);
    ReadList(file, "reps", "rep", lists.reps);
    ReadList(file, "paymentMethods", "payment method", lists.paymentMethods);
    ReadList(file, "accounts", "account", lists.accounts);
    ReadList(file, "units", "unit", lists.units, [](DataEntry& entry, UnitData& unit) {
        if (!unit.baseUnits.IsPositive())
            entry.Reject("\"baseUnits\" must be more than zero");
    });

    // Customers and vendors share one list of names, so a vendor cannot have the name of a
    // customer.
    file.ForEach("customers", "customer", [](DataEntry& entry) { ReadName(entry, "customer", {}); });
    file.ForEach("vendors", "vendor", [](DataEntry& entry) { ReadName(entry, "vendor", {.isVendor = true}); });
    ReadList(file, "items", "item", lists.items, [](DataEntry& entry, ItemData& item) {
        if (item.type == ItemTypeType::None)
            item.type = ItemTypeType::Service;
        entry.ReadCustomFields(CustomFieldRow::Item, item.customFields);
    });
}
