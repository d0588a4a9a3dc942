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

/// The cells that an export records for its table: those of the printed columns and of the logo, by field identifier,
/// apart for labels and data. They are the export's alone, and are emptied as it starts. Looking up a cell that was
/// not recorded adds one with the defaults.
void ClearCellTables();
CellFormatRecord& LabelCell(int id);
CellFormatRecord& DataCell(int id);
/// Whether a data cell was recorded or looked up for the field.
bool HasDataCell(int id);

/// Appends the table cell of the field from the data cells for kind "Data", else from the label cells.
void WriteCellFormattedString(int id, const Util::TString& kind, Util::TString& out);

/// Whether column `a` stands left of column `b` in the table: their label cells' left edges.
bool CompareColumnsByLabelLeft(unsigned int a, unsigned int b);

/// The logo with its picture, from the logo's data cell.
JsonObject WriteLogo(const FormField& logo);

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
