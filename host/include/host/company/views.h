#pragma once

#include "host/company/form_types.h"

#include <cstdint>

/// The kinds of transaction, each named after the form that shows it.
enum class TViewType : std::int32_t {
    None = 0,
    Refund = 3,
    Invoice = 4,
    CashSale = 5,
    CreditMemo = 6,
    Payment = 7,
    Bill = 9,
    BillPayment = 10,
    PurchaseOrder = 17,
    Estimate = 24,
    /// Also the view of the statement form.
    StatementCharge = 25,
    SalesOrder = 27,
    BuildAssembly = 29
};

/// The view whose transactions templates of this kind show; None for no kind.
TViewType ConvertCFTypeToTViewType(CustomFormType kind);

/// The kind of template that shows transactions of this view; None when there is none.
CustomFormType ConvertTViewTypeToCFType(TViewType view);
