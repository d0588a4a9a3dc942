// How a field looks by its kind's print resource alone.
#pragma once

#include "core/fields/print_res_info.h"

#include <optional>

class CFormStyle;
class FormField;

/// A label entry with its data entry.
struct EntryPair
{
    CPrintResInfo label;
    CPrintResInfo data;
};

/// The field's default entries, placed as if it were alone on the page; nothing when the resource has none for it.
std::optional<EntryPair> ReadDefaultResObjectsForField(const CFormStyle& style, FormField& field);

/// Whether the resource keeps the field's label off the paper, whatever label entries the field has.
bool IsLabelHidden(const CFormStyle& style, const FormField& field);
