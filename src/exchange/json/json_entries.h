#pragma once

#include "core/fields/form_field.h"
#include "exchange/json/json_object.h"

#include <optional>

class CFormStyle;

// The pieces of a JSON document that describe print entries.

/// What a document says about one print entry. The defaults are those of a table cell that has no entry.
struct CellFormatRecord
{
    struct Font
    {
        Util::TString name = "Arial";
        int size = 9;
        bool bold = false;
        GlueColorTag color;
    };

    D_RECT rect;
    std::optional<Font> font;
    CF_BORDER border = 0x73F7F;
    GlueColorTag borderColor{128, 128, 128};
    std::optional<GlueColorTag> fillColor;
    HJUST hJust = HJUST::Left;
    VJUST vJust = VJUST::Top;
    Util::TString text;
    STYLE_FIELDS id = DATE;
};

/// A field's first entry on one side; the defaults when it has no such side.
CellFormatRecord RecordCell(CFormStyle& style, const FormField& field, EntrySide side);

/// The item of a field, with its first label and its first data entry.
JsonObject WriteFormattedString(CFormStyle& style, const FormField& field);

/// The item of one free text or picture.
JsonObject WriteTextAndImageFormattedString(CFormStyle& style, const FormField& field, int index);

/// A cell of the table of columns.
JsonObject WriteCellFormattedString(const CellFormatRecord& cell, EntrySide side);

/// The logo with its picture.
JsonObject WriteLogo(CFormStyle& style, const FormField& logo);

/// The folder of the company's template pictures, "<company> - Images/": beside the company file with `full`, else the
/// folder's name alone.
Util::TString GetImagesFolderPath(bool full);

/// The whole file in Base64; empty when it cannot be read.
Util::TString ReadImageFileAsBase64(const Util::TString& path);

/// The bytes in Base64, padded and on one line.
Util::TString Base64Encode(const unsigned char* bytes, unsigned int length);

/// A length as documents give it, counting both edges.
std::int64_t InclusiveLength(std::int32_t from, std::int32_t to);

/// Adds the members `prefix` + "rcolor", "gcolor" and "bcolor".
JsonObject& AddColor(JsonObject& object, const Util::TString& prefix, GlueColorTag color);
