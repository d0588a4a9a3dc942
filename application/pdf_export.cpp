/*
 * Prints the forms of a request, or a run of statements, into one PDF file, and turns a failure
 * into an exception whose text is a sentence for the caller. ExportPdf picks a function by the
 * kind of form: a single transaction is saved on its own, several go through a batch job, and
 * payments go through a list job. Both entry points print inside PrintInto, where a failed write
 * of the file takes precedence over the error the printing raised. What the library reports on the
 * way is gathered by a log listener and a replaced message presenter, which therefore have to
 * exist before the printing starts.
 */
#include "application/pdf_export.h"

#include "application/estimate_kind.h"

#include "core/gfx_functions.h"
#include "forms/orders/sales_order_style.h"
#include "forms/statements/statement_style.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/printing/forms_list.h"
#include "host/printing/pdf_support.h"
#include "host/windows/progress.h"
#include "payment_job.h"
#include "print/pdf_output.h"
#include "print/print_batch.h"
#include "print/print_scopes.h"
#include "print/transaction_template.h"

#include <functional>
#include <numeric>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string& sentence)
{
    throw std::runtime_error(sentence);
}

/// Where no write of the file failed, the forms themselves could not be printed.
[[noreturn]] void FailToPrint(const std::filesystem::path& file)
{
    Fail("The forms could not be printed into " + Util::QuotedPath(file) + '.');
}

[[noreturn]] void FailToFit(const CTransaction& form)
{
    Fail("The template " + Util::Quoted(form.GetCustomStyle().GetName()) + " does not fit its page, so form " +
         Util::Quoted(form.GetDocNumber()) + " cannot be printed.");
}

/// Notes whether the printing says that a template does not fit its page.
class [[nodiscard]] FitListener
{
public:
    // The flag only ever goes from true to false, so one matching entry among many is remembered.
    // An entry has to equal one of the two texts in full.
    FitListener()
        : m_Listener([this](const LogEntry& entry) {
              m_Fits = m_Fits && entry.text != kFormDoesNotFitLog && entry.text != kFormRefusedForItsPaperLog;
          })
    {}

    bool Fits() const { return m_Fits; }

private:
    // Declared before the listener, whose callback writes it: the flag is set up first and
    // destroyed last.
    bool m_Fits = true;
    LogListener m_Listener;
};

/// Runs the printing into the file. When a write of the file failed, that is why nothing was printed, whatever else
/// the printing found wrong afterwards.
void PrintInto(const std::filesystem::path& file, const std::function<void()>& printing)
{
    const WriteOutcomeOf written(file);
    try {
        printing();
    } catch (const std::runtime_error&) {
        // Only an outcome that is both present and false replaces the error. When none is known,
        // or the write succeeded, the printing's own exception goes on unchanged.
        if (written.Outcome() && !*written.Outcome())
            Fail(written.WhyNotWritten());
        throw;
    }
}

// The index is not checked here. Position 0 exists because ExportPdf has refused an empty request,
// and the batch passes only rows that it has counted itself. A valid template in the request takes
// the place of the one the transaction brings along.
std::unique_ptr<CTransaction> OpenForm(const PdfRequest& request, std::size_t index)
{
    auto form = CTransaction::Create(request.transactions[index]);
    if (!form)
        Fail("A transaction cannot be read from the company file.");
    if (request.style.IsValid())
        form->UseCustomStyle(request.style);
    return form;
}

/// Throws unless there is a template and the printer takes its paper.
CFormStyle& Usable(CFormStyle* style, const CTransaction& form)
{
    if (!style)
        Fail(UnreadableTemplate(form.GetCustomStyle()));
    // The scope is a temporary that ends with this condition; it serves only to ask whether the
    // printer settings of the template can be applied.
    if (!PrinterSettingsScope(*style).IsApplied())
        Fail("The template " + Util::Quoted(form.GetCustomStyle().GetName()) +
             " asks for a paper size that is not supported.");
    return *style;
}

/// Whether the template is the one that the company has chosen for pick lists.
bool IsPickListTemplate(const CCustomStyle& style)
{
    // Validity is tested first, so that a request without a template cannot match a company that
    // has not chosen one for pick lists.
    return style.IsValid() && style == PrefGetPrefHandle()->GetStyle(TemplateUse::SOPickList);
}

