#pragma once

#include "printing/page_outputs.h"
#include "printing/paginator.h"

#include <optional>

/// A print job from its start to its end.
class RunningJob
{
public:
    enum class Target { Paper, Pdf, Preview, Thumbnail };

    RunningJob(Target target, DOC_INFO document, bool drawLines, std::unique_ptr<PageOutput> output);

    Target GetTarget() const { return m_Target; }

    /// Makes the form the one to print from now on; false, with no form left, when it does not fit the page.
    bool Register(CUSTOM_FORM form);
    void Unregister() { m_Form.reset(); }
    /// Notes a form that did not fit, and answers how many there have been.
    int CountMisfit() { return ++m_Misfits; }

    /// Prints the registered form with the values and rows that `source` gives.
    bool Print(PrintGeneric& source, const DOC_INFO& document, void* userData, PrintJobNumber number);
    /// Prints the registered form with no values and no rows.
    bool PrintBlank();
    /// Takes a row while Print asks for them.
    bool AddRow(const CUSTOM_FORM_INFO& info);
    void LinkLastRow(std::string_view url);

    /// Completes the output; it fails when there is no page, or one was lost.
    JOB_END_TYPE Finish();

    /// The file that the user named in the print dialog, to be told of once it is written; empty for none.
    const std::filesystem::path& NamedFile() const { return m_NamedFile; }
    void SetNamedFile(std::filesystem::path file) { m_NamedFile = std::move(file); }

private:
    bool Send(const ComposedPage& page);

    Target m_Target;
    DOC_INFO m_Document;
    bool m_DrawLines;
    std::unique_ptr<PageOutput> m_Output;
    TextShaper m_Shaper;
    std::shared_ptr<const RegisteredForm> m_Form;
    std::optional<Paginator> m_Paginator;
    int m_Misfits = 0;
    bool m_Shading = false;
    bool m_HasPages = false;
    bool m_LostPages = false;
    std::filesystem::path m_NamedFile;
};

/// The file that jobs go to, and whether one has written it.
struct PdfSetup
{
    /// From the beginning of PDF output to its end.
    bool active = false;
    std::filesystem::path file;
    bool written = false;
};

/// The running jobs, and the PDF output that they go to while it is set up.
class PrintJobs
{
public:
    static PrintJobs& Instance();

    /// Opens the job's output, after the print dialog if it is for paper; the dialog may change the shading. Printing
    /// to a file proposes `fileName` for it.
    PrintJobNumber Start(DOC_INFO& document, const Util::TString& fileName, VTPrinterType printer, bool preview,
                         const ThumbNailParams* thumbnail);
    /// Null when no job runs under that number.
    RunningJob* Find(PrintJobNumber number);
    /// The job that was started last; null when none runs.
    RunningJob* Newest();
    JOB_END_TYPE End(PrintJobNumber number, bool printed);

    PdfSetup& Pdf() { return m_Pdf; }

private:
    PrintJobs() = default;

    /// A cancelled print dialog that came from the preview's Print shows that preview again.
    PrintJobNumber StartOnPaper(DOC_INFO& document, const Util::TString& fileName, VTPrinterType printer,
                                std::unique_ptr<RunningJob> preview);
    PrintJobNumber Add(RunningJob::Target target, DOC_INFO document, VTPrinterType printer,
                       std::unique_ptr<PageOutput> output);

    std::map<PrintJobNumber, std::unique_ptr<RunningJob>> m_Jobs;
    /// The preview whose Print was pressed last, until the next job starts.
    std::unique_ptr<RunningJob> m_PrintedPreview;
    PdfSetup m_Pdf;
};
