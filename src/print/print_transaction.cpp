// The entries that print one transaction: from its window, and as exactly one job.
#include "core/form_style.h"
#include "core/gfx_functions.h"
#include "core/receipt_tracking.h"
#include "host/base/log.h"
#include "host/base/scope.h"
#include "host/company/transaction.h"
#include "host/net/invoice_upload.h"
#include "host/windows/window_transaction.h"
#include "print/form_approval.h"
#include "print/job_setup.h"
#include "print/pdf_output.h"
#include "print/print_scopes.h"
#include "print/transaction_template.h"

namespace {

// A bare edit record has no transaction behind it, and nothing is logged for it.
void LogPrinted(const TEditTag& edit)
{
    if (edit.transaction)
        edit.transaction->LogTransactionPrinted();
}

// Called after a real print, not after a preview. The log entry is written before the listeners
// hear of the change.
void AnnouncePrinted(const TEditTag& edit)
{
    LogPrinted(edit);
    const CNotifyDataTransChanged notice{TransChange::Printed, &edit, &edit.trans, edit.trans.GetRecNum(),
                                         edit.trans.GetTarget(0)->GetView()};
    CNotify<CNotifyDataTransChanged>::NotifyAll(&notice);
    if (CanBeSent(edit.GetView()))
        HandleSendFormsPrintMarketing(kSendFormsNotice, edit.GetView(), false);
}

/// A transaction's own print logs its failures and has the disclosure page; that of a bare edit record does neither.
enum class JobOf { Transaction, EditRecord };

// The result tells of refused paper only; a job that could not start or did not print still
// answers kOk.
Result PrintOneJob(CFormStyle& style, TEditTag* edit, const JobDescription& description, JobOf subject)
{
    const bool ofTransaction = subject == JobOf::Transaction;
    const auto logFailure = [ofTransaction](std::string_view text) {
        if (ofTransaction)
            Log(LogLevel::Failure, text);
    };

    DOC_INFO document = MakeDocumentInfo(style, description);
    // Declared outside the block below, so that the printer settings and hidden columns are put
    // back before the job is ended. On an early return they go first as well, and then this
    // object's destructor ends a job that is still open.
    PrintJobScope job(style, document);
    bool printed = false;
    {
        const PrinterSettingsScope printer(style);
        if (!printer.IsApplied()) {
            logFailure("GFX: PDF_E_PAPERSIZENOTSUPPORTED");
            return kPaperSizeNotSupported;
        }
        const AppendedFieldsHidden appended(style);
        PrepareForTransaction(style, edit);
        // False means there is no job number at all, so there is nothing to end.
        if (!job.Start(false, DoRegisterFlagTag::Caller, nullptr)) {
            logFailure("GFX: Print Job initialization failure");
            return kOk;
        }
        // A job that was refused as it started is still given the form, which it does not take, and ended.
        if (!edit)
            return kOk;
        if (ofTransaction)
            style.HideMTLFieldsOnPrint();

        if (job.Register(edit)) {
            printed = job.Print(edit);
            // Goes into the same job, after the form and before End, whether or not the form
            // itself printed.
            if (ofTransaction)
                CFormStyle::AddMtlDiscPageToReceipt(&style, job.Number(), nullptr, edit, job.Error(), document);
            if (printed)
                LogPrinted(*edit);
            AdoptShadingChoice(style, document);
        } else {
            logFailure(kFormDoesNotFitLog);
            printed = job.Error() == PR_REG_ERR_TYPE::DoesNotFit;
        }
    }
    // Also reached when the form was not registered, since the job is open all the same.
    job.End(printed);
    if (job.IsRegistered())
        GfxAfterPrintJob();
    return kOk;
}

} // namespace

/// One window print: as many runs as the preview asks for.
class CFormStyle::WindowPrint
{
public:
    // Style and edit record are held by reference and must outlive the print; the thumbnail
    // parameters are copied.
    WindowPrint(CFormStyle& style, FormWinTag* window, TEditTag& edit, bool preview, DoRegisterFlagTag mode,
                const ThumbNailParams& thumbnail)
        : m_Style(style), m_Window(window), m_Edit(edit), m_Preview(preview), m_Mode(mode), m_Thumbnail(thumbnail)
    {}

