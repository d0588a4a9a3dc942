/*
 * Derives the quantities and rates shown for a transaction line: ordered, open, backordered,
 * billed, and converted to the line's unit. OrdersSomething decides first whether a line has a
 * quantity to follow at all, and figures such as the billed quantity are blank rather than zero
 * when it has not. OrderedQuantity then gives the number that deliveries are measured against.
 */
#include "host/company/target.h"

#include "company/view_traits.h"
#include "host/company/item_targets.h"

namespace {

constexpr int kShownDecimals = 5;
constexpr int kCentDecimals = 2;

BalType BaseUnitsOf(const TargType& line, bool picking)
{
    // An invalid unit stands for "no picking unit", either because picking was not asked for or
    // because the unit has none. The line's own unit is used then.
    const CUnit picked = picking ? line.GetUnit().GetAreaUnit(CUnit::Area::Picking) : CUnit();
    return (picked.IsValid() ? picked : line.GetUnit()).GetBaseUnits();
}

/// Never less than nothing, when more was delivered than ordered.
BalType Remainder(const BalType& ordered, const BalType& delivered)
{
    // Absolute values are compared so that lines with negative quantities work too: ordered -5 and
    // delivered -2 leaves -3, while delivered -6 leaves 0.
    return delivered.Abs() >= ordered.Abs() ? BalType::Quantity(0) : ordered - delivered;
}

BalType RemainingQuantity(const TargType& line)
{
    return OrdersSomething(line) ? Remainder(OrderedQuantity(line), line.Data().fulfilledQuantity)
                                 : BalType::BlankQuantity();
}

BalType BackorderedQuantity(const TargType& line)
{
    // Nothing more is expected on a line closed by hand, so it shows zero. A closed line that
    // orders nothing still comes out blank through RemainingQuantity.
    return line.GetManuallyClosed() && OrdersSomething(line) ? BalType::Quantity(0) : RemainingQuantity(line);
}

/// Zero rather than blank on a line that orders something.
BalType Progress(const TargType& line, const BalType& quantity)
{
    return OrdersSomething(line) ? BalType::Quantity(0) + quantity : BalType::BlankQuantity();
}

} // namespace

bool OrdersSomething(const TargType& line)
{
    const ItemTypeType type = line.GetItem().GetType();
    // Without an item, only an entered quantity makes the line an order.
    if (type == ItemTypeType::None)
        return !line.GetQuantity().IsUnset();
    // This relies on the order of the enum's values: item types from Subtotal on order nothing. A
    // percentage price rules the line out as well.
    return type < ItemTypeType::Subtotal && !line.GetUnitPrice().IsPercent();
}

BalType OrderedQuantity(const TargType& line)
{
    // A line without a quantity counts as one, with the sign that lines of this view carry.
    return line.GetQuantity().IsUnset() ? WithLineSign(BalType::Quantity(1), line.GetView()) : line.GetQuantity();
}

BalType TargType::GetNomTotal() const
{
    // Without a markup the stored amount is the total already. With one it is worked out anew from
    // the price: 3 at 1.333 is 3.999, which becomes 4.00 with two decimals.
    if (m_Data.markup.IsZero())
        return m_Data.amount;
    return BalRound(BalMultiply(m_Data.unitPrice, OrderedQuantity(*this)),
                    GetCurrency().GetForeignCurrencyFormat().decimals);
}

const Util::TString& TargType::GetCustFieldDataAt(int dictIndex) const
{
    return CustomFieldValue(m_Data.customFields, dictIndex);
}

BalType TargType::GetOpenQty() const
{
    // A quantity is open only once part of it was fulfilled. Ordered 10 and fulfilled 4 gives 6,
    // but fulfilled 0 gives 0.
    return m_Data.fulfilledQuantity.IsZero() || !OrdersSomething(*this) ? BalType::Quantity(0)
                                                                        : RemainingQuantity(*this);
}

BalType ConvertTargetQty(const BalType& quantity, const TargType& line, bool picking)
{
    if (quantity.IsUnset() || !line.GetUnit().IsValid())
        return quantity;
    // The quantity comes in base units: 24 pieces on a line whose unit holds 12 show as 2.
    return BalDivide(quantity, BaseUnitsOf(line, picking), kShownDecimals);
}

BalType ConvertTargetRate(const BalType& rate, const TargType& line, bool picking)
{
    if (rate.IsUnset() || rate.IsPercent() || !line.GetUnit().IsValid())
        return rate;
    // A rate goes the opposite way to a quantity, so it is multiplied: 0.125 a piece is 1.5 for a
    // unit of 12. Price times quantity thus stays the same, apart from rounding.
    return BalRound(BalMultiply(rate, BaseUnitsOf(line, picking)), kShownDecimals).Trimmed(kCentDecimals);
}

BalType ConvertEmptyQuantity(const BalType& quantity)
{
    return quantity.IsUnset() ? BalType::Quantity(1) : quantity;
}

BalType CalculateInvoicedQtyHelper(const TargType& line)
{
    return Progress(line, line.Data().fulfilledQuantity);
}

BalType CInvoiceItemTarget::GetBackorderedQty() const
{
    if (!m_Line.GetItemFromSalesOrder() || m_Line.GetSalesOrderQuantity().IsUnset() || !OrdersSomething(m_Line))
        return BalType::BlankQuantity();
    // What this invoice and the earlier ones cover is taken off the order together: ordered 10,
    // invoiced 4 before and 3 now leaves 3.
    return Remainder(m_Line.GetSalesOrderQuantity(), OrderedQuantity(m_Line) + m_Line.GetPrevInvoicedQuantity());
}

BalType CSalesOrderItemTarget::GetBackorderedQty() const
{
    return BackorderedQuantity(m_Line);
}

bool CPOItemTarget::IsReceivable() const
{
    return OrdersSomething(m_Line);
}

BalType CPOItemTarget::OpenQuantity() const
{
    // Unlike Remainder, this can pass zero: ordered 5 and received 7 gives -2.
    return IsReceivable() ? OrderedQuantity(m_Line) - m_Line.Data().fulfilledQuantity : BalType::BlankQuantity();
}

BalType CPOItemTarget::GetBackorderedQty() const
{
    return BackorderedQuantity(m_Line);
}

BalType CPOItemTarget::GetBilledQty() const
{
    return Progress(m_Line, m_Line.Data().billedQuantity);
}
