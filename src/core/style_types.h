#pragma once

#include "host/company/style_fields.h"

#include <cstdint>

/// A triple of text, border and fill colours for all fields of a template.
enum class ColorScheme : std::int16_t { None = 0, Black = 1, Gray = 2, Maroon = 3, Green = 4, Blue = 5, Beige = 6 };

/// Why a template is reset.
enum class StyleGetDefaultOption {
    /// It is to be used with its defaults.
    Complete = 0,
    /// Another template is about to be assigned to it.
    ForAssignment = 1
};

/// Whether a switch writes the template that it has worked on.
enum class StyleFormSaveType { IfChanged = 0, Never = 1, Always = 2 };

/// The resources of one tab page. Layout 0 is the item list's own.
struct TabList
{
    int itemList = 0;
    int layout = 0;
};

/// The tab pages that list a template's fields.
struct TabLists
{
    TabList header{28621};
    TabList columns{12500};
    TabList columns2{15700};
    TabList boxes{12400};
    TabList others{12650};
};

/// A kind's identifiers of the fields that say who the company is.
struct LetterheadFields
{
    STYLE_FIELDS logo = LOGO;
    STYLE_FIELDS name = CONAME;
    STYLE_FIELDS address = COADDRESS;
    STYLE_FIELDS companyId = COID;
    STYLE_FIELDS phone = PHONE;
    STYLE_FIELDS fax = FAX;
    STYLE_FIELDS email = EMAIL;
    STYLE_FIELDS webSite = COMPANYWEBSITE;
};

/// A kind's identifiers of the unit-of-measure column and of those that it is placed by.
struct UnitColumnFields
{
    STYLE_FIELDS unit = UOM;
    STYLE_FIELDS quantity = QTY;
    STYLE_FIELDS rate = RATE;
    STYLE_FIELDS item = ITEM;
    STYLE_FIELDS description = DESC;
};

/// Gives the field that shows the custom field at a position: a header box, or a column.
using CustomFieldFamily = STYLE_FIELDS (*)(int position);

/// What the conversion of an old company file learns about its logos.
struct UpdateInfoTag
{
    static constexpr std::uint32_t kHasLogo = 2;
    static constexpr std::uint32_t kLogoKept = 4;
    static constexpr std::uint32_t kLogoRewritten = 8;

    std::uint32_t flags = 0;
};

/// The highest order that a column in use can have.
inline constexpr int MAX_COLUMNS = 55;