/// The library explains a failure to a person at a window; here the caller gets a sentence instead.
class [[nodiscard]] MessagesWithheld
{
public:
    // Each message is answered with its own safe answer and shown to nobody. The presenter in
    // force before is kept, and the destructor puts it back, also when an exception ends the
    // printing.
    MessagesWithheld() : m_Before(SetMessagePresenter([](const Message& message) { return message.safeAnswer; })) {}
    MessagesWithheld(const MessagesWithheld&) = delete;
    MessagesWithheld& operator=(const MessagesWithheld&) = delete;
    ~MessagesWithheld() { SetMessagePresenter(m_Before); }

private:
    MessagePresenter m_Before;
};

// Template and paper are checked before messages are withheld and the listener starts, so a
// failure there ends in its own sentence and no printing is tried.
void SaveOneForm(const PdfRequest& request)
{
    const auto form = OpenForm(request, 0);
    const StylePtr style = ReadFormStyle(*form);
    const DOC_TYPE docType = Usable(style.get(), *form).m_GetDocType();

    const FitListener fit;
    const MessagesWithheld quiet;
    // SaveAsPDF is not given the path; this object, alive during the call, is what carries it
    // here.
    const PresetPdfFile answer(request.file);
    if (SaveAsPDF(form.get(), nullptr, docType, GFX_JOBEND_DIALOG_TYPE::SingleForm))
        return;
    // The misfit is tested first because it names the template and the form, while the sentence
    // below names only the file.
    if (!fit.Fits())
        FailToFit(*form);
    FailToPrint(request.file);
}

/// All forms of a request as one job. It leaves their marks "to be printed" alone, and sends nothing online.
class PdfBatch : public CFormStyle::PrintBatchBase
{
public:
    // The batch keeps a reference to the request, which therefore has to outlive it.
    PdfBatch(const PdfRequest& request, int titleId)
        : PrintBatchBase(kNoFormsSelectedMessage, titleId, CFormStyle::StyleReportNumbers::None), m_Request(request)
    {
        SetOutput(CFormStyle::PrintOutputType::PDF);
    }

    /// False when the job did not complete.
    bool Print()
    {
        // A row is the position of a transaction in the request: three transactions give the rows
        // 0, 1 and 2, and GetTransaction opens the one at that position.
        RowList rows(m_Request.transactions.size());
        std::iota(rows.begin(), rows.end(), Row{0});
        const WorkingScope progress(static_cast<int>(rows.size()), "Printing forms");
        return PrintJob(rows);
    }

private:
    // A stop is thrown rather than returned, which gives it a sentence of its own instead of the
    // general one for a job that did not complete.
    std::unique_ptr<CTransaction> GetTransaction(Row row) const override
    {
        if (UserAborted())
            Fail("Printing was stopped.");
        Percent();
        return OpenForm(m_Request, row);
    }

    CFormStyle* GetFormStyle(const CTransaction& form) const override
    {
        // The style object is shared between forms, so the pick list flag is set for each form, to
        // true or false, before the style is used. The cast gives null for other kinds of
        // template, which have no such flag.
        CFormStyle* style = SharedFormStyle(form);
        if (auto* order = dynamic_cast<SalesOrderStyle*>(style))
            order->SetIsPickList(IsPickListTemplate(m_Request.style));
        // The insertion succeeds only for a style not met before, so the paper is checked once per
        // template: five forms with one template cost one check and four lookups. A null style is
        // inserted too, and Usable then throws for it.
        return m_Checked.insert(style).second ? &Usable(style, form) : style;
    }

    bool WillGoOnline(const RowList&, bool&) const override { return false; }

    BatchPrintUpdateType UpdatePrintFlag(Row, const RowSet&, const JOB_REPORT&) override
    {
        return BatchPrintUpdateType::Kept;
    }

    // Needs no return statement, as FailToFit always throws: one form that does not fit ends the
    // job instead of being left out of the file.
    bool GoesOnWithout(const CTransaction& form) const override { FailToFit(form); }

    const PdfRequest& m_Request;
    // Mutable because GetFormStyle is const. The pointers are only compared here; the set does not
    // own the styles.
    mutable std::set<const CFormStyle*> m_Checked;
};

