/*
 * Answers which custom fields the current company has, by row, position or dictionary index, and
 * loads and stores them. Lookups go through DefinitionsOf, which reads the lists held by the
 * current Company, so they never query the database. SetDefinitions changes the table and those
 * lists together, and LoadCustomFields builds lists of the same shape from the table. A position
 * is a place in a row's list, while a dictionary index is a place among the values a record
 * carries; the two need not agree.
 */
#include "host/company/custom_fields.h"

#include "company/company.h"

#include <algorithm>
#include <set>

namespace {

using Definitions = std::vector<CustomFieldDefinition>;

// Falls back to an empty list when there is no company or the row lies outside the array. The cast
// turns a negative row into a huge index, so one comparison covers both ends. The result refers to
// the company's own list, which SetDefinitions replaces.
const Definitions& DefinitionsOf(CustomFieldRow row)
{
    static const Definitions none;
    const Company* company = Company::Current();
    const auto index = static_cast<std::size_t>(row);
    return company && index < company->customFields.size() ? company->customFields[index] : none;
}

std::int16_t PositionOf(CustomFieldRow row, int dictIndex)
{
    // Free positions hold a negative index themselves, so a search for a negative number would
    // otherwise find one of them.
    if (dictIndex < 0)
        return kNoCustomField;
    const Definitions& definitions = DefinitionsOf(row);
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [&](const CustomFieldDefinition& field) { return field.dictIndex == dictIndex; });
    return found == definitions.end() ? kNoCustomField : static_cast<std::int16_t>(found - definitions.begin());
}

Util::TString LabelOf(CustomFieldRow row, int dictIndex)
{
    const std::int16_t position = PositionOf(row, dictIndex);
    return position < 0 ? "" : DefinitionsOf(row)[position].label;
}

bool IsFree(const CustomFieldDefinition& field)
{
    return field.dictIndex < 0;
}

bool AreSound(const Definitions& definitions)
{
    // Collects the indexes seen so far, as insert reports a repeated one. Free positions are left
    // out: 0, -1, -1, 3 is sound, while 0, -1, 0 is not.
    std::set<int> indexes;
    return definitions.size() <= kCustomFieldPositions &&
           std::all_of(definitions.begin(), definitions.end(), [&](const CustomFieldDefinition& field) {
               return IsFree(field) ||
                      (field.dictIndex < kItemDictionaryOffset && indexes.insert(field.dictIndex).second);
           });
}

/// Every free position as kNoCustomField with no label, and none after the last that is used.
Definitions Normalized(Definitions definitions)
{
    for (CustomFieldDefinition& field : definitions) {
        if (IsFree(field))
            field = {};
    }
    // Only the tail is cut, since removing a gap would shift later positions: 3, free, 1, free
    // becomes 3, free, 1.
    while (!definitions.empty() && IsFree(definitions.back()))
        definitions.pop_back();
    return definitions;
}

} // namespace

const Util::TString& CustomFieldValue(const CustomFieldValues& values, int dictIndex)
{
    static const Util::TString none;
    return dictIndex >= 0 && dictIndex < std::ssize(values) ? values[dictIndex] : none;
}

CustomFieldRows LoadCustomFields(Database& database)
{
    CustomFieldRows rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Statement fields = database.Query(
            "SELECT position, dict_index, label FROM custom_fields WHERE list = ? AND position < ? ORDER BY position",
            row, kCustomFieldPositions);
        while (fields.Step()) {
            const auto position = fields.Get<std::size_t>();
            // Relies on the ascending order of the query: resize then only grows the list, and
            // skipped positions stay at their defaults. Positions 0 and 2 give three definitions
            // with a free one between.
            rows[row].resize(position + 1);
            rows[row][position] = {fields.Get<std::int16_t>(), fields.Get<Util::TString>()};
        }
    }
    return rows;
}

CustomFieldTable CCustomFieldDefs::GetTable()
{
    CustomFieldTable table;
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (int position = 0; position < kCustomFieldPositions; ++position)
            table[row][position] = GetDictIndex(static_cast<CustomFieldRow>(row), position);
    }
    return table;
}

std::int16_t CCustomFieldDefs::GetDictIndex(CustomFieldRow row, int position)
{
    const Definitions& definitions = DefinitionsOf(row);
    return position >= 0 && position < std::ssize(definitions) ? definitions[position].dictIndex : kNoCustomField;
}

std::int16_t CCustomFieldDefs::CustomDictIndexInUse(int dictIndex, CustomFieldRow row)
{
    // Indexes from kItemDictionaryOffset upward mean item fields whatever the row, so the offset
    // plus 2 looks for item index 2. This is why AreSound keeps stored indexes below the offset.
    if (dictIndex >= kItemDictionaryOffset)
        return PositionOf(CustomFieldRow::Item, dictIndex - kItemDictionaryOffset);
    return PositionOf(row == CustomFieldRow::Vendor ? row : CustomFieldRow::Customer, dictIndex);
}

Util::TString CCustomFieldDefs::GetNameCustomDictLabel(int dictIndex)
{
    const Util::TString label = LabelOf(CustomFieldRow::Customer, dictIndex);
    return label.empty() ? LabelOf(CustomFieldRow::Vendor, dictIndex) : label;
}

Util::TString CCustomFieldDefs::GetItemCustomDictLabel(int dictIndex)
{
    return LabelOf(CustomFieldRow::Item, dictIndex);
}

Definitions CCustomFieldDefs::GetDefinitions(CustomFieldRow row)
{
    return DefinitionsOf(row);
}

bool CCustomFieldDefs::SetDefinitions(CustomFieldRow row, const Definitions& definitions)
{
    return row != CustomFieldRow::None && AreSound(definitions) && TryWriting([&](Company& company) {
               const Definitions kept = Normalized(definitions);
               company.database.Run("DELETE FROM custom_fields WHERE list = ?", row);
               for (std::size_t position = 0; position < kept.size(); ++position) {
                   // Gaps are not stored; the position numbers of the others bring them back on
                   // loading.
                   if (!IsFree(kept[position]))
                       company.database.Run("INSERT INTO custom_fields VALUES (?, ?, ?, ?)", row, position,
                                            kept[position].dictIndex, kept[position].label);
               }
               // Comes after the statements, so that an exception from one of them leaves the
               // lists in memory as they were.
               company.customFields.at(static_cast<std::size_t>(row)) = kept;
               return true;
           });
}
