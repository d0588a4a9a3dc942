// The application's commands that print payments, which have no form of their own on screen.
#pragma once

#include "host/base/handles.h"
#include "host/company/custom_style.h"
#include "host/printing/forms_list.h"

/// Prints the receipt of a stored payment, or the stub of a bill payment; true when it printed. When `style` is no
/// element, the payment's own template is used. The receipt of a card or electronic payment is uploaded too.
bool PrintPaymentForm(RecNum payment, CCustomStyle style = {});

/// Prints the checked payments, all of one view, as one job, or first shows them in the preview; true when they
/// printed.
bool PrintPaymentForms(const FOTxlTag& payments, CCustomStyle style, bool preview);

/// Lets the user check payments of TViewType::Payment or TViewType::BillPayment, and preview or print them.
void ShowPrintPaymentsWindow(HWND parent, TViewType view);

/// Has a receipt that is to be uploaded print its copy through its payment's template.
void RegisterReceiptPrinter();

/// That window, its controls, and the columns of its table.
constexpr int kPrintPaymentsWindow = 16300;

namespace PrintPaymentsControl {
constexpr short kTemplate = 16301;
constexpr short kTable = 16302;
constexpr short kSelectAll = 16303;
constexpr short kSelectNone = 16304;
constexpr short kPreview = 16305;
} // namespace PrintPaymentsControl

namespace PrintPaymentsColumn {
constexpr int kCheck = 1;
constexpr int kDate = 2;
constexpr int kNumber = 3;
constexpr int kName = 4;
constexpr int kAmount = 5;
} // namespace PrintPaymentsColumn
