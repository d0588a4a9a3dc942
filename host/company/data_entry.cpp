/*
 * Wraps one JSON object as named members that readers take one at a time, converting each value
 * and throwing a message that tells where a bad one stands. Take marks a member as used and Finish
 * rejects those left unmarked, so a reader must take all it understands before Finish runs.
 * WithObject and ForEach wrap nested objects and call Finish for them; whoever creates the
 * outermost entry must do so itself. A nested entry only borrows its parent, which must outlive
 * it.
 */
#include "company/data_entry.h"

#include "company/lists.h"
#include "host/company/company_file.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// Gives null for sites and for lists whose elements are of another type than ListEntry. An unknown
// name there is an error, because a name alone would not make a full element.
ListOf<ListEntry>* ListOfBareNames(EdListType type)
{
    return type == EdListType::InventorySite ? nullptr : dynamic_cast<ListOf<ListEntry>*>(CurrentLists().Of(type));
}

} // namespace

DataEntry::DataEntry(const QJsonValue& value, Util::TString label, const DataEntry* parent)
    : m_Label(std::move(label)), m_Parent(parent)
{
    if (value.isString())
        m_Members.push_back({"name", value});
    else if (!value.isObject())
        Reject("an object in braces is expected");

    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        // A null member counts as missing: Has answers no, and Finish does not complain about it.
        // For a bare text, toObject gives an empty object, so this loop adds nothing to the name.
        if (!member.value().isNull())
            m_Members.push_back({member.key().toStdString(), member.value()});
    }
}

Util::TString DataEntry::Where() const
{
    // The file itself goes without saying.
    return m_Parent && m_Parent->m_Parent ? m_Parent->Where() + ", " + m_Label : m_Label;
}

void DataEntry::Reject(std::string_view reason) const
{
    throw CompanyError(Util::Substitute("In %s, %s.", {Where(), reason}));
}

void DataEntry::RejectValue(std::string_view key, std::string_view expected, std::string_view value) const
{
    Reject(Util::Substitute("%s must be %s, not %s", {Util::Quoted(key), expected, Util::Quoted(value)}));
}

void DataEntry::Finish() const
{
    for (const Member& member : m_Members) {
        if (!member.taken)
            Reject("the member " + Util::Quoted(member.key) + " has no meaning");
    }
}

// Asking does not mark the member, so one that is only asked about is still rejected by Finish.
bool DataEntry::Has(std::string_view key) const
{
    return std::any_of(m_Members.begin(), m_Members.end(), [&](const Member& member) { return member.key == key; });
}

std::vector<Util::TString> DataEntry::Keys() const
{
    std::vector<Util::TString> keys;
    for (const Member& member : m_Members)
        keys.push_back(member.key);
    return keys;
}

// The pointer leads into m_Members, which grows only in the constructor, so it stays good as long
// as the entry. A member may be taken more than once.
const QJsonValue* DataEntry::Take(std::string_view key)
{
    for (Member& member : m_Members) {
        if (member.key == key) {
            member.taken = true;
            return &member.value;
        }
    }
    return nullptr;
}

Util::TString DataEntry::TextOf(std::string_view key, const QJsonValue& value) const
{
    Util::TString text = value.toString().toStdString();
    if (text.find('\0') != Util::TString::npos)
        Reject(Util::Quoted(key) + " holds a NUL character, which no text may hold");
    return text;
}

std::optional<Util::TString> DataEntry::TakeText(std::string_view key)
{
    const QJsonValue* value = Take(key);
    if (!value)
        return std::nullopt;
    if (value->isString())
        return TextOf(key, *value);
    if (value->isBool())
        return ToText(value->toBool());
    if (!value->isDouble())
        Reject(Util::Quoted(key) + " must be a single value");
    // A fraction has been through floating point by now, and may no longer be what was written.
    if (value->toInteger(0) != value->toInteger(1))
        Reject(Util::Quoted(key) + " must be written in quotes, such as \"12.50\"");
    return std::to_string(value->toInteger());
}