// The first form is opened here for its template, which must be usable and supplies the title of
// the job, and is opened again by the batch as row 0.
void SaveAsBatch(const PdfRequest& request)
{
    const auto first = OpenForm(request, 0);
    const StylePtr style = ReadFormStyle(*first);
    PdfBatch batch(request, Usable(style.get(), *first).m_GetTitleID());
    const PdfOutputScope pdf;
    if (pdf.IsReady())
        GfxSetPdfOutputFile(request.file);
    // The order matters: nothing is printed unless the output is ready, and the result of the PDF
    // is asked for only once the job has completed.
    if (!pdf.IsReady() || !batch.Print() || !GfxGetPdfResult())
        FailToPrint(request.file);
}

/// Sales, orders and builds print from their edit records.
void SaveTransactionForms(const PdfRequest& request)
{
    // Only a batch lets its caller prepare the template object.
    if (request.transactions.size() == 1 && !IsPickListTemplate(request.style))
        SaveOneForm(request);
    else
        SaveAsBatch(request);
}

/// Receipts and stubs print as one list, through the template of the first; nothing is uploaded.
void SavePaymentForms(const PdfRequest& request)
{
    // Declared first and so destroyed last: the list of locks lasts until the job has ended,
    // whichever way the function is left.
    TargLockList locks;
    if (const auto refusal = LockPayments(request.transactions, locks))
        Fail(*refusal);
    const auto first = OpenForm(request, 0);
    CCustomStyle element = first->GetCustomStyle();
    const StylePtr style = MakeStyle(request.kind, element.IsValid() ? &element : nullptr);
    // A template that cannot be read is passed on as null, so that Usable reports it with the same
    // sentence as for other forms. Only a usable one is switched to PDF output.
    Usable(style->m_Read({}, true, true) ? style.get() : nullptr, *first).SetIsPDF(CFormStyle::PrintOutputType::PDF);

    FOTxlTag payments;
    // Each payment is listed under the view of the first, so a request is expected to hold
    // payments of one kind.
    for (const RecNum payment : request.transactions)
        payments.rows.push_back({payment, first->GetView()});
    const FitListener fit;
    const PdfOutputScope pdf;
    if (pdf.IsReady())
        GfxSetPdfOutputFile(request.file);
    // Only a job that ended as printed counts as success; any other end goes on to the two
    // failures below.
    if (pdf.IsReady() && RunPaymentsJob(*style, payments, false) == JOB_END_TYPE::Printed)
        return;
    if (!fit.Fits())
        FailToFit(*first);
    FailToPrint(request.file);
}

/// "Ash", or "Ash and 2 more".
std::string Summarize(std::span<const CName> names)
{
    // The list must not be empty, since its front is read unchecked; the callers test that. Three
    // names give the first one and "and 2 more".
    return names.front().GetFullName() + (names.size() > 1 ? " and " + std::to_string(names.size() - 1) + " more" : "");
}

/// Holds the notices of a run of statements back until it has ended. Its last one may say that the charges stayed
/// unbilled, which the sentence that ends the command says too.
class HeldNotices
{
public:
    // A question goes through at once, because the run needs a real answer to go on. Any other
    // message is copied for later and gets its safe answer for now.
    HeldNotices()
        : m_Before(SetMessagePresenter([this](const Message& message) {
              if (message.kind == MessageKind::Question)
                  return Pass(message);
              m_Held.push_back(message);
              return message.safeAnswer;
          }))
    {}
    // The presenter in force holds the address of this object, so a copy would leave it tied to
    // the original and restore the former presenter twice.
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

    ~HeldNotices()
    {
        // The former presenter has to return before the loop: otherwise the messages would be held
        // again, in the very list that is being walked.
        SetMessagePresenter(m_Before);
        for (const Message& message : m_Held)
            ShowMessage(message);
    }

    void DropLast()
    {
        if (!m_Held.empty())
            m_Held.pop_back();
    }

private:
    int Pass(const Message& message)
    {
        // The former presenter is put in force for this one question. With the holding one still
        // in place, the question would come straight back here without end. Later notices are held
        // again.
        MessagePresenter holding = SetMessagePresenter(m_Before);
        const int answer = ShowMessage(message);
        SetMessagePresenter(std::move(holding));
        return answer;
    }

    MessagePresenter m_Before;
    std::vector<Message> m_Held;
};