    /// True when the last run printed.
    bool Print()
    {
        if (RunJobs() != JOB_END_TYPE::Printed)
            return false;
        // RunJobs clears m_Preview when the user prints from the preview, so such a print is
        // announced too, while a run that is still a preview is not.
        if (!m_Preview)
            AnnouncePrinted(m_Edit);
        // The receipt goes to the payment service whenever its page was added, preview or not.
        if (m_Edit.transaction && m_DisclosureAdded)
            m_Style.RunStyleSpecificUploadTask(m_Document, &m_Edit, m_LastJob, nullptr);
        return true;
    }

private:
    bool IntoDevice() const { return m_Mode == DoRegisterFlagTag::IntoDevice; }

    JOB_END_TYPE RunJobs()
    {
        const PrinterSettingsScope printer(m_Style);
        // When drawing into a caller's device no warning about paper is shown.
        if (!IntoDevice())
            printer.WarnIfRefused();
        m_Style.m_DocType = m_Style.m_GetDocType();
        m_Style.m_TitleID = m_Style.m_GetTitleID();
        m_Document = MakeDocumentInfo(m_Style, {.docType = m_Style.m_DocType,
                                                .jobEndDialog = m_Style.GetJobEndDialogType(true),
                                                .titleId = m_Style.m_TitleID});
        // The setting moves from the template to the document, which keeps it for all runs here.
        // The template's own is cleared, so the next print starts without it.
        m_Document.lightningBolt = m_Style.m_LightningBoltOnPrint;
        m_Style.SetLightningBoltOnPrint(false);
        const AppendedFieldsHidden appended(m_Style);
        WarnOfUnitsOnPreprintedForms(m_Style);

        JOB_END_TYPE end = RunOnce();
        // Printing from the preview runs the job again as a real print: PrintFromPreview clears
        // m_Preview, and a second run that ends as Printed leaves the loop. Closing a preview that
        // was asked for ends the loop at once; PreviewClosed without one leads to another run.
        while (end == JOB_END_TYPE::PrintFromPreview || (end == JOB_END_TYPE::PreviewClosed && !m_Preview)) {
            m_Document.printFromPreview = end == JOB_END_TYPE::PrintFromPreview;
            m_Preview = false;
            end = RunOnce();
        }
        // After the last run, so that a choice made in the preview or in the print is taken over
        // once.
        AdoptShadingChoice(m_Style, m_Document);
        return end;
    }

    JOB_END_TYPE RunOnce()
    {
        // Needed for each run, because the job scope of the run before has told the template to
        // undo its changes.
        PrepareForTransaction(m_Style, &m_Edit);
        PrintJobScope job(m_Style, m_Document);
        if (!Start(job))
            return JOB_END_TYPE::Failed;
        m_LastJob = job.Number();
        // The pages print while the argument is worked out, so before the job ends. A job that is
        // not running or has no form skips them and is ended as not printed.
        const JOB_END_TYPE end = job.End(job.IsRunning() && job.IsRegistered() && PrintPages(job));
        GfxAfterPrintJob();
        // Without a registered form the run counts as failed whatever the engine answered, which
        // also stops the loop in RunJobs.
        return job.IsRegistered() ? end : JOB_END_TYPE::Failed;
    }

    bool Start(PrintJobScope& job)
    {
        // Holds just while the job starts and is put back on return. ProcessForm reads the same
        // member and does not overwrite when it is set.
        const ScopedValue previewing(m_Style.m_TemplatePrinting, m_Preview);
        m_Style.HideMTLFieldsOnPrint();
        // It keeps this run's value after the job; the customization preview clears it when it has drawn.
        m_Style.m_PrintIntoWindow = IntoDevice();
        if (IntoDevice())
            return job.Start(m_Preview, m_Mode, &m_Edit, &m_Thumbnail);
        // Lives only through the start of the job, and is not made when drawing into a device.
        const FormGenericPrintHandler approval(&m_Style, m_Window);
        return job.Start(m_Preview, m_Mode, &m_Edit);
    }

