#pragma once

#include "host/base/handles.h"
#include "host/printing/custom_form.h"

#include <array>
#include <cstddef>
#include <optional>

// A print resource is the default look of a kind of form. It is written as a table, in sixteenths of an inch:
//
//     [print 13200]
//     # A style is a named set of attributes, and may build on an earlier one.
//     style  caption  font=2 valign=bottom border=bottom,thin
//     style  figure   type=money align=right
//     #       id  x   y  width height  data attributes          label: its y and height, then attributes
//     field   2   0   28 57    16      type=text                label=24,4 label.style=caption
//     field   40  0   0  24    6       style=figure pages=last  label=0,6 label.x=-24 label.width=28
//     field   37  0   0  62    6
//     table       0   66 120   80      border=bottom
//     column  35  style=figure  label.style=caption
//
// Attributes: type (money, percent, quantity, text, date, image, label, art, none), align (left, center, right, indent,
// decimal), valign (top, center, bottom), pages (first, middle, last, all), font (a stock font's number), format
// (plain, emphasized, letterhead), border (left, right, top, bottom, all, none, dashed, dotted, double, thin, 2pt,
// 3pt), x and width.
// With "label." before it, an attribute is the label's. Data is text at the top left, without a border, on all pages,
// in font 0. A label takes font 2 and the x, width and alignment of its data; it prints when it is given a place, and a
// column's always does. The rows' order is the order of drawing, and of header boxes from left to right.

/// The last word of a record. A label prints or does not; a data record tells what its pair is.
enum class PrintRole : std::int16_t { LabelHidden = 0, LabelPrints = 1, Field = 0, TableArea = 1, Column = 2 };

/// Where and how one label or data entry prints by default, in sixteenths of an inch.
struct PrintGenericResType
{
    PrintTag tag = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    HJUST hJust = HJUST::Left;
    VJUST vJust = VJUST::Top;
    CF_DATA_TYPE dataType = CF_DATA_TYPE::Money;
    std::int16_t pages = 0;
    std::int16_t font = 0;
    /// The low byte of the format.
    std::int16_t formatNumber = 0;
    /// Bits 8 to 11 of the format, each 0 or 1.
    std::array<std::int16_t, 4> formatFlags{};
    std::int16_t border = 0;
    PrintRole role = PrintRole::Field;
};

static_assert(sizeof(PrintGenericResType) == 34 && offsetof(PrintGenericResType, dataType) == 14 &&
              offsetof(PrintGenericResType, formatFlags) == 22 && offsetof(PrintGenericResType, role) == 32);

/// The two records of a field entry, of a column, or of the table area.
struct PrintResourcePair
{
    PrintGenericResType label;
    PrintGenericResType data;

    /// Whether the entry marks the area of the line-item table.
    bool IsTableArea() const { return data.role == PrintRole::TableArea; }
};

/// The pairs of a form, in the order of drawing.
using PrintResource = std::vector<PrintResourcePair>;

/// A module's print resource, which lives as long as the process; null when it has none of that id.
const PrintResource* FindPrintResource(HINSTANCE module, int id);
