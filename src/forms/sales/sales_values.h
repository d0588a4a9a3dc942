// The values that several kinds of sales and order form print alike: rows for their KindValues.
#pragma once

#include "print/field_values.h"

namespace SalesValue {

/// A quantity of a sales line as the customer reads it: in the line's unit, and without the ledger's sign.
PR_VAL ReadableQuantity(const BalType& quantity, const TargType& line, bool picking = false);
/// Whether the line's amount gets the taxable mark.
bool HasTaxableMark(const LineSource& source);
/// An amount of the footer, in the transaction's currency.
PR_VAL TransactionAmount(const BalType& amount, const FormSource& source);

/// The line's quantity.
FieldValue Quantity(const LineSource& source);
/// The line's amount, without the ledger's sign and with the taxable mark.
FieldValue Amount(const LineSource& source);
/// The name of the line's sales-tax code.
FieldValue TaxCode(const LineSource& source);

/// The name of the transaction's terms.
FieldValue Terms(const FormSource& source);
/// The message to the customer.
FieldValue Message(const FormSource& source);
/// The same in at most `maxBytes`: cut before its carriage returns go, and with a last line feed only while there is
/// room.
FieldValue MessageWithin(const FormSource& source, std::size_t maxBytes);
/// The amount of target 0.
FieldValue Total(const FormSource& source);
/// What is left of it to pay or to use.
FieldValue BalanceDue(const FormSource& source);
/// The payments and credits that were applied, with the sign that takes them off the total.
FieldValue PaymentsApplied(const FormSource& source);

} // namespace SalesValue
