/*
 * Keeps a template's page set-up in memory and lends its paper to the printer while a form prints
 * or is measured. Values reach the members through setters that check them where a range applies,
 * and the binders tie those same getters, setters and validators to the set-up tabs. Paper type
 * and drawn lines share the one code in `m_Metrics.subSubDoc`, so each is worked out from it and
 * setting one has to carry the other along. The printer kind must be set first, and
 * `SavePrinterSettings` and `RestorePrinterSettings` must pair up, as they share the count in
 * `m_oldMetricSaved`.
 */
#include "core/page_info.h"

#include "core/gfx_functions.h"
#include "host/base/log.h"

namespace {

constexpr std::uint16_t kMaxCopies = 9999;
constexpr double kTenthsOfMillimetrePerInch = 254.0;
// About 129 inches. It is also the largest side that survives storage, where a paper side is
// written as a 16-bit word and read back signed.
constexpr double kMaxPaperDimension = 32767;

// `T` is deduced from both arguments, so a value of another type than the member fails to compile
// instead of being narrowed.
template <typename T>
Result Store(T& member, T value)
{
    member = value;
    return kOk;
}

BalType ToInches(std::int32_t tenthsOfMillimetre)
{
    return Double2Bal(tenthsOfMillimetre / kTenthsOfMillimetrePerInch).AsQuantity();
}

double ToTenthsOfMillimetre(const BalType& inches)
{
    return Bal2Double(inches) * kTenthsOfMillimetrePerInch;
}

/// A paper type is the sub-sub-document code of the paper without lines.
std::uint16_t SubSubDocOf(std::uint16_t paperType, bool drawLines)
{
    // Relies on each code with lines being one above its plain code; `GetPaperType` takes the one
    // off again. Preprinted forms have no such neighbour, so choosing them drops the lines without
    // an error.
    return drawLines && paperType != SubSubDoc::kPreprintedForms ? paperType + 1 : paperType;
}

} // namespace

bool CPageInfo::VerifyPrinterIsSet() const
{
    return Util::Ops::Verify(m_whichPrinter != PRINTER_KIND::None, "m_whichPrinter != NO_KINDOF_PRINTER");
}

void CPageInfo::SetDefaults(VTPrinterType printer, bool all)
{
    if (!VerifyPrinterIsSet())
        return;
    m_Copies = 1;
    m_UseSpecifiedSettings = false;
    // Replaces the whole metrics, margins, paper and orientation included, so the code for the
    // paper type has to be reset after this line.
    m_Metrics = GfxGetPrinterSettings(printer, m_whichPrinter);
    m_Metrics.subSubDoc = SubSubDoc::kOrdinary;
    // Forgets any open `SavePrinterSettings`, so this must not run between a save and its restore:
    // the restore would fail its check and leave the printer as it is.
    m_oldMetricSaved = 0;
    if (all) {
        m_PrintPageNumbers = true;
        m_PrintTaxableMark = false;
        m_PrintTrailingZeros = false;
        m_MinTrailingZeros = 0;
        m_ShowTotalOnLastPageOnly = false;
    }
}

Result CPageInfo::SetUseSpecifiedPrinterSettings(bool use, CBFunctor0)
{
    return Store(m_UseSpecifiedSettings, use);
}

Result CPageInfo::SetIsLandscape(bool landscape, CBFunctor0)
{
    // Compared before the store, so that setting the orientation already held keeps the margins.
    if (landscape != m_Metrics.landscape)
        m_Metrics.margins = {};
    return Store(m_Metrics.landscape, landscape);
}

int CPageInfo::GetPaperSize() const
{
    using namespace PaperSize;
    for (const int offered : {kLetter, kTabloid, kLegal, kA3, kA4})
        if (m_Metrics.paper.size == offered)
            return offered;
    return kCustom;
}

Result CPageInfo::SetPaperSize(int size, CBFunctor0)
{
    // Only the size code changes here. The stored length and width stay, and for any size but
    // `kCustom` they play no part in `PrinterMatchesSpecifiedSettings`.
    if (size != m_Metrics.paper.size)
        m_Metrics.margins = {};
    return Store(m_Metrics.paper.size, size);
}

