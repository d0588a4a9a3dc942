#pragma once

#include "host/base/text.h"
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

/// What a person calls a transaction of this view, such as "Credit Memo".
const Util::TString& NameOfView(TViewType view);

/// A transaction by its kind and number, such as "Invoice 1007": the title of its window and the name that a file of
/// its form is proposed under. Only the kind when it has no number.
Util::TString NameOfTransaction(TViewType view, const Util::TString& number);
