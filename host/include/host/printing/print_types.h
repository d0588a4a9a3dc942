#pragma once

#include "host/base/geometry.h"

#include <cstdint>

/// Which forms' printer settings are meant; each kind of form has its own number.
using VTPrinterType = std::uint16_t;

/// The family of forms that a printer setting belongs to.
enum class PRINTER_KIND : std::int32_t {
    None = 0,
    Sales = 3,
    Statement = 4,
    Order = 12,
    PaymentReceipt = 16,
    BillPayment = 17
};

/// What a print job prints.
enum class DOC_TYPE : std::int32_t {
    None = 0,
    /// Invoices, credit memos, cash sales and estimates.
    Sales = 3,
    Statement = 4,
    /// Purchase orders, sales orders and build assemblies.
    Order = 30,
    PaymentReceipt = 41,
    BillPayment = 42
};

/// Names a running print job or draw job.
using PrintJobNumber = std::uint16_t;

/// The user cancelled the print dialog. The job may still be ended.
constexpr PrintJobNumber kJobCancelled = 65533;
/// The printer or file could not be opened. The job may still be ended.
constexpr PrintJobNumber kJobFailed = 65534;
/// No job was started.
constexpr PrintJobNumber kNoJob = 65535;

/// Whether something can be printed under this number.
constexpr bool IsRunningJob(PrintJobNumber job)
{
    return job < kJobCancelled;
}

/// Who registers the form of a job.
enum class DoRegisterFlagTag {
    /// The engine, while the job starts.
    Engine = 0,
    /// The caller, after the job has started.
    Caller = 1,
    /// The engine, which then draws the first page into a device context.
    IntoDevice = 2
};

/// Why a form was not registered.
enum class PR_REG_ERR_TYPE {
    None = 0,
    /// The form does not fit the page: skip it and go on.
    DoesNotFit = 1,
    /// Nothing more can be printed in this job.
    Failed = 2
};

/// How a job ended. A job that was cancelled in the print dialog never started: it has the number kJobCancelled.
enum class JOB_END_TYPE {
    /// Nothing came out: nothing was printed into the job, or its output could not be completed.
    Failed = 0,
    Printed = 1,
    /// Print was pressed in the preview: run the job again, for real.
    PrintFromPreview = 2,
    /// The preview was closed without printing.
    PreviewClosed = 3,
    /// The user took the job out of the printer's queue while it was sent; part of it may have come out. A batch
    /// that repeats prints again.
    Cancelled = 4,
    /// The printer gave up in the middle of the job. This engine's printers report it as Failed.
    Interrupted = 5,
    /// The job waits in a spooler that prints it later, so what was printed into it stands. This engine never holds
    /// a job.
    Held = 6
};

/// Whether the job is one form's own or a run of many.
enum class GFX_JOBEND_DIALOG_TYPE { None = 0, SingleForm = 1 };

/// Page units in a sixteenth of an inch, the unit of print resources.
constexpr std::int32_t kUnitsPerSixteenth = kUnitsPerInch / 16;

/// Paper size codes.
namespace PaperSize {

constexpr std::int32_t kLetter = 1;
constexpr std::int32_t kTabloid = 3;
constexpr std::int32_t kLegal = 5;
constexpr std::int32_t kA3 = 8;
constexpr std::int32_t kA4 = 9;
constexpr std::int32_t kCustom = 256;

} // namespace PaperSize

/// A sheet of paper, held upright.
struct PR_PAPER
{
    std::int32_t size = 0;
    /// In tenths of a millimetre.
    std::int32_t length = 0;
    std::int32_t width = 0;

    bool operator==(const PR_PAPER&) const = default;
};

/// Margins in page units.
struct PR_MARGINS
{
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    bool operator==(const PR_MARGINS&) const = default;
};

/// The area of the page that forms are laid out in: in page units as the printer reports it, and in sixteenths of an
/// inch once it is normalized.
struct PR_PAGEMETRIC
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    /// The printer's dots per inch; 0 from a service that, like this host's, draws at any resolution.
    std::int32_t resolutionX = 0;
    std::int32_t resolutionY = 0;

    bool operator==(const PR_PAGEMETRIC&) const = default;
};

/// All that is known about a printer's page.
struct PR_PAGEMETRIC_EX
{
    PR_PAGEMETRIC page;
    /// What the printer cannot reach.
    PR_MARGINS minimumMargins;
    PR_MARGINS margins;
    /// The sheet as it is read, in page units: a landscape page is wider than high.
    SIZE extent;
    PR_PAPER paper;
    bool landscape = false;
    /// The paper type, and whether lines are drawn on it.
    std::uint16_t subSubDoc = 0;

    bool operator==(const PR_PAGEMETRIC_EX&) const = default;
};

/// Sub-sub-document codes: the paper in the printer, and whether lines are drawn on it. With lines drawn, the code is
/// one more than that of the paper alone; preprinted forms bring their own.
namespace SubSubDoc {
/// The printer as it is set up.
constexpr std::uint16_t kOrdinary = 0;
constexpr std::uint16_t kPreprintedForms = 1;
constexpr std::uint16_t kBlankPaper = 2;
constexpr std::uint16_t kBlankPaperWithLines = 3;
constexpr std::uint16_t kLetterhead = 4;
constexpr std::uint16_t kLetterheadWithLines = 5;
} // namespace SubSubDoc

/// Whether the sub-sub-document code is that of paper on which no lines are drawn.
constexpr bool IsPreprintedPaper(std::uint16_t subSubDoc)
{
    return subSubDoc == SubSubDoc::kPreprintedForms || subSubDoc == SubSubDoc::kBlankPaper ||
           subSubDoc == SubSubDoc::kLetterhead;
}
