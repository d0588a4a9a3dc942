// The field classes that the payment receipt and the bill payment stub both build on.
#pragma once

#include "forms/print_only_fields.h"
#include "forms/sales/sales_art_fields.h"
#include "forms/sales/sales_column_fields.h"
#include "forms/sales/sales_header_fields.h"

/// A label with its data right after it, placed from the left edge.
class HorizontalAlignmentLeftField : public FormLeftFixedField
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// A label with its data right after it; the pair ends at the right edge.
class HorizontalAlignmentRightField : public FormRightFixedField
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// A contact line of the footer, a quarter of an inch lower than the footer would put it.
template <class Base>
class LoweredFooterField : public Base
{
public:
    LoweredFooterField(int row, FieldTitle title) : Base(row, title) {}

    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override
    {
        constexpr int kDrop = 4;
        // The footer's own placing: the sales contact lines' room for a company ID is none of this form's.
        Base::FormLeftFixedFooterField::CalculatePosition(data, label, page); // NOLINT(bugprone-parent-virtual-call)
        data.y += kDrop;
        label.y += kDrop;
    }
};

/// The traits of a field that has nothing of its own but its identifier.
template <STYLE_FIELDS id>
inline constexpr FieldTraits kIdentifiedAs{.id = id};

/// The field class that is `Base` under another identifier.
template <class Base, STYLE_FIELDS id>
using RenumberedField = FieldOf<Base, kIdentifiedAs<id>>;

/// The traits of a field of the header that prints by default.
constexpr FieldTraits PaymentHeader(STYLE_FIELDS id, CF_DATA_TYPE type, FieldTitle title, SetupRow row = {})
{
    return {.id = id, .type = type, .title = title, .setupRow = row, .shown = true, .printed = true};
}

/// The traits of a column that prints by default.
constexpr FieldTraits PaymentColumn(STYLE_FIELDS id, CF_DATA_TYPE type, FieldTitle title, SetupRow row = {})
{
    return {.id = id, .type = type, .title = title, .setupRow = row, .shown = false, .printed = true};
}

/// The traits of a contact line.
constexpr FieldTraits PaymentContact(STYLE_FIELDS id, int label, int printBox)
{
    return {.id = id, .setupRow = {.label = label, .print = printBox}};
}
