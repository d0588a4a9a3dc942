// The values that receipt and stub take from a payment alike. Without its transaction object, only the date is known.
#pragma once

#include "print/field_values.h"

namespace PaymentValue {

/// The payment's date.
FieldValue Date(const FormSource& source);
/// The check or reference number.
FieldValue Reference(const FormSource& source);
/// The amount, positive.
FieldValue Amount(const FormSource& source);
/// The address that the customer or vendor has now, each of its lines, empty ones too, ended by a line feed.
FieldValue NameAddress(const FormSource& source);

/// The date and the number of what a row paid.
FieldValue LineDate(const LineSource& source);
FieldValue LineDocument(const LineSource& source);

/// An amount in the currency of the payment's customer or vendor, with that currency's sign.
FieldValue Money(const TEditTag& edit, const BalType& amount);

/// One of the amounts of a row.
template <BalType (TargType::*amount)() const>
FieldValue LineMoney(const LineSource& source)
{
    return Money(source.edit, (source.line.*amount)());
}

} // namespace PaymentValue
