// The print jobs of receipts and stubs: one payment, a list of them, and the preview.
#include "core/gfx_functions.h"
#include "forms/payments/payment_style.h"
#include "host/base/scope.h"
#include "host/company/transaction.h"
#include "host/printing/forms_list.h"
#include "host/windows/window_transaction.h"
#include "print/job_setup.h"
#include "print/print_scopes.h"

namespace {

/// Where a preview was opened, as usage tracking knows it.
constexpr std::string_view kFromPrinting = "PrintPreview";
constexpr std::string_view kFromCustomization = "AdditionalCustomization";

JOB_END_TYPE EndJob(PrintJobScope& job, bool printed)
{
    const JOB_END_TYPE end = job.End(printed);
    GfxAfterPrintJob();
    return end;
}

} // namespace

bool PaymentStyle::Reread()
{
    const Util::TString name = m_GetStyleName();
    return !name.empty() && m_Read(name, true, true);
}

bool PaymentStyle::StartJob(PrintJobScope& job, PaymentPrintInfo& info, const DOC_INFO& document,
                            DoRegisterFlagTag mode, const ThumbNailParams* thumbnail)
{
    HideMTLFieldsOnPrint();
    const ScopedValue printing(m_TemplatePrinting, true);
    job.Start(info.preview, mode, info.edit, thumbnail);
    info.job = job.Number();
    AdoptShadingChoice(*this, document);
    return job.IsRunning();
}

bool PaymentStyle::PrintPages(PaymentPrintInfo& info, PrintJobScope& job, const DOC_INFO& document,
                              std::string_view failureLog)
{
    info.attempted = true;
    // After a refused registration the job would print with the form that it had before.
    const bool printed = job.IsRegistered() && PrintPaymentForm(info);
    info.printedCount += printed;
    if (!printed && !failureLog.empty())
        Log(LogLevel::Failure, failureLog);
    PrintFurtherPages(info, job, document, printed);
    return printed;
}

/// Runs the job as often as its preview asks for, and answers how the last run ended.
JOB_END_TYPE PaymentStyle::RunJobs(PaymentPrintInfo& info, DOC_INFO& document, std::string_view accessPoint,
                                   const std::function<JOB_END_TYPE()>& runOnce) const
{
    for (;; info.preview = false) {
        const JOB_END_TYPE end = runOnce();
        if (end != JOB_END_TYPE::PrintFromPreview && end != JOB_END_TYPE::PreviewClosed)
            return end;
        document.printFromPreview = end == JOB_END_TYPE::PrintFromPreview;
        TrackPrintPreviewData(document.printFromPreview ? "TriggerPrint" : "ClosePreview", accessPoint);
        if (end == JOB_END_TYPE::PreviewClosed && info.preview)
            return end;
    }
}

PaymentPrintResult PaymentStyle::PrintPayment(PaymentPrintInfo& info, bool& printed)
{
    printed = false;
    if (info.edit)
        info.lock = TargLockList::AcquireLock(info.edit->trans.GetRecNum());
    if (!info.lock)
        return PaymentPrintResult::NotLocked;
    if (!Reread())
        return PaymentPrintResult::NothingPrinted;

    const PrinterSettingsScope printer(*this);
    printer.WarnIfRefused();
    DOC_INFO document = SetupDocInfo();
    WarnOfUnitsOnPreprintedForms(*this);

    bool refused = false;
    const JOB_END_TYPE end = RunJobs(info, document, kFromPrinting, [&] {
        PrintJobScope job(*this, document);
        if (!StartJob(job, info, document, DoRegisterFlagTag::Engine)) {
            refused = true;
            return JOB_END_TYPE::Failed;
        }
        printed = PrintPages(info, job, document, m_Payment->printFailedLog);
        return EndJob(job, printed);
    });
    // A job that the spooler holds keeps what was printed into it, but only one that printed is a success. A run
    // that the engine refuses to start leaves what the run before it printed.
    const bool stands = refused || end == JOB_END_TYPE::Printed || end > JOB_END_TYPE::Interrupted;
    printed = printed && stands;
    if (info.job == kJobCancelled)
        return PaymentPrintResult::JobNotStarted;
    if (!printed)
        return PaymentPrintResult::NothingPrinted;
    if (end == JOB_END_TYPE::Printed)
        TrackPrintPreviewData("PrintSuccessful", kFromPrinting);
    return PaymentPrintResult::Printed;
}

