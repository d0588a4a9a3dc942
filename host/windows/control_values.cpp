/*
 * Converts between the whole number, decimal or text that a source holds and the text that a
 * control shows. FormatForEdit and ParseFromEdit are the two directions for edits, TextOfChoice
 * and ValueOfChoice those for lists. What people type is read by ParseTyped, and an empty result
 * from a parser means that the text is refused.
 */
#include "windows/control_values.h"

#include "host/base/geometry.h"

#include <algorithm>

namespace {

constexpr int kLargestNumber = 32767;
// Compared with the typed inches, before they become page units.
constexpr int kLongestLengthInInches = 1000;

/// Reads a decimal as people type it: with separators, or without a digit before its point.
std::optional<BalType> ParseTyped(std::string_view typed)
{
    std::string text(Util::Trim(typed));
    StripChars(text, ',');
    // ".5" becomes "0.5" and "-.5" becomes "-0.5". A point alone becomes "0." here, loses its
    // point below and reads as 0.
    if (text.starts_with('.'))
        text.insert(0, "0");
    else if (text.starts_with("-."))
        text.insert(1, "0");
    if (text.ends_with('.'))
        text.pop_back();
    return BalType::Parse(text);
}

// The limit itself is still accepted; negative values and percentages are not.
bool IsPlainUpTo(const std::optional<BalType>& value, int limit)
{
    return value && !value->IsNegative() && !value->IsPercent() && *value <= BalType::Amount(limit);
}

} // namespace

long long AsNumber(const ControlValue& value)
{
    if (const auto* number = std::get_if<long long>(&value))
        return *number;
    // Texts go by way of ParseTyped, so "1,200" gives 1200.
    return AsDecimal(value).value_or(BalType()).ToInteger();
}

std::optional<BalType> AsDecimal(const ControlValue& value)
{
    if (const auto* number = std::get_if<long long>(&value))
        return BalType::Amount(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return ParseTyped(*text);
    return std::get<BalType>(value);
}

std::string AsText(const ControlValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<long long>(&value))
        return std::to_string(*number);
    // The decimal's own scale is the fewest decimals shown, so 2.50 keeps its last zero.
    return FormatDecimal(std::get<BalType>(value), std::get<BalType>(value).Scale(), BalType::kMaxScale);
}

std::string FormatForEdit(const ControlValue& value, EditFormat format)
{
    // Zero shows as an empty edit, and ParseFromEdit reads an empty edit back as 0.
    if (format == EditFormat::Number && AsNumber(value) == 0)
        return {};
    // Page units become inches with two or three decimals: one and a half inches show as 1.50.
    if (format == EditFormat::Length)
        return FormatDecimal(BalDivide(BalType::Amount(AsNumber(value)), BalType::Amount(kUnitsPerInch), 3), 2, 3);
    return AsText(value);
}

std::optional<ControlValue> ParseFromEdit(const std::string& text, EditFormat format)
{
    if (format == EditFormat::Text)
        return text;
    const bool blank = Util::Trim(text).empty();
    const std::optional<BalType> typed = ParseTyped(text);
    if (format == EditFormat::Decimal) {
        // An empty edit stores BalType::Blank() rather than a zero.
        if (blank || typed)
            return typed.value_or(BalType::Blank());
    } else if (format == EditFormat::Number) {
        // 32767 is taken; 32768, -1 and 12.5 are refused.
        if (blank || (IsPlainUpTo(typed, kLargestNumber) && typed->Scale() == 0))
            return AsNumber(text);
    } else if (IsPlainUpTo(typed, kLongestLengthInInches)) {
        // The source holds whole page units, so a fraction of a unit is not kept.
        return AsNumber(BalMultiply(*typed, BalType::Amount(kUnitsPerInch)));
    }
    return std::nullopt;
}

std::string TextOfChoice(const ControlValue& value, const ValueList& items)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // The first item with the value wins; with no match the text is empty.
    const auto item = std::ranges::find(items, AsNumber(value), &ChoiceItem::value);
    return item == items.end() ? std::string() : item->text;
}

std::optional<ControlValue> ValueOfChoice(const std::string& text, const ValueList& items, const ValueSource& source)
{
    // What the source holds now decides the type to store. A source of texts also takes a text
    // that is not in the list.
    if (std::holds_alternative<std::string>(source.Get()))
        return text;
    const auto item = std::ranges::find(items, text, &ChoiceItem::text);
    return item == items.end() ? std::nullopt : std::optional<ControlValue>(item->value);
}
