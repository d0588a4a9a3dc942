#pragma once

#include "host/base/color.h"
#include "host/base/geometry.h"
#include "host/base/text.h"

#include <cstdint>
#include <vector>

enum class HJUST : std::int16_t { Left = 0, Center = 1, Right = 2, Indent = 3, Decimal = 4 };

enum class VJUST : std::int16_t { Top = 0, Center = 1, Bottom = 2 };

/// What an entry prints.
enum class CF_DATA_TYPE : std::int16_t {
    Money = 0,
    Percent = 1,
    Quantity = 2,
    Text = 3,
    Date = 4,
    /// A picture of the company's pictures folder, given by its file name.
    Image = 5,
    /// A label, or the line to sign on.
    Label = 6,
    /// A stamp.
    Art = 7,
    None = 8
};

/// The pages that an entry prints on. A form's only page is both its first and its last.
using CF_PAGES = std::uint32_t;

namespace FieldPages {

constexpr CF_PAGES kFirst = 1;
constexpr CF_PAGES kMiddle = 2;
constexpr CF_PAGES kLast = 4;
constexpr CF_PAGES kAll = kFirst | kMiddle | kLast;

} // namespace FieldPages

/// A stock font, or one that was registered.
using CF_FONT = std::int32_t;

namespace StockFont {

constexpr CF_FONT kData = 0;
constexpr CF_FONT kCompany = 1;
constexpr CF_FONT kLabel = 2;
constexpr CF_FONT kTitle = 3;
constexpr CF_FONT kTotal = 4;
constexpr CF_FONT kSubtotal = 8;
constexpr CF_FONT kLink = 13;
/// Registered fonts have higher numbers.
constexpr CF_FONT kLast = 14;

} // namespace StockFont

using CF_FORMAT = std::uint32_t;

namespace FieldFormat {

/// The fewest decimals that a quantity prints with.
constexpr CF_FORMAT kDecimalsMask = 0xFF;
/// Prints bold for as long as the entry has a stock font, in whatever colour.
constexpr CF_FORMAT kEmphasized = 0x100;
/// The company's name or logo. Name and address share one stock font, so the name prints larger for as long as it has
/// that font; the logo keeps clear of the text that starts at its right edge.
constexpr CF_FORMAT kLetterhead = 0x200;

} // namespace FieldFormat

using CF_BORDER = std::uint32_t;

namespace FieldBorder {

constexpr CF_BORDER kNone = 0;
constexpr CF_BORDER kLeft = 0x1;
constexpr CF_BORDER kRight = 0x2;
constexpr CF_BORDER kTop = 0x4;
constexpr CF_BORDER kBottom = 0x8;
constexpr CF_BORDER kAllSides = kLeft | kRight | kTop | kBottom;

/// Without any of these the line is solid.
constexpr CF_BORDER kDashed = 0x100;
constexpr CF_BORDER kDotted = 0x200;
constexpr CF_BORDER kDouble = 0x400;
constexpr CF_BORDER kPatternMask = kDashed | kDotted | kDouble;

/// Without any of these the line is one point wide.
constexpr CF_BORDER kThin = 0x800;
constexpr CF_BORDER kTwoPoints = 0x1000;
constexpr CF_BORDER kThreePoints = 0x2000;
constexpr CF_BORDER kThicknessMask = kThin | kTwoPoints | kThreePoints;

/// Corners with a radius of 1/8, 1/4 and 1/2 inch.
constexpr CF_BORDER kSmallCorners = 0x10000;
constexpr CF_BORDER kMediumCorners = 0x20000;
constexpr CF_BORDER kLargeCorners = 0x40000;
constexpr CF_BORDER kCornersMask = kSmallCorners | kMediumCorners | kLargeCorners;

} // namespace FieldBorder

/// Entries are drawn from the lowest layer up.
using CF_LAYER = std::uint32_t;

constexpr CF_LAYER kDefaultLayer = 0x7FFFFFFF;

/// Names an entry of a form: even for a label, and one more for its data.
using PrintTag = std::uint16_t;

/// Whether the tag stands for a field's data rather than its label.
constexpr bool IsDataTag(PrintTag tag)
{
    return tag % 2 != 0;
}

/// One label or data entry of a form, in page units from the paper's corner.
struct CF_FIELD
{
    PrintTag tag = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    HJUST hJust = HJUST::Left;
    VJUST vJust = VJUST::Top;
    CF_DATA_TYPE dataType = CF_DATA_TYPE::Money;
    CF_PAGES pages = FieldPages::kFirst;
    CF_FONT font = StockFont::kData;
    CF_FORMAT format = 0;
    CF_BORDER border = FieldBorder::kNone;
    CF_LAYER layer = kDefaultLayer;
    COLORREF borderColor = kBlack;
    bool fillBackground = false;
    COLORREF fillColor = kWhite;
    /// What a label says.
    Util::TString label;

    bool operator==(const CF_FIELD&) const = default;
};

/// A column of the line-item table. Its entries are placed from the table's corner, and the rows fill its data entry.
struct CF_COLUMN
{
    CF_FIELD label;
    CF_FIELD data;
};

/// The line-item table, in page units from the paper's corner.
struct CF_TABLE
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    /// The border around the whole table.
    CF_BORDER frame = FieldBorder::kNone;
    std::vector<CF_COLUMN> columns;
};

/// A form as it is laid out for printing.
struct CUSTOM_FORM
{
    /// Which release's rules the form follows.
    std::int32_t version = 0;
    /// The sheet that the form is laid out for.
    SIZE paper;
    std::vector<CF_FIELD> fields;
    CF_TABLE table;
    /// A template has given the entries their attributes.
    bool templateApplied = false;
    /// The user placed the entries.
    bool placedByUser = false;
    bool omitPageNumbers = false;
};
