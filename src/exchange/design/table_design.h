#pragma once

#include "host/base/status.h"
#include "print/default_entries.h"

class CFormStyle;
class DesignXMLParser;
class FormField;

// How a design changes the line-item table, and the other fields after the table's example.

/// The table's leftmost printed column, with the entries that it had before the design.
struct FirstColumn
{
    /// Null when no column prints.
    const FormField* field = nullptr;
    EntryPair before;
};

/// Gives every printed column the design's column styles.
Result ApplyGridStyle(CFormStyle& form, const DesignXMLParser& design, FirstColumn& first);

/// Gives the fields that looked like the table its new look, and all others the design's default styles.
Result ApplyGlobalFontsToStyleTemplate(CFormStyle& form, const DesignXMLParser& design, const FirstColumn& first);
