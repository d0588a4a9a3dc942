/*
 * Puts the host's printing, fonts, PDF output and layout designer behind one interface, and
 * registers a factory that makes it. Most calls are passed on to the printer pages, the
 * FontRegistry or the PrintJobs. The designer's drawings are kept here: OpenDrawJob gives out a
 * number, the painting calls find their job by it, and ResetDrawJob ends it. The service has no
 * fields of its own, so all its instances share the same jobs and the same PDF setup.
 */
#include "host/printing/gfx_interface.h"

#include "graphics/qt_image.h"
#include "host/company/external_files.h"
#include "host/company/preferences.h"
#include "printing/draw_job.h"
#include "printing/engine_answers.h"
#include "printing/font_registry.h"
#include "printing/pictures.h"
#include "printing/print_dialogs.h"
#include "printing/print_jobs.h"
#include "printing/printers.h"

#include <QBuffer>

namespace {

/// The layout designer's jobs.
std::map<PrintJobNumber, DrawJob>& DrawJobs()
{
    static std::map<PrintJobNumber, DrawJob> jobs;
    return jobs;
}

/// Lets the draw job of that number act; false when there is none such.
template <typename Action>
bool WithDrawJob(PrintJobNumber number, Action action)
{
    const auto job = DrawJobs().find(number);
    if (job == DrawJobs().end())
        return false;
    // The result says only that the job exists, not how the action went. The callers that return
    // nothing ignore it, so painting on an unknown job does nothing.
    action(job->second);
    return true;
}

/// Each printer type belongs to one kind of printer, so the kind is never needed to find its settings.
class RenderingService : public GFX_FunctionsInterface
{
public:
    PR_PAGEMETRIC_EX GetPrinterSettings(VTPrinterType printer, PRINTER_KIND) override
    {
        return GetPrinterPage(printer);
    }

    bool SetPrinterSettings(VTPrinterType printer, PRINTER_KIND, const PR_PAPER& paper, bool landscape,
                            std::uint16_t subSubDoc) override
    {
        return SetPrinterPage(printer, paper, landscape, subSubDoc);
    }

    FormPrintData GetFormPrintData(VTPrinterType printer, PRINTER_KIND) override
    {
        // The form kind is the paper type last set for this printer type, or blank paper if none
        // was.
        return {.formKind = GetPrinterPage(printer).subSubDoc,
                .printCompanyNameAndAddress = true,
                .logoFile = PrefGetPrefHandle()->GetLogoFileName()};
    }

    void AlignFields(VTPrinterType, PRINTER_KIND, PrintGeneric& form) override
    {
        DOC_INFO document{.jobId = DOC_INFO::kFormsJobId, .title = "Alignment sample"};
        bool registered = false;
        PR_REG_ERR_TYPE error{};
        const PrintJobNumber job =
            form.StartCustomPrintJob(document, false, DoRegisterFlagTag::Engine, registered, error);
        // Find is reached only when the job was registered, since its result is used unchecked.
        // The job is ended either way, and is told whether the blank form was printed.
        PrintGeneric::EndCustomPrintJob(job, registered && PrintJobs::Instance().Find(job)->PrintBlank());
    }

    CF_FONT RegisterFont(std::uint16_t, const VTFontTAG& font) override
    {
        return FontRegistry::Instance().Register(font);
    }

    std::optional<VTFontTAG> GetPrinterFont(VTPrinterType, PRINTER_KIND, CF_FONT code) override
    {
        return FontRegistry::Instance().Find(code);
    }

    std::optional<VTFontTAG> GetStockFont(CF_FONT code) override
    {
        // Codes above the last stock font give nothing here, even if the registry knows them.
        return code <= StockFont::kLast ? FontRegistry::Instance().Find(code) : std::nullopt;
    }

    bool ChooseFont(VTPrinterType, PRINTER_KIND, VTFontTAG& font, std::string_view sample) override
    {
        return ShowFontDialog(font, sample);
    }

    bool PrintTableRow(PrintJobNumber job, const CUSTOM_FORM_INFO& info) override
    {
        // Has three states: no answer leaves the result to the job, false refuses the row, and
        // true accepts it.
        std::optional<bool> scripted;
        if (const auto& answer = ScriptedAnswers().row)
            scripted = answer(info);
        // An empty optional does not equal false, so this stops only on a scripted refusal, before
        // the row reaches the job.
        if (scripted == false)
            return false;
        RunningJob* running = PrintJobs::Instance().Find(job);
        const bool taken = running && running->AddRow(info);
        // With a scripted true the row is still added, but the caller hears true even if the job
        // is missing or did not take it.
        return scripted.value_or(taken);
    }

    void BeginBatchJob(PrintJobNumber job) override
    {
        if (RunningJob* running = PrintJobs::Instance().Find(job))
            running->Unregister();
    }

    void AfterPrintJob() override { TrimPictures(); }

    bool BeginPdfOutput() override
    {
        if (Pdf().active)
            return false;
        // The whole setup is replaced, which clears the file and the result of the output before.
        // The file must therefore be set after this call, not ahead of it.
        Pdf() = {.active = true};
        return true;
    }

