/*
 * Lays out the footer from row heights and right edges that all footer fields share in one static
 * array. Resetting the array starts a pass, the fields then raise the claims on their rows, and
 * placing reads those claims back. No field can be placed before the last claim is in, because the
 * band is measured up from the bottom of the page and a late claim would move every row.
 */
#include "core/fields/footer_fields.h"

#include <algorithm>
#include <cstdlib>

namespace {
struct FooterRow
{
    int claim = 0;
    // Where the next field placed in this row will end; it moves left with each one.
    int rightEdge = 0;
};

std::array<FooterRow, FormFooterField::kRowCount> s_rows;

FooterRow& Row(int row)
{
    // Rows count from 1 and the array from 0, so row 0 gives element 0 and row 12 gives element 9.
    return s_rows[std::clamp(row, 1, FormFooterField::kRowCount) - 1];
}
} // namespace

FormFooterField::FormFooterField(int row, FieldTitle title) : m_Row(row)
{
    // None still counts as a given title here and makes the default title empty.
    FormFooterField::Describe({.title = title, .tab = FieldTab::kFooter});
}

void FormFooterField::Describe(const FieldTraits& traits)
{
    FormField::Describe(traits);
    m_NumberOfRows = traits.rows.value_or(m_NumberOfRows);
}

void FormFooterField::AssignFrom(const FormField& other)
{
    FormField::AssignFrom(other);
    if (const auto* footer = dynamic_cast<const FormFooterField*>(&other))
        m_Row = footer->m_Row;
}

void FormFooterField::SetPrintInformation(int rightEdge)
{
    // The claim left out of the initializer becomes 0, which drops the heights of the previous
    // pass.
    s_rows.fill({.rightEdge = rightEdge});
}

int FormFooterField::CombinedFooterHeight(int rows)
{
    int height = 0;
    // Claims of 20, -15 and 30 give 35 for two rows. The limit keeps the last row from being
    // counted again for rows past the band.
    for (int row = 1; row <= std::min(rows, kRowCount); ++row)
        height += std::abs(RowClaim(row));
    return height;
}

int& FormFooterField::RowClaim(int row)
{
    return Row(row).claim;
}

int FormFooterField::TopOfFooters(const PR_PAGEMETRIC& page)
{
    return page.top + page.height - CombinedFooterHeight(kRowCount);
}

int FormFooterField::TopOfRow(const PR_PAGEMETRIC& page) const
{
    return TopOfFooters(page) + CombinedFooterHeight(std::min(m_Row, kRowCount) - 1);
}

void FormFooterField::ClaimRowHeight(int height) const
{
    // A positive height also replaces a negative claim: the larger of -40 and 12 is 12.
    RowClaim(m_Row) = std::max(RowClaim(m_Row), height);
}

void FormFooterField::CalculateHeight(PrintGenericResType& data, PrintGenericResType& label)
{
    // A label from 0 to 10 and data from 12 to 22 claim 22, the gap included.
    const int top = std::min(data.y, label.y);
    const int bottom = std::max(data.y + data.height, label.y + label.height);
    ClaimRowHeight(UsesLabel() ? std::abs(bottom - top) : data.height);
}

void FormFooterField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                        const PR_PAGEMETRIC& page)
{
    // Each call uses up room: from an edge of 500, a field 80 wide gets x 420 and the next, 60
    // wide, gets 360.
    int& rightEdge = Row(m_Row).rightEdge;
    rightEdge -= data.width;
    data.x = static_cast<std::int16_t>(rightEdge);
    label.x = data.x;
    label.y += TopOfRow(page);
    // Reads label.y after its move to the row, so the data lands right under the label.
    data.y = static_cast<std::int16_t>(label.y + label.height);
}

void FormLeftFixedFooterField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                                 const PR_PAGEMETRIC& page)
{
    for (PrintGenericResType* record : {&data, &label}) {
        record->x += page.left;
        record->y += TopOfRow(page);
    }
}

void FormRightFixedFooterField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                                  const PR_PAGEMETRIC& page)
{
    for (PrintGenericResType* record : {&data, &label}) {
        // An x of 0 ends the record exactly at the right edge; -10 leaves a gap of 10.
        record->x += page.left + page.width - record->width;
        record->y += TopOfRow(page);
    }
}

FormAmountFooterField::FormAmountFooterField(int row, FieldTitle title) : FormRightFixedFooterField(row, title)
{
    FormFooterField::Describe({.type = CF_DATA_TYPE::Money, .ownLabelFont = true});
}

void FormAmountFooterField::CalculateHeight(PrintGenericResType& data, PrintGenericResType&)
{
    ClaimRowHeight(data.height);
}

FormStaticTextFooterField::FormStaticTextFooterField(int row) : FormLeftFixedFooterField(row)
{
    FormFooterField::Describe({.type = CF_DATA_TYPE::Text, .usesLabel = false});
}

Result FormStaticTextFooterField::SetStaticText(const Util::TString& text)
{
    m_StaticText = text;
    return kOk;
}

Result FormStaticTextFooterField::SetScreenTitle(const Util::TString& title, CBFunctor0)
{
    return SetStaticText(title);
}

Util::TString FormStaticTextFooterField::GetLayoutDesignerStr() const
{
    return LoadFieldTitle(FieldTitle::LongText);
}

void FormStaticTextFooterField::ResetDefaults(bool wholeTemplate)
{
    // The base class sets the default title through SetScreenTitle, which here writes the static
    // text, so the text must be cleared afterwards.
    FormLeftFixedFooterField::ResetDefaults(wholeTemplate);
    m_StaticText.clear();
}

void FormStaticTextFooterField::AssignFrom(const FormField& other)
{
    FormLeftFixedFooterField::AssignFrom(other);
    if (const auto* footer = dynamic_cast<const FormStaticTextFooterField*>(&other))
        m_StaticText = footer->m_StaticText;
}
