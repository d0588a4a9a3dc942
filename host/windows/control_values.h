// Between the values of sources and the texts of edits.
#pragma once

#include "host/windows/bindings.h"

#include <optional>

/// The value as a whole number; 0 for a text that is none.
long long AsNumber(const ControlValue& value);
/// The value as a decimal; nothing for a text that is none.
std::optional<BalType> AsDecimal(const ControlValue& value);
/// The value as a text.
std::string AsText(const ControlValue& value);

/// What an edit of that format shows for a value.
std::string FormatForEdit(const ControlValue& value, EditFormat format);
/// The value that a typed text stands for; nothing when the format does not take it.
std::optional<ControlValue> ParseFromEdit(const std::string& text, EditFormat format);
/// The text of the item that a source's value stands for.
std::string TextOfChoice(const ControlValue& value, const ValueList& items);
/// The value that a source takes for an item's text; nothing when it holds numbers and there is no such item.
std::optional<ControlValue> ValueOfChoice(const std::string& text, const ValueList& items, const ValueSource& source);
