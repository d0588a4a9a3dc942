#include "core/style_create_proc.h"
#include "exchange/files/standard_sets.h"
#include "forms/orders/build_style.h"
#include "forms/orders/purchase_order_style.h"
#include "forms/orders/sales_order_style.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/payments/payment_receipt_style.h"
#include "forms/sales/cash_sale_style.h"
#include "forms/sales/credit_memo_style.h"
#include "forms/sales/invoice_style.h"
#include "forms/statements/statement_style.h"

#include <utility>

namespace {

// The loader maps a shared object once however often it is opened, so the module is one constant.
constexpr Module kModule{"VTSTYL32"};

} // namespace

HINSTANCE GetStyleInstance()
{
    return &kModule;
}

void VTStyleInitMod() {}

void StyleInitMod()
{
    // A kind that is there already stays as it is: the host's own kinds survive a second start, and of two
    // procedures for one kind the first is in force anyway.
    constexpr std::pair<StyleCreateProc, CustomFormType> kOwnKinds[] = {
        {CreateStyleProc<InvoiceStyle>, CustomFormType::Invoice},
        {CreateStyleProc<CashSaleStyle>, CustomFormType::CashSale},
        {CreditMemoStyleCreateProc, CustomFormType::CreditMemo},
        {CreateStyleProc<PurchaseOrderStyle>, CustomFormType::PurchaseOrder},
        {CreateStyleProc<CStatementStyle>, CustomFormType::Statement},
        {SalesOrderStyleCreateProc, CustomFormType::SalesOrder},
        {CreateStyleProc<BuildStyle>, CustomFormType::BuildAssembly},
        {CreateStyleProc<CPaymentReceiptStyle>, CustomFormType::PaymentReceipt},
        {CreateStyleProc<CBillPaymentStyle>, CustomFormType::BillPayment},
    };
    for (const auto& [procedure, kind] : kOwnKinds)
        if (!IsStyleKindRegistered(kind))
            StyleProcRegister(procedure, kind);
    ReceiveListProcRegister(CreateStandardPORxvListTemplate);
}
