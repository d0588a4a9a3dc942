#pragma once

#include "host/base/date.h"
#include "host/base/decimal.h"
#include "host/company/items.h"
#include "host/company/preferences.h"
#include "host/company/small_lists.h"

#include <charconv>
#include <concepts>

// Values as a person writes them, in a data file or on the command line. ToText gives the text, FromText reads it and
// answers whether it could, and Expected says what it wants.

/// The word for a value of an enumeration.
template <typename Enum>
struct Word
{
    std::string_view text;
    Enum value;
};

std::span<const Word<bool>> WordsFor(bool);
std::span<const Word<InvoiceType>> WordsFor(InvoiceType);
std::span<const Word<StatementType>> WordsFor(StatementType);
std::span<const Word<UoMFeature>> WordsFor(UoMFeature);
std::span<const Word<UploadBehavior>> WordsFor(UploadBehavior);
std::span<const Word<ItemTypeType>> WordsFor(ItemTypeType);
std::span<const Word<PayMethKind>> WordsFor(PayMethKind);
std::span<const Word<AccountType>> WordsFor(AccountType);
std::span<const Word<TViewType>> WordsFor(TViewType);

template <typename T>
concept Worded = std::is_enum_v<T> || std::same_as<T, bool>;

template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

Util::TString ToText(Worded auto value)
{
    for (const auto& word : WordsFor(value)) {
        if (word.value == value)
            return Util::TString(word.text);
    }
    return {};
}

bool FromText(std::string_view text, Worded auto& value)
{
    for (const auto& word : WordsFor(value)) {
        if (Util::CompareStrings(word.text, text) == 0) {
            value = word.value;
            return true;
        }
    }
    return false;
}

Util::TString Expected(Worded auto value)
{
    Util::TString words;
    for (const auto& word : WordsFor(value))
        words += (words.empty() ? "one of " : ", ") + Util::TString(word.text);
    return words;
}

Util::TString ToText(WholeNumber auto value)
{
    return std::to_string(value);
}

bool FromText(std::string_view text, WholeNumber auto& value)
{
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && value >= 0;
}

Util::TString Expected(WholeNumber auto)
{
    return "a small whole number";
}

Util::TString ToText(const Util::TString& value);
bool FromText(std::string_view text, Util::TString& value);
Util::TString Expected(const Util::TString&);

/// The empty text is the zero date.
Util::TString ToText(DateType32 value);
bool FromText(std::string_view text, DateType32& value);
Util::TString Expected(DateType32);

/// A quantity stays one, and cannot be a percentage.
bool FromText(std::string_view text, BalType& value);
Util::TString Expected(const BalType&);