/// A file that lacks something is kept, for the charges on its statements have been billed.
void FailIfIncomplete(const CStatementStyle::Shortfall& shortfall, const std::filesystem::path& file)
{
    // Only the first shortfall that applies is reported, so the order below is one of precedence;
    // unbilled charges come first. Without a shortfall the function simply returns.
    const std::string written = "The file " + Util::QuotedPath(file) + " was written, but ";
    const VTCompanyFile* company = VTCompanyFile::Current();
    if (shortfall.chargesUndated)
        Fail(written + "its statement charges could not be marked as billed" +
             (company && company->IsReadOnly() ? ", as the company file is read-only." : "."));
    if (shortfall.stopped)
        Fail(written + "the run was stopped before its last statement.");
    if (!shortfall.notLocked.empty())
        Fail(written + "has no statement for " + Summarize(shortfall.notLocked) + '.');
    if (!shortfall.notPrinted.empty())
        Fail(written + "the statement for " + Summarize(shortfall.notPrinted) + " could not be printed.");
}

struct KindPrinter
{
    CustomFormType kind;
    void (*save)(const PdfRequest&);
};

// A kind that is absent here is refused by ExportPdf. The search takes the first match, so a
// second entry for a kind would have no effect.
constexpr KindPrinter kPrinters[] = {
    {CustomFormType::Invoice, SaveTransactionForms},       {CustomFormType::CreditMemo, SaveTransactionForms},
    {CustomFormType::CashSale, SaveTransactionForms},      {CustomFormType::Estimate, SaveTransactionForms},
    {CustomFormType::SalesOrder, SaveTransactionForms},    {CustomFormType::PurchaseOrder, SaveTransactionForms},
    {CustomFormType::BuildAssembly, SaveTransactionForms}, {CustomFormType::PaymentReceipt, SavePaymentForms},
    {CustomFormType::BillPayment, SavePaymentForms},
};

} // namespace

void ExportPdf(const PdfRequest& request)
{
    if (request.transactions.empty())
        Fail("There is nothing to print.");
    for (const KindPrinter& printer : kPrinters)
        if (printer.kind == request.kind)
            return PrintInto(request.file, [&] { printer.save(request); });
    Fail("Forms of this kind cannot be printed.");
}

// All checks up to the preparation run before PrintInto, so a request refused by them never starts
// the output. The template is taken by value because the default may replace it.
void ExportStatementsPdf(StmtEditTag run, CCustomStyle style, const std::filesystem::path& file)
{
    using Outcome = CStatementStyle::EPrintStmtsResult;
    if (CStatementCustJobIter(run).GetItemCount() > CStatementStyle::kMaxNames)
        Fail("One run cannot be for more than " + std::to_string(CStatementStyle::kMaxNames) + " customers.");
    if (!style.IsValid())
        style = ELStyleGetDefaultForView(TViewType::StatementCharge);
    const std::string name = "The template " + Util::Quoted(style.GetName());
    CStatementStyle statement(&style);
    // Two failures share this test: a template that cannot be read, and no valid template even
    // after the default was asked for.
    if (!style.IsValid() || !statement.m_Read({}, false, true))
        Fail(style.IsValid() ? name + " cannot be read." : "The company has no statement template.");
    if (!PrinterSettingsScope(statement).IsApplied())
        Fail(name + " asks for a paper size that is not supported.");
    if (!statement.PreparePrintStatements(run))
        Fail("The customers' transactions cannot be read from the company file.");

    PrintInto(file, [&] {
        const PdfOutputScope pdf;
        if (!pdf.IsReady())
            FailToPrint(file);
        GfxSetPdfOutputFile(file);
        statement.SetIsPDF(CFormStyle::PrintOutputType::PDF);
        Outcome outcome{};
        const FitListener fit;
        // Destroyed when the lambda is left, by return or by exception, so the held notices appear
        // before the caller gets the final sentence.
        HeldNotices notices;
        const bool printed = statement.PrintAllStatements(run, outcome);
        const CStatementStyle::Shortfall& shortfall = statement.GetShortfall();
        if (shortfall.chargesUndated)
            notices.DropLast();
        if (printed)
            return FailIfIncomplete(shortfall, file);
        if (outcome == Outcome::Stopped)
            Fail("Printing was stopped.");
        // Has to precede the general test below, which would also match and would blame the period
        // instead of the locks.
        if (outcome == Outcome::NonePassedFilters && !shortfall.notLocked.empty())
            Fail("No statement was printed, as the statement charges of " + Summarize(shortfall.notLocked) +
                 " could not be locked.");
        if (outcome == Outcome::NoCustomers || outcome == Outcome::NonePassedFilters)
            Fail("No customer gets a statement for this period.");
        if (!fit.Fits())
            Fail(name + " does not fit its page, so the statements cannot be printed.");
        FailToPrint(file);
    });
}
