// Printing a list of forms as one job, and what follows: marks, confirmation and upload.
#include "core/gfx_functions.h"
#include "host/base/scope.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/net/invoice_upload.h"
#include "host/net/online_payment.h"
#include "host/printing/forms_list.h"
#include "print/job_setup.h"
#include "print/print_batch.h"
#include "print/print_scopes.h"

#include <algorithm>
#include <numeric>

namespace {

using Row = CFormStyle::PrintBatchBase::Row;
using RowList = CFormStyle::PrintBatchBase::RowList;
using RowSet = CFormStyle::PrintBatchBase::RowSet;
using TransactionReader = std::function<std::unique_ptr<CTransaction>(Row)>;

/// Where the forms of one job come from, and what is done besides printing them.
struct BatchSource
{
    TransactionReader transaction;
    std::function<CFormStyle*(const CTransaction&)> style;
    /// Clears the marks of the forms that printed; empty where there are none to clear.
    std::function<void(const RowSet& notPrinted, const JOB_REPORT&)> mark{};
    bool goesOnline = false;
    /// Forms that were refused are left out of the later runs.
    bool skipsRefused = true;
};

/// A form that the job went on after: it printed, or it was refused only for not fitting the page.
struct PrintedForm
{
    Row row;
    RecNum transaction;
    TViewType view;
    bool needsUpload;
    bool registered;
};

RowList RowsOf(std::span<const RecNum> transactions)
{
    RowList rows(transactions.size());
    std::iota(rows.begin(), rows.end(), Row{0});
    return rows;
}

TransactionReader ReaderOf(std::span<const RecNum> transactions)
{
    return [transactions](Row row) { return CTransaction::Create(transactions[row]); };
}

bool NeedsUpload(const CTransaction& transaction)
{
    return transaction.GetView() == TViewType::Invoice && CTransMessageDataHelper::NeedToUpload(transaction);
}

bool SaveFirstInvoiceToUpload(const RowList& rows, const TransactionReader& read, bool& proceed)
{
    if (!IsBillerDirectPayEnabled())
        return false;
    for (const Row row : rows) {
        const auto transaction = read(row);
        if (!transaction || !NeedsUpload(*transaction))
            continue;
        if (LockReturnInfoType answer; !transaction->Save(&answer)) {
            CSendError::HandleSaveInvoiceError(answer);
            proceed = false;
        }
        return true;
    }
    return false;
}

bool UploadsWithoutAsking()
{
    const PrefsTag& preferences = *PrefGetPrefHandle();
    return preferences.GetVTBSUploadNeverAsk() && preferences.GetVTBSUploadBehaviorChoice() == UploadBehavior::Now;
}

/// The question is asked whenever the batch went online, even when none of its invoices printed.
void QueueUploads(TransUploadList invoices)
{
    if (!PrefGetPrefHandle()->GetVTBSUploadNeverAsk() && !PostPrintUploadForm::DoModal())
        return;
    const UploadBehavior behavior = PrefGetPrefHandle()->GetVTBSUploadBehaviorChoice();
    if (invoices.GetTxnCount() == 0)
        return;
    if (behavior == UploadBehavior::Now)
        DelayedUploadTransListMsg(std::move(invoices));
    else if (behavior == UploadBehavior::Later)
        invoices.CreatePendingSynchMsgs();
}

} // namespace

/// One call's printing of a list of rows: as many runs as the preview asks for.
class CFormStyle::PrintBatchBase::Job
{
public:
    /// Marking takes rows off `rows` while this prints them.
    Job(const PrintBatchBase& batch, const RowList& rows, BatchSource source)
        : m_Batch(batch), m_Rows(rows), m_Source(std::move(source))
    {}