BalType CPageInfo::GetPaperLength() const
{
    return ToInches(m_Metrics.paper.length);
}

BalType CPageInfo::GetPaperWidth() const
{
    return ToInches(m_Metrics.paper.width);
}

Result CPageInfo::ValidatePaperLength(const BalType& inches) const
{
    // Compared in stored units: 11 inches gives 2794 and passes, 130 inches gives 33020 and is
    // refused.
    const double dimension = ToTenthsOfMillimetre(inches);
    return dimension > 0 && dimension <= kMaxPaperDimension ? kOk : kInvalidArgument;
}

Result CPageInfo::SetPaperDimension(std::int32_t& tenthsOfMillimetre, const BalType& inches)
{
    const Result result = ValidatePaperLength(inches);
    // The cast drops the fraction, so 8.27 inches, or 2100.58 units, is stored as 2100. The check
    // before it keeps the cast within range.
    return Failed(result) ? result : Store(tenthsOfMillimetre, static_cast<std::int32_t>(ToTenthsOfMillimetre(inches)));
}

Result CPageInfo::SetPaperLength(const BalType& inches, CBFunctor0)
{
    return SetPaperDimension(m_Metrics.paper.length, inches);
}

Result CPageInfo::SetPaperWidth(const BalType& inches, CBFunctor0)
{
    return SetPaperDimension(m_Metrics.paper.width, inches);
}

Result CPageInfo::ValidateNumberOfCopies(std::uint16_t copies) const
{
    return copies >= 1 && copies <= kMaxCopies ? kOk : kInvalidArgument;
}

Result CPageInfo::SetNumberOfCopies(std::uint16_t copies, CBFunctor0)
{
    const Result result = ValidateNumberOfCopies(copies);
    return Failed(result) ? result : Store(m_Copies, copies);
}

Result CPageInfo::SetPrintPageNumbers(bool print, CBFunctor0)
{
    return Store(m_PrintPageNumbers, print);
}

Result CPageInfo::SetPrintTaxableMark(bool print, CBFunctor0)
{
    return Store(m_PrintTaxableMark, print);
}

Result CPageInfo::SetPrintTrailingZeros(bool print, CBFunctor0)
{
    return Store(m_PrintTrailingZeros, print);
}

Result CPageInfo::SetMinTrailingZeros(short decimals, CBFunctor0)
{
    if (decimals >= 0 && decimals <= kMaxTrailingZeros)
        m_MinTrailingZeros = decimals;
    // An ignored value is answered with `kOk` as well, so the result does not tell whether the
    // value was taken.
    return kOk;
}

Result CPageInfo::SetShowTotalOnLastPageOnly(bool lastOnly, CBFunctor0)
{
    return Store(m_ShowTotalOnLastPageOnly, lastOnly);
}

void CPageInfo::BrenvikTrailingZeroUpdate()
{
    m_PrintTrailingZeros = false;
    m_MinTrailingZeros = 0;
}

Result CPageInfo::SetSubSubDoc(std::uint16_t code, CBFunctor0)
{
    // Takes any code unchecked; `SetPaperType` and `SetDrawLines` do their checks before they come
    // here.
    return Store(m_Metrics.subSubDoc, code);
}

std::uint16_t CPageInfo::GetPaperType() const
{
    // A code that is not one of the two with lines comes back unchanged, even if it is no valid
    // paper type.
    return GetDrawLines() ? GetSubSubDoc() - 1 : GetSubSubDoc();
}

Result CPageInfo::ValidatePaperType(std::uint16_t type) const
{
    return type == SubSubDoc::kPreprintedForms || type == SubSubDoc::kBlankPaper || type == SubSubDoc::kLetterhead
               ? kOk
               : kInvalidArgument;
}

