#include "printing/print_jobs.h"

#include "host/base/file_writer.h"
#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/base/settings.h"
#include "host/printing/pdf_support.h"
#include "printing/print_dialogs.h"
#include "printing/printers.h"

#include <algorithm>

RunningJob::RunningJob(Target target, DOC_INFO document, bool drawLines, std::unique_ptr<PageOutput> output)
    : m_Target(target), m_Document(std::move(document)), m_DrawLines(drawLines), m_Output(std::move(output))
{}

bool RunningJob::Register(CUSTOM_FORM form)
{
    m_Form = std::make_shared<const RegisteredForm>(std::move(form), m_DrawLines);
    // A thumbnail shows the user what lies off the paper.
    if (!m_Form->HasRoomForARow(m_Shaper) || (m_Target != Target::Thumbnail && !m_Form->LiesOnPaper())) {
        Log(LogLevel::Note, kFormRefusedForItsPaperLog);
        Unregister();
    }
    return m_Form != nullptr;
}

bool RunningJob::Print(PrintGeneric& source, const DOC_INFO& document, void* userData, PrintJobNumber number)
{
    if (!m_Form || m_LostPages)
        return false;
    m_Shading = (document.shadingPossible ? document : m_Document).shadingDesired;
    const int copies = m_Target == Target::Paper || m_Target == Target::Pdf ? m_Document.copies : 1;

    PrintData values;
    source.BuildFieldDataToPrint(values, userData);

    // The callbacks have side effects, so copies are made from the pages.
    std::vector<ComposedPage> pages;
    m_Paginator.emplace(m_Form, std::move(values), m_Shaper, [&](const ComposedPage& page) {
        if (copies > 1)
            pages.push_back(page);
        return Send(page);
    });
    const ScopeExit done([this] { m_Paginator.reset(); });
    CUSTOM_FORM_INFO info;
    if (!source.PrintTableData(userData, info, number) || !m_Paginator->Finish())
        return false;
    for (int copy = 1; copy < copies; ++copy)
        std::ranges::for_each(pages, [this](const ComposedPage& page) { Send(page); });
    return !m_LostPages;
}

bool RunningJob::PrintBlank()
{
    return m_Form && Send({.form = m_Form, .values = std::make_shared<const PrintData>(), .last = true});
}

bool RunningJob::AddRow(const CUSTOM_FORM_INFO& info)
{
    return m_Paginator &&
           (m_Output->HasEnough() || m_Paginator->AddRow(info.row, m_Shading && info.alternateRow, info.keepWithNext));
}

void RunningJob::LinkLastRow(std::string_view url)
{
    if (m_Paginator)
        m_Paginator->LinkLastRow(EncodeWebAddress(url));
}

JOB_END_TYPE RunningJob::Finish()
{
    return m_HasPages && !m_LostPages ? m_Output->Finish() : JOB_END_TYPE::Failed;
}

bool RunningJob::Send(const ComposedPage& page)
{
    m_HasPages = true;
    m_LostPages = m_LostPages || !m_Output->Take(page);
    return !m_LostPages;
}

PrintJobs& PrintJobs::Instance()
{
    static PrintJobs jobs;
    return jobs;
}

PrintJobNumber PrintJobs::Start(DOC_INFO& document, const Util::TString& fileName, VTPrinterType printer, bool preview,
                                const ThumbNailParams* thumbnail)
{
    using Target = RunningJob::Target;

    std::unique_ptr<RunningJob> printedPreview = std::move(m_PrintedPreview);
    if (thumbnail)
        return Add(Target::Thumbnail, document, printer, thumbnail->dc ? OpenThumbnailOutput(*thumbnail) : nullptr);
    if (m_Pdf.active)
        return Add(Target::Pdf, document, printer, OpenPdfOutput(m_Pdf.file, document.title));
    if (preview)
        return Add(Target::Preview, document, printer, OpenPreviewOutput(document.title, !document.previewOnly));
    return StartOnPaper(document, fileName, printer, document.printFromPreview ? std::move(printedPreview) : nullptr);
}

PrintJobNumber PrintJobs::StartOnPaper(DOC_INFO& document, const Util::TString& fileName, VTPrinterType printer,
                                       std::unique_ptr<RunningJob> preview)
{
    const std::filesystem::path presetFile = GetPrivateProfileString(IniFile::Data, "Printing", "PrintToFile");
    PrintChoices choices{.printer = GetPrivateProfileString(IniFile::Data, "Printing", "Printer"),
                         .file = presetFile,
                         .copies = std::max<int>(document.copies, 1),
                         .shading = document.shadingDesired};
    while (!ShowPrintDialog(document, fileName, choices)) {
        if (!preview || preview->Finish() != JOB_END_TYPE::PrintFromPreview)
            return kJobCancelled;
    }
    document.shadingDesired = choices.shading;

    const WriteOutcomeOf written(choices.file);
    auto output = choices.file.empty() ? OpenPrinterOutput(choices.printer, document.title)
                                       : OpenPdfOutput(choices.file, document.title);
    if (!output)
        VTWarnMsgO(choices.file.empty() ? "There is no printer to print on." : written.WhyNotWritten());
    DOC_INFO chosen = document;
    chosen.copies = static_cast<std::uint16_t>(choices.copies);
    const PrintJobNumber number = Add(RunningJob::Target::Paper, std::move(chosen), printer, std::move(output));
    if (RunningJob* job = Find(number); job && choices.file != presetFile)
        job->SetNamedFile(choices.file);
    return number;
}

PrintJobNumber PrintJobs::Add(RunningJob::Target target, DOC_INFO document, VTPrinterType printer,
                              std::unique_ptr<PageOutput> output)
{
    const auto number = static_cast<PrintJobNumber>(m_Jobs.empty() ? 1 : m_Jobs.rbegin()->first + 1);
    if (!output || !IsRunningJob(number))
        return kJobFailed;
    const bool drawLines = !IsPreprintedPaper(GetPrinterPage(printer).subSubDoc);
    m_Jobs[number] = std::make_unique<RunningJob>(target, std::move(document), drawLines, std::move(output));
    return number;
}

RunningJob* PrintJobs::Find(PrintJobNumber number)
{
    const auto job = m_Jobs.find(number);
    return job != m_Jobs.end() ? job->second.get() : nullptr;
}

RunningJob* PrintJobs::Newest()
{
    return m_Jobs.empty() ? nullptr : m_Jobs.rbegin()->second.get();
}

JOB_END_TYPE PrintJobs::End(PrintJobNumber number, bool printed)
{
    // Taken out first: other jobs run while the preview is shown.
    const auto ended = m_Jobs.extract(number);
    if (!ended || !printed)
        return JOB_END_TYPE::Failed;
    RunningJob& job = *ended.mapped();
    const JOB_END_TYPE end = job.Finish();
    if (job.GetTarget() == RunningJob::Target::Pdf)
        m_Pdf.written = end == JOB_END_TYPE::Printed;
    if (end == JOB_END_TYPE::Printed && !job.NamedFile().empty())
        TellWherePdfWasSaved(job.NamedFile());
    if (end == JOB_END_TYPE::PrintFromPreview)
        m_PrintedPreview = std::move(ended.mapped());
    return end;
}