    /// True when a run completed.
    bool Print()
    {
        bool completed = false;
        for (bool again = true; again;) {
            JOB_REPORT report;
            const JOB_END_TYPE end = Run(report);
            if (end == JOB_END_TYPE::Printed || end == JOB_END_TYPE::Cancelled ||
                (end == JOB_END_TYPE::Failed && !report.stopDocument.empty())) {
                Complete(report);
                completed = true;
            }
            again = PrepareRerun(end);
        }
        if (!completed)
            return false;
        if (m_SentView != TViewType::None)
            HandleSendFormsPrintMarketing(kSendFormsNotice, m_SentView, true);
        if (m_Source.goesOnline)
            QueueUploads(std::move(m_Uploads));
        return true;
    }

private:
    JOB_END_TYPE Run(JOB_REPORT& report)
    {
        m_Printed.clear();
        m_Confirmed.clear();
        // A copy of the first form's page set-up holds the printer's settings for the run.
        std::optional<CPageInfo> runPage;
        std::optional<PrinterSettingsScope> printer;
        std::optional<PrintJobScope> job;
        bool goOn = false;
        for (const Row row : m_Rows) {
            const auto transaction = m_Unregistered.contains(row) ? nullptr : m_Source.transaction(row);
            CFormStyle* style = transaction ? m_Source.style(*transaction) : nullptr;
            if (!style)
                continue;
            style->SetIsPDF(m_Batch.m_Output);
            if (!job) {
                // A printer holds one paper for the whole job; in a PDF each form has its own.
                if (m_Batch.m_Output == PrintOutputType::Paper)
                    printer.emplace(runPage.emplace(*style->GetPageInfo()), style->GetPrinterType()).WarnIfRefused();
                Start(job.emplace(*style, Document(*style)), *style, *transaction);
            }
            goOn = job->IsRunning() && PrintForm(row, *transaction, *style, job->Number());
            if (!goOn)
                break;
        }
        if (!job || job->Number() == kNoJob)
            return JOB_END_TYPE::Failed;
        // A job that was refused as it started ends as the engine says, like any other.
        const JOB_END_TYPE end = job->End(goOn, &report);
        GfxAfterPrintJob();
        return end;
    }

    /// The first form of the call decides.
    DOC_INFO& Document(const CFormStyle& style)
    {
        if (!m_Document) {
            m_Document = MakeDocumentInfo(style, {.docType = style.m_GetDocType(),
                                                  .jobEndDialog = style.GetJobEndDialogType(false),
                                                  .titleId = m_Batch.m_TitleID});
            m_Document->lightningBolt = m_Source.goesOnline && UploadsWithoutAsking();
        }
        return *m_Document;
    }

    void Start(PrintJobScope& job, CFormStyle& style, CTransaction& transaction)
    {
        style.GetPageInfo()->RefreshMetrics(style.GetPrinterType());
        if (job.Start(false, DoRegisterFlagTag::Caller, transaction.GetTEditHandle()) && job.IsRunning())
            AdoptShadingChoice(style, *m_Document);
    }

    /// False when the job can take no more.
    bool PrintForm(Row row, CTransaction& transaction, CFormStyle& style, PrintJobNumber job)
    {
        TEditTag* edit = transaction.GetTEditHandle();
        PrepareForTransaction(style, edit);
        GfxBeginBatchJob(job);
        const AppendedFieldsHidden appended(style);
        const ScopeExit restore([&style] { style.RestoreAfterPrintJob(); });

        const auto goOn = [&](bool registered) {
            m_Printed.push_back({row, transaction.GetRecNum(), transaction.GetView(),
                                 m_Source.goesOnline && NeedsUpload(transaction), registered});
            return true;
        };
        if (PR_REG_ERR_TYPE error = PR_REG_ERR_TYPE::None; !style.RegisterForm(job, error, edit)) {
            if (m_Source.skipsRefused)
                m_Unregistered.insert(row);
            return error == PR_REG_ERR_TYPE::DoesNotFit && m_Batch.GoesOnWithout(transaction) && goOn(false);
        }
        m_Confirmed.push_back(transaction.GetRecNum());
        return style.PrintJob(*m_Document, edit, job) && goOn(true);
    }

    void Complete(const JOB_REPORT& report)
    {
        RowSet notPrinted(m_Rows.begin(), m_Rows.end());
        std::vector<RecNum> transactions;
        InvoiceTypeFormsPrintConfirmation confirmation;
        for (const RecNum form : m_Confirmed)
            confirmation.AddFormA(form);
        for (const PrintedForm& form : m_Printed) {
            if (form.registered) {
                notPrinted.erase(form.row);
                transactions.push_back(form.transaction);
            }
            // A form that did not fit the page still counts as sent, and its invoice goes online.
            if (CanBeSent(form.view) && m_SentView != TViewType::Invoice)
                m_SentView = form.view;
            if (form.needsUpload)
                m_Uploads.AddToUploadList(form.transaction);
        }
        LogTransactionsPrinted(transactions);
        if (m_Source.mark)
            m_Source.mark(notPrinted, report);
        if (m_Batch.m_Output == PrintOutputType::Paper && confirmation.DisplayDialog())
            confirmation.PerformOperation();
    }

