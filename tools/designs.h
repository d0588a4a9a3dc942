#pragma once

#include "exchange/files/standard_templates.h"
#include "host/company/style_fields.h"

#include <vector>

/// A field that prints, under its own title unless one is given.
struct Printed
{
    STYLE_FIELDS id;
    std::string_view title = {};
};

/// A printed column, with its share of the table's width.
struct Column
{
    STYLE_FIELDS id;
    int width;
    std::string_view title = {};
};

/// How a form differs from its kind's default template.
struct Form
{
    std::string_view title;
    /// Header and footer fields.
    std::vector<Printed> with;
    std::vector<STYLE_FIELDS> without;
    /// All that print, from left to right; without any, the kind's own.
    std::vector<Column> columns;
};

enum class Look {
    /// The print resource's.
    Plain,
    /// The same in a book face.
    Serif,
    /// The entry-level looks, which place every field themselves.
    Modern,
    Rounded,
    Compact
};

struct Design
{
    StandardTemplate file;
    Form form;
    Look look = Look::Plain;
};

/// A design for each standard template file.
std::vector<Design> ListDesigns();
