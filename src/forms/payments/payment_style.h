#pragma once

#include "forms/print_only_style.h"
#include "host/base/log.h"
#include "host/company/target_locks.h"

class PrintJobScope;

/// What one print of a payment, or of a list of them, works with. It is the user data of the print job.
struct PaymentPrintInfo
{
    bool preview = false;
    PrintJobNumber job = kNoJob;
    /// How many forms have printed; a disclosure page counts as one.
    int printedCount = 0;
    /// The engine has been asked to print a form, however that went.
    bool attempted = false;
    /// The last form was followed by a disclosure page.
    bool disclosed = false;
    /// Keeps other users from changing the payments that print.
    std::unique_ptr<TargLockList> lock;
    /// The payment, which stays the caller's. A preview has no `trans`.
    TEditTag* edit = nullptr;
    const TransTag* trans = nullptr;

    /// Whether the job shows the form on screen, or prints it.
    bool IsPreview() const { return preview; }
    bool IsPrint() const { return !preview; }
};

/// How the print of one payment went.
enum class PaymentPrintResult {
    Printed = 0,
    PrintingError = 2,
    /// The user cancelled the print dialog.
    JobNotStarted = 3,
    /// There is no edit record, or the payment is in use or was deleted.
    NotLocked = 5,
    NothingPrinted = 7
};

/// What sets the receipt and the stub apart when they print.
struct PaymentKind
{
    /// What the lines of the operations log start with.
    std::string_view logPrefix;
    /// The level at which a missing argument of a callback is logged.
    LogLevel missingInputLevel;
    /// The lines that say that a payment did not print, and, less their ends, those of a run over a list.
    std::string_view printFailedLog;
    std::string_view listLog;
    /// Whether a row that the engine refuses fails the table, or only ends it.
    bool refusedRowFailsTable;
};

/// A row of a payment's table, with its place among what the payment paid.
struct PaymentTableLine
{
    int index = 0;
    TargType line;
};

/// What the payment receipt and the bill payment stub share: a payment's details over a table of what it paid.
class PaymentStyle : public PrintOnlyStyle
{
public:
    using CFormStyle::PrintForm;

    /// Always a preview, or with DoRegisterFlagTag::IntoDevice a thumbnail, of the template as it is now.
    bool PrintForm(FormWinTag* window, TEditTag* edit, bool preview, DoRegisterFlagTag mode, HDC dc,
                   const RECT& area) override;
    bool PrintTableData(void* printInfo, CUSTOM_FORM_INFO& form, PrintJobNumber job) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;

    /// Takes the letterhead settings of the printer set-up.
    void UseGFXData() override;

    bool m_SetupFormatOffsets(SubFormTag*) override { return true; }
    bool m_SetupBoxesOffsets(SubFormTag*) override { return true; }
    bool m_SetupOthersOffsets(SubFormTag*) override { return false; }

protected:
    /// The footer row of the contact lines.
    static constexpr int kContactRow = 1;

    /// Both are constants that outlive the template.
    PaymentStyle(const PrintOnlyKind& kind, const PaymentKind& payment, CCustomStyle* record, FeatureType feature);

    TEditTag* GetEditRecord(void* printInfo) const override;

    /// The values of the kind's fields, other than those of the letterhead.
    virtual const KindValues& GetValues() const = 0;
    /// The rows of the payment's table.
    virtual std::vector<PaymentTableLine> GetTableLines(const PaymentPrintInfo& info) const = 0;
    /// What follows the table, however it went.
    virtual void EndTable(const PaymentPrintInfo&) const {}
    /// Prints the form of `info` once in its job; the kind's own print of one payment.
    virtual bool PrintPaymentForm(PaymentPrintInfo& info) = 0;
    /// Prints what follows a form in the same job, if anything does.
    virtual void PrintFurtherPages(PaymentPrintInfo&, PrintJobScope&, const DOC_INFO&, bool /*formPrinted*/) {}
    /// Reports what the user did in a preview to usage tracking.
    virtual void TrackPrintPreviewData(std::string_view /*userAction*/, std::string_view /*accessPoint*/) const {}

    /// Locks the payment of `info` and prints it through the stored template, as one job. `printed` tells whether the
    /// payment printed, which an engine that refused a later run may answer with JobNotStarted.
    PaymentPrintResult PrintPayment(PaymentPrintInfo& info, bool& printed);
    /// Prints the checked rows through the stored template, as one job, up to the first that cannot be locked or read.
    /// A PDF file gets all of them or is not written.
    JOB_END_TYPE PrintPayments(const FOTxlTag* list, bool preview);
    /// Writes a line to the operations log, after the kind's prefix.
    void LogLine(LogLevel level, std::string_view text) const;

private:
    bool Reread();
    bool StartJob(PrintJobScope& job, PaymentPrintInfo& info, const DOC_INFO& document, DoRegisterFlagTag mode,
                  const ThumbNailParams* thumbnail = nullptr);
    /// Prints the form and what follows it; `failureLog`, unless empty, is logged as soon as the form did not print.
    bool PrintPages(PaymentPrintInfo& info, PrintJobScope& job, const DOC_INFO& document,
                    std::string_view failureLog = {});
    JOB_END_TYPE RunJobs(PaymentPrintInfo& info, DOC_INFO& document, std::string_view accessPoint,
                         const std::function<JOB_END_TYPE()>& runOnce) const;
    bool DoPreview(PaymentPrintInfo& info, DOC_INFO& document, const ThumbNailParams* thumbnail);
    JOB_END_TYPE RunListJob(const FOTxlTag& list, PaymentPrintInfo& info);
    bool PrintCheckedRows(const FOTxlTag& list, PaymentPrintInfo& info, PrintJobScope& job, const DOC_INFO& document);
    void LogListFailure(std::string_view what) const;

    const PaymentKind* m_Payment;
};