    void SetPdfOutputFile(const std::filesystem::path& path) override { Pdf().file = path; }

    bool GetPdfResult() override { return Pdf().written; }

    // Only the active mark is cleared, so GetPdfResult can still be asked afterwards, until the
    // next output begins.
    void EndPdfOutput() override { Pdf().active = false; }

    void WriteUrlToPdf(std::string_view url) override
    {
        // The caller names no job, so the link goes to the last row of the newest one, and is
        // dropped if that job does not print to a PDF.
        RunningJob* running = PrintJobs::Instance().Newest();
        if (running && running->GetTarget() == RunningJob::Target::Pdf)
            running->LinkLastRow(url);
    }

    /// Old templates name uncompressed bitmaps, which are written again as PNG files beside them.
    LogoConversion ConvertLogoFile(Util::TString& fileName) override
    {
        const std::optional<std::filesystem::path> path = PicturePath(fileName);
        if (!path || !GFileExists(*path))
            return LogoConversion::Unchanged;
        // Loaded before its kind is looked at, so a picture that cannot be read counts as failed
        // whatever its extension.
        const std::unique_ptr<Image> picture = Image::Load(*path);
        if (!picture)
            return LogoConversion::Failed;
        // Works on a copy, because replace_extension changes the path it is called on and the old
        // extension is still needed below.
        const auto converted = std::filesystem::path(*path).replace_extension(".png");
        // A PNG that is already there is not overwritten; the template then keeps the name it had.
        if (Util::CompareStrings(path->extension().string(), ".bmp") != 0 || GFileExists(converted))
            return LogoConversion::Kept;

        QBuffer png;
        // The picture is encoded in memory first, so a failure to encode leaves no file behind.
        if (!picture->GetPixels().image.save(&png, "PNG") ||
            !WriteWholeFile(converted, png.data().toStdString(), WrittenFile::Picture))
            return LogoConversion::Failed;
        // Changed only once the PNG is written, and to the bare name without its folder:
        // "logo.bmp" becomes "logo.png".
        fileName = converted.filename().string();
        return LogoConversion::Rewritten;
    }

    PrintJobNumber OpenDrawJob(VTPrinterType, const DrawJobDocument& document) override
    {
        // The map is sorted, so its last key is the highest number in use. With jobs 1 and 3 open
        // the next is 4; once 3 is closed, the next after 1 is 2, so a number can come back after
        // its job has ended.
        const auto number = static_cast<PrintJobNumber>(DrawJobs().empty() ? 1 : DrawJobs().rbegin()->first + 1);
        if (!IsRunningJob(number) || document.metrics.extent.cx <= 0 || document.metrics.extent.cy <= 0)
            return kJobFailed;
        DrawJobs().try_emplace(number, document.metrics.extent);
        return number;
    }

    // Sets nothing up: the drawing was already made by OpenDrawJob, and this tells whether it is
    // still there.
    bool InitDrawJob(PrintJobNumber job) override { return DrawJobs().contains(job); }

    // Removes the job with its zoom and scroll position, so a second call for the same number
    // returns false.
    bool ResetDrawJob(PrintJobNumber job) override { return DrawJobs().erase(job) != 0; }

    bool SetZoomLevel(PrintJobNumber job, int level) override
    {
        // A level below 1 is refused before the job is looked up, and leaves its zoom as it was.
        return level >= 1 && WithDrawJob(job, [&](DrawJob& drawing) { drawing.SetZoomLevel(level); });
    }

    void SetScrollOrigin(PrintJobNumber job, std::int32_t x, std::int32_t y) override
    {
        WithDrawJob(job, [&](DrawJob& drawing) { drawing.SetScrollOrigin({x, y}); });
    }

    void BeginEditorPaint(PrintJobNumber job, HDC dc, const RECT& view) override
    {
        // The device context is dereferenced only if the job exists, and must not be null then.
        WithDrawJob(job, [&](DrawJob& drawing) { drawing.BeginPaint(*dc, view); });
    }

    void EditorPaintStep(PrintJobNumber job) override
    {
        WithDrawJob(job, [](DrawJob& drawing) { drawing.PaintPaper(); });
    }

    void DrawField(PrintJobNumber job, const CF_FIELD& field, std::string_view text) override
    {
        WithDrawJob(job, [&](DrawJob& drawing) { drawing.DrawField(field, text); });
    }

    void EndEditorPaint(PrintJobNumber job) override
    {
        WithDrawJob(job, [](DrawJob& drawing) { drawing.EndPaint(); });
    }

private:
    static PdfSetup& Pdf() { return PrintJobs::Instance().Pdf(); }
};

} // namespace

int EditorPaintsEnded(PrintJobNumber job)
{
    // Stays 0 for an unknown job, which therefore looks the same as one that has not finished a
    // paint.
    int paints = 0;
    WithDrawJob(job, [&](const DrawJob& drawing) { paints = drawing.PaintsEnded(); });
    return paints;
}

void RegisterPrintRendering()
{
    Util::FactoryRegistrar::Register(GFX_FunctionsInterface::kFactoryKey,
                                     [] { return std::make_unique<RenderingService>(); });
}