Result CPageInfo::SetPaperType(std::uint16_t type, CBFunctor0)
{
    const Result result = ValidatePaperType(type);
    // The lines are read from the old code before the new one replaces it, which is how they
    // outlast a change between blank paper and letterhead.
    return Failed(result) ? result : SetSubSubDoc(SubSubDocOf(type, GetDrawLines()));
}

bool CPageInfo::GetDrawLines() const
{
    return GetSubSubDoc() == SubSubDoc::kBlankPaperWithLines || GetSubSubDoc() == SubSubDoc::kLetterheadWithLines;
}

Result CPageInfo::ValidateDrawLines(bool draw) const
{
    // While the current code belongs to no known paper type, turning lines off is refused too.
    if (Failed(ValidatePaperType(GetPaperType())))
        return kUnexpected;
    return draw && GetPaperType() == SubSubDoc::kPreprintedForms ? kInvalidArgument : kOk;
}

Result CPageInfo::SetDrawLines(bool draw, CBFunctor0)
{
    const Result result = ValidateDrawLines(draw);
    return Failed(result) ? result : SetSubSubDoc(SubSubDocOf(GetPaperType(), draw));
}

D_RECT CPageInfo::GetMargins() const
{
    const PR_MARGINS& margins = m_Metrics.margins;
    return {.left = margins.left, .top = margins.top, .right = margins.right, .bottom = margins.bottom};
}

void CPageInfo::SetMargins(const D_RECT& margins)
{
    // Designated initialisers must follow the order of declaration, and `PR_MARGINS` has right
    // before top where `D_RECT` has top before right.
    m_Metrics.margins = {.left = margins.left, .right = margins.right, .top = margins.top, .bottom = margins.bottom};
}

void CPageInfo::GetMetrics(PR_PAGEMETRIC_EX& metrics) const
{
    if (VerifyPrinterIsSet())
        metrics = m_Metrics;
}

PR_PAGEMETRIC_EX CPageInfo::GetMetrics() const
{
    PR_PAGEMETRIC_EX metrics;
    GetMetrics(metrics);
    return metrics;
}

bool CPageInfo::PrinterMatchesSpecifiedSettings() const
{
    // Custom paper is the same only if its length and width agree too; for other sizes the code
    // alone decides. `m_PrinterMetrics` must have been filled by `SavePrinterSettings`.
    const bool samePaper = m_Metrics.paper.size == PaperSize::kCustom
                               ? m_PrinterMetrics.paper == m_Metrics.paper
                               : m_PrinterMetrics.paper.size == m_Metrics.paper.size;
    return samePaper && m_PrinterMetrics.landscape == m_Metrics.landscape;
}

bool CPageInfo::ApplyToPrinter(VTPrinterType printer, const PR_PAGEMETRIC_EX& settings) const
{
    return GfxSetPrinterSettings(printer, m_whichPrinter, settings.paper, settings.landscape, settings.subSubDoc);
}

bool CPageInfo::SavePrinterSettings(VTPrinterType printer)
{
    if (!VerifyPrinterIsSet())
        return false;
    bool accepted = true;
    // Only the outermost call touches the printer. A nested one would otherwise record the
    // template's settings as the printer's own.
    if (m_UseSpecifiedSettings && m_oldMetricSaved == 0) {
        m_PrinterMetrics = GfxGetPrinterSettings(printer, m_whichPrinter);
        accepted = PrinterMatchesSpecifiedSettings() || ApplyToPrinter(printer, m_Metrics);
    }
    // Counted even when the printer refused or no settings are specified, so that each restore
    // finds its save.
    ++m_oldMetricSaved;
    return accepted;
}

void CPageInfo::RestorePrinterSettings(VTPrinterType printer)
{
    if (!Util::Ops::Verify(m_oldMetricSaved > 0, "m_oldMetricSaved > 0"))
        return;
    // Nothing notes whether the save applied anything; the same comparison is made again. The
    // option, paper and orientation must therefore stay unchanged between the two calls. With two
    // saves open, the first restore finds a count of 2 and only lowers it, and the second finds 1
    // and gives the settings back.
    if (m_UseSpecifiedSettings && m_oldMetricSaved == 1 && !PrinterMatchesSpecifiedSettings())
        ApplyToPrinter(printer, m_PrinterMetrics);
    --m_oldMetricSaved;
}

