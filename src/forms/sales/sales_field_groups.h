// Runs of fields that several sales forms have in the same order.
#pragma once

#include "core/fields/form_field_manager.h"

namespace SalesField {

/// Adds the boxes that follow the terms: from the due date to the job, the customer's custom fields, and "Other".
void AddDetailBoxes(FormFieldManager& fields);
/// Adds the columns that say what was sold: from the service date to the item's custom fields, class and tax code.
void AddItemColumns(FormFieldManager& fields);
/// Adds the seven details of a card payment.
void AddCardPaymentFields(FormFieldManager& fields);

/// The texts of a footer without a payment link, from the top down.
std::span<const STYLE_FIELDS> FooterTexts();

} // namespace SalesField