bool DataEntry::Read(std::string_view key, CAbstractEdListElement& element)
{
    const std::optional<Util::TString> name = TakeText(key);
    // An empty name counts as present but is neither added to a list nor rejected.
    if (!name || element.StringToItem(*name) || name->empty())
        return name.has_value();
    ListOf<ListEntry>* list = ListOfBareNames(element.GetList()->type);
    if (!list)
        Reject(Util::Substitute("the %s %s is not known", {key, Util::Quoted(*name)}));
    element.SetRecNum(list->Add({*name}));
    return true;
}

bool DataEntry::Read(std::string_view key, std::vector<Util::TString>& texts)
{
    const QJsonValue* value = Take(key);
    if (!value)
        return false;
    texts.clear();
    // A single value is wrapped in a list of one, so that the same check and loop serve both
    // forms.
    const QJsonArray list = value->isArray() ? value->toArray() : QJsonArray{*value};
    for (const auto& text : list) {
        if (!text.isString())
            Reject(Util::Quoted(key) + " must be a list of texts");
        texts.push_back(TextOf(key, text));
    }
    return true;
}

bool DataEntry::ReadAddress(std::string_view key, std::span<Util::TString> address, std::string_view name)
{
    std::vector<Util::TString> lines;
    if (!Read(key, lines))
        return false;
    if (!name.empty() && (lines.empty() || lines.front() != name))
        lines.emplace(lines.begin(), name);
    // Joins from the end, which keeps the order. With room for three, A, B, C, D, E becomes A, B,
    // C, "D, E" and then A, B, "C, D, E". The address must have room for at least one line.
    for (; lines.size() > address.size(); lines.pop_back())
        lines[lines.size() - 2] += ", " + lines.back();
    // Fills a short address with empty lines, so nothing of the former one remains.
    lines.resize(address.size());
    std::move(lines.begin(), lines.end(), address.begin());
    return true;
}

bool DataEntry::ReadMoney(std::string_view key, BalType& amount, const CCurrency& currency)
{
    BalType written;
    if (!Read(key, written))
        return false;
    const int decimals = currency.GetForeignCurrencyFormat().decimals;
    // Rounding serves as the test: with two decimals 12.5 stays equal to what was written, but
    // 12.345 changes and is rejected instead of being rounded silently.
    amount = BalRound(written, decimals);
    if (written.IsPercent() || amount != written)
        RejectValue(key, Util::Format("an amount with at most %d decimals", decimals),
                    FormatDecimal(written, 0, BalType::kMaxScale));
    return true;
}

void DataEntry::ReadCustomFields(CustomFieldRow row, CustomFieldValues& values)
{
    WithObject("fields", [&](DataEntry& fields) {
        for (const CustomFieldDefinition& field : CCustomFieldDefs::GetDefinitions(row)) {
            if (field.dictIndex < 0)
                continue;
            // Values are placed by dictionary index, so index 4 needs five of them. The maximum
            // keeps a longer list from being cut.
            values.resize(std::max<std::size_t>(values.size(), field.dictIndex + 1));
            fields.Read(field.label, values[field.dictIndex]);
        }
    });
}

bool DataEntry::WithObject(std::string_view key, const std::function<void(DataEntry&)>& read)
{
    const QJsonValue* value = Take(key);
    if (!value)
        return false;
    DataEntry entry(*value, Util::Quoted(key), this);
    read(entry);
    entry.Finish();
    return true;
}

QJsonArray DataEntry::TakeList(std::string_view key)
{
    const QJsonValue* value = Take(key);
    // A missing member gives an empty list, so ForEach then simply reads nothing.
    if (value && !value->isArray())
        Reject(Util::Quoted(key) + " must be a list in brackets");
    return value ? value->toArray() : QJsonArray();
}

void DataEntry::ForEach(std::string_view key, std::string_view noun, const std::function<void(DataEntry&)>& read)
{
    const QJsonArray list = TakeList(key);
    for (qsizetype index = 0; index < list.size(); ++index) {
        DataEntry entry(list[index], Util::TString(noun) + ' ' + std::to_string(index + 1), this);
        read(entry);
        entry.Finish();
    }
}