    bool PrintPages(PrintJobScope& job)
    {
        m_Style.TrackTemplatePrinted();
        const bool printed = job.Print(&m_Edit);
        // Kept for Print, which uses it after the last run to decide on the upload.
        m_DisclosureAdded = AddMtlDiscPageToReceipt(&m_Style, job.Number(), nullptr, &m_Edit, job.Error(), m_Document);
        if (m_DisclosureAdded && !printed)
            Log(LogLevel::Failure, "CFormStyle::PrintForm failed while printing MTL receipt");
        return printed;
    }

    CFormStyle& m_Style;
    FormWinTag* m_Window;
    TEditTag& m_Edit;
    bool m_Preview;
    DoRegisterFlagTag m_Mode;
    ThumbNailParams m_Thumbnail;
    // Shared by the runs and read again for the upload after the last one.
    DOC_INFO m_Document;
    PrintJobNumber m_LastJob = kNoJob;
    bool m_DisclosureAdded = false;
};

bool CFormStyle::PrintForm(FormWinTag* window, bool preview)
{
    return PrintForm(window, window ? StyleGetTEdit(window) : nullptr, preview);
}

bool CFormStyle::PrintForm(FormWinTag* window, TEditTag* edit, bool preview)
{
    return PrintForm(window, edit, preview, DoRegisterFlagTag::Engine, nullptr, RECT{});
}

bool CFormStyle::PrintForm(FormWinTag* window, TEditTag* edit, bool preview, DoRegisterFlagTag mode, HDC dc,
                           const RECT& area)
{
    // The window's edit record goes before the one that was passed in.
    if (window)
        edit = StyleGetTEdit(window);
    // Without a transaction the template prints with an empty record, which has to live until
    // Print has returned.
    const std::unique_ptr<TEditTag> blank = edit ? nullptr : AllocTEdit();
    m_PrintOutput = PrintOutputType::Paper;

    const Util::TString name = m_GetStyleName();
    // A template that is already loaded is not read again, so it prints as it is in memory. It
    // needs a name even then.
    if (name.empty() || (!m_Loaded && !m_Read(name, true, true)))
        return false;
    return WindowPrint(*this, window, edit ? *edit : *blank, preview, mode, {dc, area}).Print();
}

void CFormStyle::TrackTemplatePrinted() const
{
    TrackPaymentReceiptStyleData(m_HasBeenToLayoutEditor ? "Customized_Template" : "NonCustomized_Template",
                                 kReceiptTemplateEvent);
}

Result CFormStyle::Print1Transaction(CFormStyle* style, TEditTag* edit, DOC_TYPE docType,
                                     GFX_JOBEND_DIALOG_TYPE jobEndDialog, PrintOutputType output)
{
    if (!style)
        return kOk;
    // Set before the job is prepared, since the template may have been used for another kind of
    // output.
    style->SetIsPDF(output);
    return PrintOneJob(*style, edit, {docType, jobEndDialog, style->GetSubDocType(), style->m_TitleID},
                       JobOf::EditRecord);
}

Result CFormStyle::Print1Transaction(CTransaction* transaction, DOC_TYPE docType, GFX_JOBEND_DIALOG_TYPE jobEndDialog,
                                     PrintOutputType output)
{
    // Owns the template until PrintOneJob has returned. A null transaction gives a null template
    // and so ends in the test below.
    const StylePtr style = transaction ? ReadFormStyle(*transaction) : StylePtr();
    // A template for another document type is treated like a missing one: the failure is logged,
    // nothing prints, and the answer is still kOk.
    if (!style || style->m_GetDocType() != docType) {
        Log(LogLevel::Failure, "GFX: formStyle is null");
        return kOk;
    }
    style->SetIsPDF(output);
    return PrintOneJob(*style, transaction->GetTEditHandle(),
                       {docType, jobEndDialog, style->GetSubDocType(), style->m_TitleID}, JobOf::Transaction);
}
