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
    StyleTermMod();
    StyleProcRegister(CreateStyleProc<InvoiceStyle>, CustomFormType::Invoice);
    StyleProcRegister(CreateStyleProc<CashSaleStyle>, CustomFormType::CashSale);
    StyleProcRegister(CreateStyleProc<CreditMemoStyle>, CustomFormType::CreditMemo);
    StyleProcRegister(CreateStyleProc<PurchaseOrderStyle>, CustomFormType::PurchaseOrder);
    StyleProcRegister(CreateStyleProc<CStatementStyle>, CustomFormType::Statement);
    StyleProcRegister(CreateStyleProc<SalesOrderStyle>, CustomFormType::SalesOrder);
    StyleProcRegister(CreateStyleProc<BuildStyle>, CustomFormType::BuildAssembly);
    StyleProcRegister(CreateStyleProc<CPaymentReceiptStyle>, CustomFormType::PaymentReceipt);
    StyleProcRegister(CreateStyleProc<CBillPaymentStyle>, CustomFormType::BillPayment);
    ReceiveListProcRegister(CreateStandardPORxvListTemplate);
}