JOB_END_TYPE PaymentStyle::PrintPayments(const FOTxlTag* list, bool preview)
{
    PaymentPrintInfo info;
    info.preview = preview;
    info.lock = TargLockList::AcquireLock();
    if (!list || !info.lock) {
        LogListFailure(list ? "Failed to acquire lock" : "Failed to fetch txnList");
        return JOB_END_TYPE::Failed;
    }
    return Reread() ? RunListJob(*list, info) : JOB_END_TYPE::Failed;
}

JOB_END_TYPE PaymentStyle::RunListJob(const FOTxlTag& list, PaymentPrintInfo& info)
{
    const PrinterSettingsScope printer(*this);
    printer.WarnIfRefused();
    DOC_INFO document = SetupDocInfo();
    WarnOfUnitsOnPreprintedForms(*this);

    PrintJobScope job(*this, document);
    const bool running = StartJob(job, info, document, DoRegisterFlagTag::Caller);
    if (info.job == kNoJob)
        return JOB_END_TYPE::Failed;
    const JOB_END_TYPE end = EndJob(job, running && PrintCheckedRows(list, info, job, document));
    return info.job == kJobCancelled ? JOB_END_TYPE::Cancelled : end;
}

/// Answers whether the job's pages are to be kept.
bool PaymentStyle::PrintCheckedRows(const FOTxlTag& list, PaymentPrintInfo& info, PrintJobScope& job,
                                    const DOC_INFO& document)
{
    const bool allOrNothing = m_PrintOutput == PrintOutputType::PDF;
    const ScopedValue printing(m_TemplatePrinting, true);
    bool printed = true;
    for (std::size_t row = 0; row < FOTxlGetItemCount(&list); ++row) {
        if (!FOTxlGetCheck(&list, row))
            continue;
        // It is read under its lock, so that what prints is what is stored.
        const RecNum recNum = FOTxlGetRecNum(&list, row);
        LockReturnInfoType answer;
        const auto payment = info.lock->Lock(recNum, &answer) ? CTransaction::Create(recNum) : nullptr;
        if (!payment) {
            const bool unreadable = answer.state == LockState::Granted || answer.state == LockState::Deleted;
            LogListFailure(unreadable ? "Failed to create transaction obj" : "Failed to acquire lock");
            // The job is told how the last payment printed, and that it printed when none was tried.
            return printed && !allOrNothing;
        }
        const ScopedValue edit(info.edit, payment->GetTEditHandle());
        const ScopedValue trans(info.trans, &payment->GetTrans());
        // Titles depend on the payment, and a disclosure page leaves the job with its own form.
        job.Register(info.edit);
        printed = PrintPages(info, job, document);
        if (!printed)
            LogListFailure("Failed with printing error");
        if (!printed && allOrNothing)
            return false;
    }
    return printed;
}

void PaymentStyle::LogListFailure(std::string_view what) const
{
    LogLine(LogLevel::Failure, Util::TString(m_Payment->listLog).append(" - ").append(what));
}

bool PaymentStyle::PrintForm(FormWinTag* window, TEditTag* edit, bool, DoRegisterFlagTag mode, HDC dc, const RECT& area)
{
    // A window that shows no transaction leaves the edit record that was given.
    if (TEditTag* shown = window ? StyleGetTEdit(window) : nullptr;
        window && Util::Ops::Verify(shown != nullptr, "pTrans"))
        edit = shown;
    const std::unique_ptr<TEditTag> blank = edit ? nullptr : AllocTEdit();
    PaymentPrintInfo info;
    info.edit = edit ? edit : blank.get();

    SetIsPDF(PrintOutputType::Paper);
    m_PrintIntoWindow = mode == DoRegisterFlagTag::IntoDevice;
    const PrinterSettingsScope printer(*this);
    if (!m_PrintIntoWindow)
        printer.WarnIfRefused();
    DOC_INFO document = SetupDocInfo();
    document.copies = 0;
    m_PageInfo.RefreshMetrics(m_PrinterType);

    const ThumbNailParams thumbnail{dc, area};
    return DoPreview(info, document, m_PrintIntoWindow ? &thumbnail : nullptr);
}

bool PaymentStyle::DoPreview(PaymentPrintInfo& info, DOC_INFO& document, const ThumbNailParams* thumbnail)
{
    const DoRegisterFlagTag mode = thumbnail ? DoRegisterFlagTag::IntoDevice : DoRegisterFlagTag::Engine;
    bool printed = false;
    info.preview = true;
    RunJobs(info, document, kFromCustomization, [&] {
        PrintJobScope job(*this, document);
        if (!StartJob(job, info, document, mode, thumbnail))
            return JOB_END_TYPE::Failed;
        printed = job.IsRegistered() && PrintPaymentForm(info);
        return EndJob(job, printed);
    });
    return printed;
}
