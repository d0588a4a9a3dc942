#pragma once

#include "host/company/target.h"

/// Whether transactions of the view are with vendors.
constexpr bool IsPurchase(TViewType view)
{
    return view == TViewType::PurchaseOrder || view == TViewType::Bill || view == TViewType::BillPayment;
}

/// Whether their target 0 is negative and their lines are positive.
constexpr bool IsCredit(TViewType view)
{
    return view == TViewType::CreditMemo || view == TViewType::Payment || view == TViewType::PurchaseOrder ||
           view == TViewType::Bill;
}

/// Whether they are an amount of money, without lines.
constexpr bool IsPayment(TViewType view)
{
    return view == TViewType::Payment || view == TViewType::Refund || view == TViewType::BillPayment;
}

/// Whether they promise what other transactions then deliver.
constexpr bool IsOrder(TViewType view)
{
    return view == TViewType::Estimate || view == TViewType::SalesOrder || view == TViewType::PurchaseOrder;
}

/// Whether they change a name's balance.
constexpr bool IsPosting(TViewType view)
{
    return !IsOrder(view) && view != TViewType::CashSale && view != TViewType::BuildAssembly && view != TViewType::None;
}

/// A value as a person writes it, with the sign that it has on a line of this view; and back again.
inline BalType WithLineSign(const BalType& value, TViewType view)
{
    return IsCredit(view) ? value : -value;
}

/// Terms give an invoice its due date; one that has neither is due on the day it is dated, like one due at once.
inline void MakeDueOnItsDate(TargetData& header)
{
    if (header.view == TViewType::Invoice && header.dueDate.IsZero())
        header.dueDate = header.date;
}

/// Whether the line orders goods or work, unlike a subtotal, a tax, a discount or a remark.
bool OrdersSomething(const TargType& line);

/// The line's quantity, or one of its item when it gives none.
BalType OrderedQuantity(const TargType& line);
