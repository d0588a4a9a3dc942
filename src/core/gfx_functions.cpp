/*
 * Passes calls for page settings, fonts, print jobs, PDF output and the layout designer on to one
 * shared service proxy. Each function fetches the proxy from Gfx(), makes a single call through
 * its arrow operator and hands back the result, if there is one, unchanged. Nothing is checked,
 * cached or caught here, so exceptions reach the caller, who must also keep the calls in order.
 */
#include "core/gfx_functions.h"

#include "core/service_proxy.h"

namespace {

using GFX_Functions = ServiceProxy<GFX_FunctionsInterface>;

GFX_Functions& Gfx()
{
    // A local static is built when control first gets here, not at program load, so the proxy
    // doesn't depend on the order in which other files' globals are built.
    static GFX_Functions proxy;
    return proxy;
}

} // namespace

PR_PAGEMETRIC_EX GfxGetPrinterSettings(VTPrinterType printer, PRINTER_KIND kind)
{
    return Gfx()->GetPrinterSettings(printer, kind);
}

bool GfxSetPrinterSettings(VTPrinterType printer, PRINTER_KIND kind, const PR_PAPER& paper, bool landscape,
                           std::uint16_t subSubDoc)
{
    return Gfx()->SetPrinterSettings(printer, kind, paper, landscape, subSubDoc);
}

FormPrintData GfxGetFormPrintData(VTPrinterType printer, PRINTER_KIND kind)
{
    return Gfx()->GetFormPrintData(printer, kind);
}

void GfxAlignFields(VTPrinterType printer, PRINTER_KIND kind, PrintGeneric& form)
{
    Gfx()->AlignFields(printer, kind, form);
}

CF_FONT GfxRegisterFont(std::uint16_t printerOrJob, const VTFontTAG& font)
{
    return Gfx()->RegisterFont(printerOrJob, font);
}

std::optional<VTFontTAG> GfxGetPrinterFont(VTPrinterType printer, PRINTER_KIND kind, CF_FONT code)
{
    return Gfx()->GetPrinterFont(printer, kind, code);
}

std::optional<VTFontTAG> GfxGetStockFont(CF_FONT code)
{
    return Gfx()->GetStockFont(code);
}

// `font` goes on by reference, so the user's choice lands directly in the caller's object.
bool GfxChooseFont(VTPrinterType printer, PRINTER_KIND kind, VTFontTAG& font, std::string_view sample)
{
    return Gfx()->ChooseFont(printer, kind, font, sample);
}

bool GfxPrintTableRow(PrintJobNumber job, const CUSTOM_FORM_INFO& info)
{
    return Gfx()->PrintTableRow(job, info);
}

void GfxBeginBatchJob(PrintJobNumber job)
{
    Gfx()->BeginBatchJob(job);
}

void GfxAfterPrintJob()
{
    Gfx()->AfterPrintJob();
}

// The PDF calls take no job number: the setting isn't tied to one job and lasts until
// GfxEndPdfOutput.
bool GfxBeginPdfOutput()
{
    return Gfx()->BeginPdfOutput();
}

void GfxSetPdfOutputFile(const std::filesystem::path& path)
{
    Gfx()->SetPdfOutputFile(path);
}

bool GfxGetPdfResult()
{
    return Gfx()->GetPdfResult();
}

void GfxEndPdfOutput()
{
    Gfx()->EndPdfOutput();
}

void GfxWriteUrlToPdf(std::string_view url)
{
    Gfx()->WriteUrlToPdf(url);
}

LogoConversion GfxConvertLogoFile(Util::TString& fileName)
{
    return Gfx()->ConvertLogoFile(fileName);
}

PrintJobNumber GfxOpenDrawJob(VTPrinterType printer, const DrawJobDocument& document)
{
    return Gfx()->OpenDrawJob(printer, document);
}

bool GfxInitDrawJob(PrintJobNumber job)
{
    return Gfx()->InitDrawJob(job);
}

bool GfxResetDrawJob(PrintJobNumber job)
{
    return Gfx()->ResetDrawJob(job);
}

// Level 6, for example, gives 6 * 16 = 96 pixels per inch.
bool GfxSetZoomLevel(PrintJobNumber job, int level)
{
    return Gfx()->SetZoomLevel(job, level);
}

void GfxSetScrollOrigin(PrintJobNumber job, std::int32_t x, std::int32_t y)
{
    Gfx()->SetScrollOrigin(job, x, y);
}

// Only this call takes the device context and view. The steps up to GfxEndEditorPaint name just
// the job, so `dc` must stay valid until then.
void GfxBeginEditorPaint(PrintJobNumber job, HDC dc, const RECT& view)
{
    Gfx()->BeginEditorPaint(job, dc, view);
}

void GfxEditorPaintStep(PrintJobNumber job)
{
    Gfx()->EditorPaintStep(job);
}

void GfxDrawField(PrintJobNumber job, const CF_FIELD& field, std::string_view text)
{
    Gfx()->DrawField(job, field, text);
}

void GfxEndEditorPaint(PrintJobNumber job)
{
    Gfx()->EndEditorPaint(job);
}
