#pragma once

#include "host/base/text.h"

#include <array>
#include <cstdint>
#include <vector>

// A custom field's dictionary index stays with it for life and finds its values; its position, which decides the box
// or column that shows it, changes when the user reorders or deletes definitions. Items have one dictionary, and
// customers and vendors share another.

enum class CustomFieldRow : std::int16_t { Item = 0, Customer = 1, Vendor = 2, None = 4 };

constexpr int kCustomFieldPositions = 15;
constexpr std::int16_t kNoCustomField = -1;
/// The size of a dictionary; added to an item field's index, it tells that from a name field's.
constexpr std::int16_t kItemDictionaryOffset = 30;

/// The dictionary index at each position; negative where a position is free, which it can be between used ones when a
/// definition has been deleted.
using CustomFieldPositions = std::array<std::int16_t, kCustomFieldPositions>;
/// The positions of the item, customer and vendor fields, by CustomFieldRow.
using CustomFieldTable = std::array<CustomFieldPositions, 3>;

/// The texts of an element's or a transaction's custom fields, by dictionary index.
using CustomFieldValues = std::vector<Util::TString>;

/// One of them; empty when there is none with this index.
const Util::TString& CustomFieldValue(const CustomFieldValues& values, int dictIndex);

/// One custom field that the company has defined: its place in the dictionary and its label. One with kNoCustomField
/// stands for a free position.
struct CustomFieldDefinition
{
    std::int16_t dictIndex = kNoCustomField;
    Util::TString label;
};

/// The current company's custom-field definitions.
class CCustomFieldDefs
{
public:
    /// The positions of all rows.
    static CustomFieldTable GetTable();
    /// The dictionary index at a position; negative when the position is free or out of range.
    static std::int16_t GetDictIndex(CustomFieldRow row, int position);
    /// The position of a dictionary entry, or a negative number. An index from kItemDictionaryOffset on is an item
    /// field's; any other is looked for among the vendor fields when `row` says so, else among the customer fields.
    static std::int16_t CustomDictIndexInUse(int dictIndex, CustomFieldRow row = CustomFieldRow::Item);

    /// The field's label; empty when it is not defined.
    static Util::TString GetNameCustomDictLabel(int dictIndex);
    static Util::TString GetItemCustomDictLabel(int dictIndex);

    /// A row's definitions, one a position up to the last that is used; a free position holds kNoCustomField.
    static std::vector<CustomFieldDefinition> GetDefinitions(CustomFieldRow row);
    /// Replaces a row's definitions, which is how they are renamed, reordered and deleted; an entry with a negative
    /// index leaves its position free. Templates are not touched.
    static bool SetDefinitions(CustomFieldRow row, const std::vector<CustomFieldDefinition>& definitions);
};