    bool PrepareRerun(JOB_END_TYPE end)
    {
        switch (end) {
        case JOB_END_TYPE::PrintFromPreview:
            m_Document->printFromPreview = true;
            return true;
        case JOB_END_TYPE::PreviewClosed:
            m_Document->printFromPreview = false;
            m_Unregistered.clear();
            return true;
        case JOB_END_TYPE::Cancelled:
            return m_Batch.m_Repeat;
        default:
            return false;
        }
    }

    const PrintBatchBase& m_Batch;
    const RowList& m_Rows;
    BatchSource m_Source;
    std::optional<DOC_INFO> m_Document;
    /// Later runs skip these.
    RowSet m_Unregistered;
    /// Those of the present run.
    std::vector<PrintedForm> m_Printed;
    /// The transactions of the forms that the present run registered, printed or not.
    std::vector<RecNum> m_Confirmed;
    TransUploadList m_Uploads;
    TViewType m_SentView = TViewType::None;
};

bool CFormStyle::PrintBatchBase::WillGoOnline(const RowList& rows, bool& proceed) const
{
    return SaveFirstInvoiceToUpload(
        rows, [this](Row row) { return GetTransaction(row); }, proceed);
}

bool CFormStyle::PrintBatchBase::WillGoOnlineFromMoneyBar(std::span<const RecNum> transactions, bool& proceed) const
{
    return SaveFirstInvoiceToUpload(RowsOf(transactions), ReaderOf(transactions), proceed);
}

bool CFormStyle::PrintBatchBase::PrintJob(RowList& rows)
{
    const auto styleForReport = [this](const CTransaction& transaction) {
        CFormStyle* style = GetFormStyle(transaction);
        if (style)
            style->SetCurrentReport(m_Report);
        return style;
    };
    bool proceed = true;
    BatchSource source{.transaction = [this](Row row) { return GetTransaction(row); },
                       .style = styleForReport,
                       .mark = [this, &rows](const RowSet& notPrinted,
                                             const JOB_REPORT& report) { MarkPrintList(rows, notPrinted, report); },
                       .goesOnline = WillGoOnline(rows, proceed)};
    return proceed && Job(*this, rows, std::move(source)).Print();
}

bool CFormStyle::PrintBatchBase::PrintJobMoneyBar(std::span<const RecNum> transactions)
{
    bool proceed = true;
    BatchSource source{.transaction = ReaderOf(transactions),
                       .style = [this](const CTransaction& transaction) { return GetFormStyle(transaction); },
                       .goesOnline = WillGoOnlineFromMoneyBar(transactions, proceed),
                       .skipsRefused = false};
    const RowList rows = RowsOf(transactions);
    return proceed && Job(*this, rows, std::move(source)).Print();
}

bool CFormStyle::PrintBatchBase::PrintJobReceiveListBatch(std::span<const RecNum> orders)
{
    const StylePtr receiveList = NewReceiveListStyle(false);
    const RowList rows = RowsOf(orders);
    return Job(*this, rows, {ReaderOf(orders), [&receiveList](const CTransaction&) { return receiveList.get(); }})
        .Print();
}

void CFormStyle::PrintBatchBase::MarkPrintList(RowList& rows, const RowSet& notPrinted, const JOB_REPORT& report)
{
    DatabaseTransaction together;
    if (!together.IsOpen())
        return;
    RowList stillMarked;
    auto row = rows.begin();
    for (; row != rows.end(); ++row) {
        const BatchPrintUpdateType update = UpdatePrintFlag(*row, notPrinted, report);
        if (update == BatchPrintUpdateType::Stop)
            break;
        if (update == BatchPrintUpdateType::Kept)
            stillMarked.push_back(*row);
    }
    stillMarked.insert(stillMarked.end(), row, rows.end());
    if (together.Commit())
        rows = std::move(stillMarked);
}
