#pragma once

#include "host/printing/gfx_interface.h"

// The library's only way to the print-rendering service, which is made on first use. When the host cannot make it, each
// of these throws a pointer to a new std::exception.

/// The printer's page as it is set now.
PR_PAGEMETRIC_EX GfxGetPrinterSettings(VTPrinterType printer, PRINTER_KIND kind);
/// Sets the printer's paper; false, with nothing changed, when the printer cannot take it.
bool GfxSetPrinterSettings(VTPrinterType printer, PRINTER_KIND kind, const PR_PAPER& paper, bool landscape,
                           std::uint16_t subSubDoc);
/// The letterhead settings of a kind of form.
FormPrintData GfxGetFormPrintData(VTPrinterType printer, PRINTER_KIND kind);
/// Prints the form with its labels and boxes only, to hold against preprinted paper.
void GfxAlignFields(VTPrinterType printer, PRINTER_KIND kind, PrintGeneric& form);

/// The number under which entries can use a font. It is the same for equal fonts, and holds for all printers and
/// jobs.
CF_FONT GfxRegisterFont(std::uint16_t printerOrJob, const VTFontTAG& font);
/// The font that the printer has under a number, stock or registered.
std::optional<VTFontTAG> GfxGetPrinterFont(VTPrinterType printer, PRINTER_KIND kind, CF_FONT code);
/// The stock font of a number.
std::optional<VTFontTAG> GfxGetStockFont(CF_FONT code);
/// Lets the user change the font; false, with the font as it was, when they cancel.
bool GfxChooseFont(VTPrinterType printer, PRINTER_KIND kind, VTFontTAG& font, std::string_view sample);

/// Prints one row of the table; false when the job can take no more.
bool GfxPrintTableRow(PrintJobNumber job, const CUSTOM_FORM_INFO& info);
/// Tells a job that the next form of a batch follows, which must be registered first.
void GfxBeginBatchJob(PrintJobNumber job);
/// Lets go of what was kept for the job that has ended.
void GfxAfterPrintJob();

/// Sends the jobs from now on to a PDF file, without any dialog; false when such output is already set up.
bool GfxBeginPdfOutput();
/// Names the file, which appears whole when a job ends or not at all.
void GfxSetPdfOutputFile(const std::filesystem::path& path);
/// Whether the file was written.
bool GfxGetPdfResult();
/// Sends jobs to the printer again.
void GfxEndPdfOutput();
/// Makes the row printed last a link to a web address; nothing on paper.
void GfxWriteUrlToPdf(std::string_view url);

/// Brings the logo of an old template into a form that prints; it may change the name.
LogoConversion GfxConvertLogoFile(Util::TString& fileName);

/// Opens the layout designer's job; see IsRunningJob.
PrintJobNumber GfxOpenDrawJob(VTPrinterType printer, const DrawJobDocument& document);
/// Readies the job for drawing; false when there is no such job.
bool GfxInitDrawJob(PrintJobNumber job);
/// Closes the job; false when there is no such job.
bool GfxResetDrawJob(PrintJobNumber job);
/// Sets 16 pixels per inch for each level; false for a level below 1.
bool GfxSetZoomLevel(PrintJobNumber job, int level);
/// Moves the paper by so many page units.
void GfxSetScrollOrigin(PrintJobNumber job, std::int32_t x, std::int32_t y);
/// Starts a paint that stays within `view`, in device pixels; the paper lies 3/16 inch from its corner.
void GfxBeginEditorPaint(PrintJobNumber job, HDC dc, const RECT& view);
/// Paints the desk and the empty paper.
void GfxEditorPaintStep(PrintJobNumber job);
/// Draws an entry as it would print with this text, or with the picture of this name.
void GfxDrawField(PrintJobNumber job, const CF_FIELD& field, std::string_view text);
/// Ends the paint.
void GfxEndEditorPaint(PrintJobNumber job);
