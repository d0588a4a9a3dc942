/*
 * Gives the host the procedures that create this module's form styles, and registers them when the
 * module starts. The procedures are thin wrappers that pass their arguments unchanged to
 * CreateStyleProc for one style class. StyleInitMod starts the registry first, then walks the
 * table of OwnStyleKinds and registers the procedures of kinds that have none yet. A new kind of
 * form therefore needs both a procedure here and a row in that table.
 */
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

// The address stands for the module in calls that take an instance, such as the loading of its
// texts; each call returns the same one.
HINSTANCE GetStyleInstance()
{
    return &kModule;
}

void VTStyleInitMod() {}

// The template argument alone decides which class is served; the wrapper gives it the plain
// function pointer that a table row holds.
CFormStyle* InvoiceStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<InvoiceStyle>(message, object, feature);
}

CFormStyle* CashSaleStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<CashSaleStyle>(message, object, feature);
}

CFormStyle* CreditMemoStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<CreditMemoStyle>(message, object, feature);
}

CFormStyle* PurchaseOrderStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<PurchaseOrderStyle>(message, object, feature);
}

CFormStyle* StatementStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<CStatementStyle>(message, object, feature);
}

CFormStyle* SalesOrderStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<SalesOrderStyle>(message, object, feature);
}

CFormStyle* BuildStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<BuildStyle>(message, object, feature);
}

CFormStyle* PaymentReceiptStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<CPaymentReceiptStyle>(message, object, feature);
}

CFormStyle* BillPaymentStyleCreateProc(StyleMsgType message, void* object, FeatureType feature)
{
    return CreateStyleProc<CBillPaymentStyle>(message, object, feature);
}

// Nothing here checks that a row's procedure and kind agree, so a wrong pair would give one kind
// of form the style of another.
std::span<const OwnStyleKind> OwnStyleKinds()
{
    // Static, because the returned span only points at the rows: an array on the stack would be
    // gone before the caller reads it.
    static constexpr OwnStyleKind kOwnKinds[] = {
        {InvoiceStyleCreateProc, CustomFormType::Invoice},
        {CashSaleStyleCreateProc, CustomFormType::CashSale},
        {CreditMemoStyleCreateProc, CustomFormType::CreditMemo},
        {PurchaseOrderStyleCreateProc, CustomFormType::PurchaseOrder},
        {StatementStyleCreateProc, CustomFormType::Statement},
        {SalesOrderStyleCreateProc, CustomFormType::SalesOrder},
        {BuildStyleCreateProc, CustomFormType::BuildAssembly},
        {PaymentReceiptStyleCreateProc, CustomFormType::PaymentReceipt},
        {BillPaymentStyleCreateProc, CustomFormType::BillPayment},
    };
    return kOwnKinds;
}

void StyleInitMod()
{
    // Without a started registry nothing is registered, the receive list's procedure included.
    if (!StartStyleRegistry())
        return;
    // A kind that is there already stays as it is: the host's own kinds survive a second start, and of two
    // procedures for one kind the first is in force anyway.
    for (const auto& [procedure, kind] : OwnStyleKinds())
        if (!IsStyleKindRegistered(kind))
            StyleProcRegister(procedure, kind);
    // The receive list is no row of the table and has its own registration, made without asking
    // whether one is there.
    ReceiveListProcRegister(CreateStandardPORxvListTemplate);
}