void CPageInfo::RefreshMetrics(VTPrinterType printer)
{
    if (!VerifyPrinterIsSet())
        return;
    // Has to come before the measuring, so that specified paper is on the printer by then.
    SavePrinterSettings(printer);
    PR_PAGEMETRIC_EX measured = GfxGetPrinterSettings(printer, m_whichPrinter);
    measured.margins = m_Metrics.margins;
    // Paper and orientation are carried over because the restore below compares them with the
    // printer's saved ones.
    measured.paper = m_Metrics.paper;
    measured.landscape = m_Metrics.landscape;
    measured.subSubDoc = SubSubDoc::kOrdinary;
    m_Metrics = measured;
    RestorePrinterSettings(printer);
}

Binder CPageInfo::UseSpecifiedPrinterSettingsBinder()
{
    return MakeBinder(*this, &CPageInfo::GetUseSpecifiedPrinterSettings, &CPageInfo::SetUseSpecifiedPrinterSettings);
}

Binder CPageInfo::IsLandscapeBinder()
{
    return MakeBinder(*this, &CPageInfo::GetIsLandscape, &CPageInfo::SetIsLandscape);
}

Binder CPageInfo::PaperSizeBinder()
{
    // Bound to the reduced size, so a tab sees `kCustom` for a size that is not offered;
    // `GetRealPaperSize` has the stored code.
    return MakeBinder(*this, &CPageInfo::GetPaperSize, &CPageInfo::SetPaperSize);
}

Binder CPageInfo::PaperLengthBinder()
{
    return MakeBinder(*this, &CPageInfo::GetPaperLength, &CPageInfo::SetPaperLength, &CPageInfo::ValidatePaperLength);
}

Binder CPageInfo::PaperWidthBinder()
{
    return MakeBinder(*this, &CPageInfo::GetPaperWidth, &CPageInfo::SetPaperWidth, &CPageInfo::ValidatePaperWidth);
}

Binder CPageInfo::NumberOfCopiesBinder()
{
    return MakeBinder(*this, &CPageInfo::GetNumberOfCopies, &CPageInfo::SetNumberOfCopies,
                      &CPageInfo::ValidateNumberOfCopies);
}

Binder CPageInfo::PrintPageNumbersBinder()
{
    return MakeBinder(*this, &CPageInfo::GetPrintPageNumbers, &CPageInfo::SetPrintPageNumbers);
}

Binder CPageInfo::PrintTaxableMarkBinder()
{
    return MakeBinder(*this, &CPageInfo::GetPrintTaxableMark, &CPageInfo::SetPrintTaxableMark);
}

Binder CPageInfo::PrintTrailingZerosBinder()
{
    return MakeBinder(*this, &CPageInfo::GetPrintTrailingZeros, &CPageInfo::SetPrintTrailingZeros);
}

Binder CPageInfo::MinTrailingZerosBinder()
{
    // No validator is bound; `SetMinTrailingZeros` itself drops values out of range.
    return MakeBinder(*this, &CPageInfo::GetMinTrailingZeros, &CPageInfo::SetMinTrailingZeros);
}

Binder CPageInfo::ShowTotalOnLastPageOnlyBinder()
{
    return MakeBinder(*this, &CPageInfo::GetShowTotalOnLastPageOnly, &CPageInfo::SetShowTotalOnLastPageOnly);
}

Binder CPageInfo::PaperTypeBinder()
{
    return MakeBinder(*this, &CPageInfo::GetPaperType, &CPageInfo::SetPaperType, &CPageInfo::ValidatePaperType);
}

Binder CPageInfo::DrawLinesBinder()
{
    // Works on the same code as `PaperTypeBinder`, so a new paper type can change the value seen
    // here.
    return MakeBinder(*this, &CPageInfo::GetDrawLines, &CPageInfo::SetDrawLines, &CPageInfo::ValidateDrawLines);
}
