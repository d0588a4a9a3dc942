/*
 * Finds how many decimals the quantity columns need and sets their format and justification.
 * SetPrecisionMap is called for one line after another and only ever raises the counts in
 * m_PrecisionMap; SetPrecision then writes them to the printed columns, so it must come after the
 * last line.
 */
#include "core/form_style.h"
#include "host/company/transaction_record.h"

#include <algorithm>

namespace {

constexpr int kMaxDecimals = 5;

int DecimalPlaces(const BalType& quantity)
{
    // Trailing zeros do not count: 2.50 needs one decimal, while 1.234567 is rounded to 1.23457
    // and needs five.
    return quantity.IsUnset() ? 0 : BalRound(quantity, kMaxDecimals).Trimmed().Scale();
}

BalType QuantityInColumn(STYLE_FIELDS column, const TargType& line, const TransTag& transaction)
{
    switch (column) {
    case QTY:
    case INVOICEDQTY:
        return line.GetQuantity();
    case ESTQTY:
        return line.GetEstQuantity();
    case PREVQTY:
        return line.GetPrevBilledQuantity();
    case SOQTY:
    case BACKORDERQTY:
        return line.GetSalesOrderQuantity();
    case PREVINVQTY:
        return line.GetPrevInvoicedQuantity();
    case PERITEMQTY:
        // The quantity for one unit of what target 0 stands for: 10 on the line and 4 on that
        // target give 2.5.
        return BalDivide(line.GetQuantity(), transaction.GetTarget(0)->GetQuantity());
    default:
        return BalType::BlankQuantity();
    }
}

bool PrintsQuantities(const FormColumnField* column)
{
    return column->GetDataType() == CF_DATA_TYPE::Quantity && column->GetIsPrinted();
}

/// Lets `change` choose the justification of each quantity column that the user has placed; the rate keeps its own.
template <typename Change>
void JustifyPlacedQuantities(FormFieldManager& fields, Change change)
{
    for (FormColumnField* column : fields.GetColumns()) {
        if (!PrintsQuantities(column) || column->GetID() == RATE || !column->GetLockedState())
            continue;
        // The entry is a copy, so a change takes effect only through SetDataRes.
        CPrintResInfo entry = column->GetDataRes(0);
        entry.SetHJust(change(entry.GetHJust()));
        column->SetDataRes(entry, 0);
    }
}

} // namespace

void CFormStyle::SetPrecisionMap(const TargType& line, const TransTag& transaction)
{
    for (auto& [column, decimals] : m_PrecisionMap)
        decimals = std::max(decimals, DecimalPlaces(QuantityInColumn(column, line, transaction)));
}

void CFormStyle::SetPrecision()
{
    for (const auto& [id, decimals] : m_PrecisionMap) {
        FormColumnField* column = m_FieldMgr.GetColumnFieldByID(id);
        if (!column || !column->GetIsPrinted())
            continue;
        CPrintResInfo entry = column->GetDataRes(0);
        // Replaces the bits for the decimals and keeps the rest of the format.
        entry.SetFormat((entry.GetFormat() & ~FieldFormat::kDecimalsMask) | static_cast<CF_FORMAT>(decimals));
        column->SetDataRes(entry, 0);
    }
}

void CFormStyle::SetPrintTrailingZeroQTYColumnsOff()
{
    // This does not undo the switching on: a left-justified column becomes Decimal there and Right
    // here.
    JustifyPlacedQuantities(m_FieldMgr, [](HJUST now) { return now == HJUST::Decimal ? HJUST::Right : now; });
}

void CFormStyle::SetPrintTrailingZeroQTYColumnsOn()
{
    JustifyPlacedQuantities(m_FieldMgr, [](HJUST) { return HJUST::Decimal; });
}

bool CFormStyle::AnyQtyFieldToPrint() const
{
    // Unlike the justification, this counts the rate and columns that are not locked.
    return std::ranges::any_of(m_FieldMgr.GetColumns(), PrintsQuantities);
}
