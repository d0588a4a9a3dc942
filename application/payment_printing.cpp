#include "application/payment_printing.h"

#include "core/style_registry.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/payments/payment_receipt_style.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/base/scope.h"
#include "host/company/ledger.h"
#include "host/company/transaction.h"
#include "host/net/merchant_service.h"
#include "payment_job.h"

namespace {

StylePtr MakeStyleFor(TViewType view, CCustomStyle& element)
{
    return MakeStyle(ConvertTViewTypeToCFType(view), element.IsValid() ? &element : nullptr);
}

PaymentPrintResult PrintThrough(CFormStyle* style, CTransaction& payment)
{
    if (auto* receipt = dynamic_cast<CPaymentReceiptStyle*>(style))
        return receipt->PrintPaymentReceiptAsPerTemplate(payment.GetTEditHandle(), &payment.GetTrans());
    if (auto* stub = dynamic_cast<CBillPaymentStyle*>(style))
        return stub->PrintBillPaymentAsPerTemplate(payment.GetTEditHandle(), &payment.GetTrans());
    return PaymentPrintResult::NothingPrinted;
}

/// Prints the merchant service's copy of a receipt: it is not counted, and its failure is not the user's concern.
CTransactionMessage::Printer CopyPrinter(const CCustomStyle& chosen)
{
    return [number = chosen.GetRecNum()](RecNum recNum, DOC_TYPE) {
        if (const auto payment = CTransaction::Create(recNum)) {
            payment->UseCustomStyle(CCustomStyle(number));
            CCustomStyle element = payment->GetCustomStyle();
            PrintThrough(MakeStyleFor(payment->GetView(), element).get(), *payment);
        }
    };
}

void ReportNothingPrinted()
{
    constexpr int kPaymentNotPrinted = 16300;
    VTErrorMsgO(kPaymentNotPrinted);
}

bool LockOrWarn(std::span<const RecNum> payments, TargLockList& locks)
{
    const std::optional<Util::TString> refusal = LockPayments(payments, locks);
    if (refusal)
        VTWarnMsgO(*refusal);
    return !refusal;
}

} // namespace

std::optional<Util::TString> LockPayments(std::span<const RecNum> payments, TargLockList& locks)
{
    constexpr int kPaymentTexts = 16300;
    constexpr int kInUse = 3;
    constexpr int kUnavailable = 4;
    for (const RecNum payment : payments) {
        if (LockReturnInfoType answer; !locks.Lock(payment, &answer))
            return Util::Substitute(HostString(kPaymentTexts, answer.state == LockState::InUse ? kInUse : kUnavailable),
                                    {WhoHasTheLock(answer)});
    }
    return std::nullopt;
}

JOB_END_TYPE RunPaymentsJob(CFormStyle& style, const FOTxlTag& payments, bool preview)
{
    if (auto* receipt = dynamic_cast<CPaymentReceiptStyle*>(&style))
        return receipt->PrintAllPaymentReceiptsAsPerTemplate(&payments, preview);
    if (auto* stub = dynamic_cast<CBillPaymentStyle*>(&style))
        return stub->PrintAllBillPaymentAsPerTemplate(&payments, preview);
    return JOB_END_TYPE::Failed;
}

bool PrintPaymentForm(RecNum recNum, CCustomStyle element)
{
    TargLockList locks;
    if (!LockOrWarn({&recNum, 1}, locks))
        return false;

    PaymentPrintResult result = PaymentPrintResult::NothingPrinted;
    if (const auto payment = CTransaction::Create(recNum)) {
        if (!element.IsValid())
            element = payment->GetCustomStyle();
        // The uploaded copy must look like the one that the customer gets.
        const auto usual = CTransactionMessage::SetPrinter(CopyPrinter(element));
        const ScopeExit restore([&usual] { CTransactionMessage::SetPrinter(usual); });
        result = PrintThrough(MakeStyleFor(payment->GetView(), element).get(), *payment);
        if (result == PaymentPrintResult::Printed)
            payment->LogTransactionPrinted();
    }
    if (result != PaymentPrintResult::Printed && result != PaymentPrintResult::JobNotStarted)
        ReportNothingPrinted();
    return result == PaymentPrintResult::Printed;
}

bool PrintPaymentForms(const FOTxlTag& payments, CCustomStyle element, bool preview)
{
    std::vector<RecNum> checked;
    for (const FOTxlTag::Row& row : payments.rows)
        if (row.checked)
            checked.push_back(row.transaction);
    if (checked.empty()) {
        VTWarnMsgO(kNoFormsSelectedMessage);
        return false;
    }
    if (checked.size() == 1 && !preview)
        return PrintPaymentForm(checked.front(), element);

    // A job that stopped at a payment in use would still end as printed, and all of the list would be marked so.
    TargLockList locks;
    if (!LockOrWarn(checked, locks))
        return false;

    const TViewType view = FOTxlGetView(&payments, 0);
    if (!element.IsValid())
        element = ELStyleGetDefaultForView(view);
    const StylePtr style = MakeStyleFor(view, element);
    switch (style ? RunPaymentsJob(*style, payments, preview) : JOB_END_TYPE::Failed) {
    case JOB_END_TYPE::PrintFromPreview:
        return PrintPaymentForms(payments, element, false);
    case JOB_END_TYPE::Printed:
    case JOB_END_TYPE::Held:
        LogTransactionsPrinted(checked);
        return true;
    case JOB_END_TYPE::Failed:
    case JOB_END_TYPE::Interrupted:
        ReportNothingPrinted();
        return false;
    case JOB_END_TYPE::PreviewClosed:
    case JOB_END_TYPE::Cancelled:
        // The user chose it.
        return false;
    }
    return false;
}

void RegisterReceiptPrinter()
{
    CTransactionMessage::SetPrinter(CopyPrinter({}));
}
