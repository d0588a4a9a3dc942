// What the page operations of all form kinds are made of. A null page is allowed wherever controls are changed.
#pragma once

#include "core/fields/form_field_manager.h"
#include "core/style_edit_record.h"
#include "core/style_types.h"
#include "customize/controls.h"
#include "host/company/custom_fields.h"
#include "host/windows/form_events.h"

#include <span>
#include <string_view>
#include <vector>

/// The edit record of a customization window, or of one of its pages.
StyleEditTag& EditRecordOf(FormWinTag* window);
StyleEditTag& EditRecordOf(FormMgrTag* page);

/// The field, when the template has it and it belongs to the page being shown; else null.
FormField* FieldOnPage(const FormFieldManager& fields, const StyleEditTag& edit, STYLE_FIELDS id);

/// Shows or hides a run of controls.
void ShowControls(FormMgrTag* page, ControlRange controls, bool show = true);
/// Enables or disables a run of controls.
void EnableControls(FormMgrTag* page, ControlRange controls, bool enable);

/// The controls of a field's row: label, Screen, Print and Title, and a column's Order.
std::vector<short> RowControls(const FormField& field);
/// Shows or hides a field's row.
void ShowRow(FormMgrTag* page, const FormField& field, bool show);
/// Sets the label of a field's row, if the template has the field.
void SetRowLabel(FormMgrTag* page, const FormFieldManager& fields, STYLE_FIELDS id, std::string_view label);

/// Names the rows of the first `count` custom fields of a family after the company's definitions in `definitions`,
/// and hides the rows of those that it has not defined.
void ShowCustomFieldRows(FormMgrTag* page, const FormFieldManager& fields, CustomFieldRow definitions,
                         CustomFieldFamily family, int count);

/// Shows the footer's rows of subtotal and sales tax when the company has sales tax, and with `summary` that row too.
void ShowSalesTaxRows(FormMgrTag* page, bool summary);

/// Whether a field is on screen, where that is not for the user to say.
struct FixedScreenState
{
    STYLE_FIELDS id;
    bool onScreen;
};

/// Gives those of the fields that belong to the page their state, and disables their Screen boxes.
void FixScreenStates(FormMgrTag* page, const FormFieldManager& fields, const StyleEditTag& edit,
                     std::span<const FixedScreenState> states);

/// Whether the template has any of the pending, paid and refunded stamps.
bool HasStatusStamp(const FormFieldManager& fields);
