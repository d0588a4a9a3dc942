#pragma once

#include "host/base/factory.h"
#include "host/graphics/font.h"
#include "host/printing/print_types.h"
#include "host/printing/print_values.h"

#include <filesystem>
#include <optional>

/// What the printer set-up of a kind of form says about its letterhead.
struct FormPrintData
{
    /// The paper type, as a sub-sub-document code.
    std::uint16_t formKind = 0;
    bool printCompanyNameAndAddress = false;
    /// The bare name of a file in the pictures folder; empty for none.
    Util::TString logoFile;
    /// The printer is fed with forms whose columns are already ruled.
    bool fixedColumns = false;

    /// Whether the paper already bears name, address and logo.
    bool IsLetterhead() const
    {
        return formKind == SubSubDoc::kLetterhead || formKind == SubSubDoc::kLetterheadWithLines;
    }
};

/// What became of the logo of an old template.
enum class LogoConversion : std::int32_t {
    Failed = -1,
    /// The file is missing: nothing was converted.
    Unchanged = 0,
    /// The picture was usable as it is.
    Kept = 1,
    /// The picture was written again under a new name.
    Rewritten = 2
};

/// What the layout designer draws.
struct DrawJobDocument
{
    DOC_TYPE docType = DOC_TYPE::None;
    std::int16_t subDocType = 0;
    PR_PAGEMETRIC_EX metrics;
};

class PrintGeneric;

/// The print-rendering service.
class GFX_FunctionsInterface : public Util::Service
{
public:
    static constexpr std::string_view kName = "GFX_FunctionsInterface";
    static constexpr std::string_view kFactoryKey = "GFX_Functions::CTOR()::41d642ea-cdc6-4d77-9adc-b2cc462cf1bf";

    /// The printer's page as it is set now.
    virtual PR_PAGEMETRIC_EX GetPrinterSettings(VTPrinterType printer, PRINTER_KIND kind) = 0;
    /// Sets the printer's paper; false, with nothing changed, when the printer cannot take it.
    virtual bool SetPrinterSettings(VTPrinterType printer, PRINTER_KIND kind, const PR_PAPER& paper, bool landscape,
                                    std::uint16_t subSubDoc) = 0;
    /// The letterhead settings of a kind of form.
    virtual FormPrintData GetFormPrintData(VTPrinterType printer, PRINTER_KIND kind) = 0;
    /// Prints the form with its labels and boxes only, to hold against preprinted paper.
    virtual void AlignFields(VTPrinterType printer, PRINTER_KIND kind, PrintGeneric& form) = 0;

    /// The number under which entries can use a font. It is the same for equal fonts, and holds for all printers and
    /// jobs.
    virtual CF_FONT RegisterFont(std::uint16_t printerOrJob, const VTFontTAG& font) = 0;
    /// The font that the printer has under a number, stock or registered.
    virtual std::optional<VTFontTAG> GetPrinterFont(VTPrinterType printer, PRINTER_KIND kind, CF_FONT code) = 0;
    /// The stock font of a number.
    virtual std::optional<VTFontTAG> GetStockFont(CF_FONT code) = 0;
    /// Lets the user change the font; false, with the font as it was, when they cancel.
    virtual bool ChooseFont(VTPrinterType printer, PRINTER_KIND kind, VTFontTAG& font, std::string_view sample) = 0;

    /// Prints one row of the table; false when the job can take no more.
    virtual bool PrintTableRow(PrintJobNumber job, const CUSTOM_FORM_INFO& info) = 0;
    /// Tells a job that the next form of a batch follows, which must be registered first.
    virtual void BeginBatchJob(PrintJobNumber job) = 0;
    /// Lets go of what was kept for the job that has ended.
    virtual void AfterPrintJob() = 0;

    /// Sends the jobs from now on to a PDF file, without any dialog; false when such output is already set up.
    virtual bool BeginPdfOutput() = 0;
    /// Names the file, which appears whole when a job ends or not at all.
    virtual void SetPdfOutputFile(const std::filesystem::path& path) = 0;
    /// Whether the file was written.
    virtual bool GetPdfResult() = 0;
    /// Sends jobs to the printer again.
    virtual void EndPdfOutput() = 0;
    /// Makes the row printed last a link to a web address; nothing on paper.
    virtual void WriteUrlToPdf(std::string_view url) = 0;

    /// Brings the logo of an old template into a form that prints; it may change the name.
    virtual LogoConversion ConvertLogoFile(Util::TString& fileName) = 0;

    /// Opens the layout designer's job; see IsRunningJob.
    virtual PrintJobNumber OpenDrawJob(VTPrinterType printer, const DrawJobDocument& document) = 0;
    /// Readies the job for drawing; false when there is no such job.
    virtual bool InitDrawJob(PrintJobNumber job) = 0;
    /// Closes the job; false when there is no such job.
    virtual bool ResetDrawJob(PrintJobNumber job) = 0;
    /// Sets 16 pixels per inch for each level; false for a level below 1.
    virtual bool SetZoomLevel(PrintJobNumber job, int level) = 0;
    /// Moves the paper by so many page units.
    virtual void SetScrollOrigin(PrintJobNumber job, std::int32_t x, std::int32_t y) = 0;
    /// Starts a paint that stays within `view`, in device pixels; the paper lies 3/16 inch from its corner.
    virtual void BeginEditorPaint(PrintJobNumber job, HDC dc, const RECT& view) = 0;
    /// Paints the desk and the empty paper.
    virtual void EditorPaintStep(PrintJobNumber job) = 0;
    /// Draws an entry as it would print with this text, or with the picture of this name.
    virtual void DrawField(PrintJobNumber job, const CF_FIELD& field, std::string_view text) = 0;
    /// Ends the paint.
    virtual void EndEditorPaint(PrintJobNumber job) = 0;
};

/// Registers this host's service with the factory registrar.
void RegisterPrintRendering();
