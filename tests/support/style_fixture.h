#pragma once

#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/base/memory.h"
#include "support/company_fixture.h"

/// A template of the kind with its defaults, which is not stored.
StylePtr NewTemplate(CustomFormType kind = CustomFormType::Invoice);

/// The stored template of this name, read into a new object; throws when it cannot be.
StylePtr ReadTemplate(std::string_view name);

/// The template that the company's forms of this kind print with, read into a new object.
StylePtr ReadDefaultTemplate(CustomFormType kind = CustomFormType::Invoice);

/// Stores a template under a name, replacing one of that name; throws when it cannot be.
void StoreTemplate(CFormStyle& style, std::string_view name);

/// The record of the stored template of this name.
Bytes StoredRecord(std::string_view name);

/// A field or column of the template; throws when it has none such.
FormField& Field(CFormStyle& style, STYLE_FIELDS id);
FormColumnField& Column(CFormStyle& style, STYLE_FIELDS id);

/// The identifiers of all the template's fields, in the order in which they are stored.
std::vector<int> FieldIds(const CFormStyle& style);

/// The columns in use, in their order.
std::vector<STYLE_FIELDS> ColumnOrder(const CFormStyle& style);

/// The font of a field's first entry on one side; an empty one when the entry has none of its own.
VTFontTAG FontOf(CFormStyle& style, STYLE_FIELDS id, EntrySide side);

/// Gives all entries on one side of a field a font.
void SetFont(CFormStyle& style, STYLE_FIELDS id, EntrySide side, const VTFontTAG& font);

/// Whether each font's use count is the number of entries that refer to it, and no entry refers to a missing font.
testing::AssertionResult FontCountsMatchEntries(const CFormStyle& style);

/// Locks the printed fields where they are, as leaving the layout designer does.
void MarkAsDesigned(CFormStyle& style);

/// A test of templates. Its company is the small one, without templates, until it asks for another.
using StyleFixture = CompanyFixture;
