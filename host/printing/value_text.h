#pragma once

#include "host/printing/print_values.h"

/// What follows a taxable amount.
constexpr std::string_view kTaxableMark = " T";

/// The words or digits that a value prints as in an entry; empty for a stamp and for a value that prints nothing.
Util::TString TextOfValue(const PrintValue& value, const CF_FIELD& entry);

/// Whether the value prints with the taxable mark.
bool HasTaxableMark(const PrintValue& value);

/// The value with this tag; one that prints nothing when there is none.
const PrintValue& FindValue(const PrintData& data, PrintTag tag);
