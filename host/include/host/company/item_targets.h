#pragma once

#include "host/company/target.h"

// What can be worked out from one line of an order or an invoice. Each of these looks at the line while it lives.
// Quantities are in base units and have the line's sign; they are blank on a line that orders nothing, such as a
// subtotal or a tax.

/// The quantity, or 1 for a line that gives none.
BalType ConvertEmptyQuantity(const BalType& quantity);

/// How much of a sales order's line has been invoiced.
BalType CalculateInvoicedQtyHelper(const TargType& line);

/// An invoice's line, as it stands to the sales order that it fills.
class CInvoiceItemTarget
{
public:
    explicit CInvoiceItemTarget(const TargType& line) : m_Line(line) {}

    /// What is left of the sales order's line after this invoice; blank for a line that comes from no order.
    BalType GetBackorderedQty() const;

private:
    const TargType& m_Line;
};

/// A sales order's line, as it stands to the invoices that fill it.
class CSalesOrderItemTarget
{
public:
    explicit CSalesOrderItemTarget(const TargType& line) : m_Line(line) {}

    /// What is still to be invoiced; zero for a line that is closed.
    BalType GetBackorderedQty() const;
    /// The number of the purchase order that was raised for the line.
    const Util::TString& GetItemPONumber() const { return m_Line.GetLinkedTxDoc(); }

private:
    const TargType& m_Line;
};

/// A purchase order's line, as it stands to what has been received.
class CPOItemTarget
{
public:
    explicit CPOItemTarget(const TargType& line) : m_Line(line) {}

    /// The quantity ordered.
    BalType GetQuantity() const { return m_Line.GetQuantity(); }
    /// Whether the line orders something that can be received.
    bool IsReceivable() const;
    /// What was ordered less what has been received.
    BalType OpenQuantity() const;
    /// What is still to come; zero for a line that is closed.
    BalType GetBackorderedQty() const;
    BalType GetBilledQty() const;
    const Util::TString& GetBarcode() const { return m_Line.GetItem().GetBarcode(); }

private:
    const TargType& m_Line;
};
