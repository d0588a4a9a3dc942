#pragma once

#include "host/printing/print_types.h"
#include "host/windows/binder.h"

class UTagBufReader;
class UTagBufWriter;
struct UTag;

/// The page set-up of a template: its paper, margins and copies, and the print options that belong to the page.
///
/// Setters accept a change callback, so that binders can call them, and never call it. A refused value changes nothing.
class CPageInfo
{
public:
    /// Names the family of printer settings; it must be set before anything is asked of the printer.
    void SetWhichPrinter(PRINTER_KIND kind) { m_whichPrinter = kind; }
    /// Takes the printer's page and one copy; with `all`, resets the print options too.
    void SetDefaults(VTPrinterType printer, bool all);

    /// Whether the template's own paper and orientation are put on the printer while it prints.
    const bool& GetUseSpecifiedPrinterSettings() const { return m_UseSpecifiedSettings; }
    Result SetUseSpecifiedPrinterSettings(bool use, CBFunctor0 onChange = {});
    /// Turning the page clears the margins.
    const bool& GetIsLandscape() const { return m_Metrics.landscape; }
    Result SetIsLandscape(bool landscape, CBFunctor0 onChange = {});
    /// The paper size, with `PaperSize::kCustom` for any that the set-up does not offer. A new one clears the margins.
    int GetPaperSize() const;
    int GetRealPaperSize() const { return m_Metrics.paper.size; }
    Result SetPaperSize(int size, CBFunctor0 onChange = {});
    /// The sheet in inches: more than 0 and up to 129.
    BalType GetPaperLength() const;
    Result SetPaperLength(const BalType& inches, CBFunctor0 onChange = {});
    Result ValidatePaperLength(const BalType& inches) const;
    BalType GetPaperWidth() const;
    Result SetPaperWidth(const BalType& inches, CBFunctor0 onChange = {});
    Result ValidatePaperWidth(const BalType& inches) const { return ValidatePaperLength(inches); }
    /// From 1 to 9999.
    const std::uint16_t& GetNumberOfCopies() const { return m_Copies; }
    Result SetNumberOfCopies(std::uint16_t copies, CBFunctor0 onChange = {});
    Result ValidateNumberOfCopies(std::uint16_t copies) const;

    /// Whether pages print their numbers, taxable lines their mark, and quantities their trailing zeros.
    const bool& GetPrintPageNumbers() const { return m_PrintPageNumbers; }
    Result SetPrintPageNumbers(bool print, CBFunctor0 onChange = {});
    const bool& GetPrintTaxableMark() const { return m_PrintTaxableMark; }
    Result SetPrintTaxableMark(bool print, CBFunctor0 onChange = {});
    const bool& GetPrintTrailingZeros() const { return m_PrintTrailingZeros; }
    Result SetPrintTrailingZeros(bool print, CBFunctor0 onChange = {});
    /// The fewest decimals of a quantity while trailing zeros print: 0 to 5. Any other value is ignored.
    short GetMinTrailingZeros() const { return m_MinTrailingZeros; }
    Result SetMinTrailingZeros(short decimals, CBFunctor0 onChange = {});
    /// Whether the total prints on the last page alone.
    const bool& GetShowTotalOnLastPageOnly() const { return m_ShowTotalOnLastPageOnly; }
    Result SetShowTotalOnLastPageOnly(bool lastOnly, CBFunctor0 onChange = {});
    /// Turns trailing zeros off, for a record from before they could be printed.
    void BrenvikTrailingZeroUpdate();

    /// The paper type and whether lines are drawn, as one code.
    const std::uint16_t& GetSubSubDoc() const { return m_Metrics.subSubDoc; }
    Result SetSubSubDoc(std::uint16_t code, CBFunctor0 onChange = {});
    /// The sub-sub-document code of the paper without lines: SubSubDoc::kPreprintedForms, kBlankPaper or kLetterhead.
    std::uint16_t GetPaperType() const;
    Result SetPaperType(std::uint16_t type, CBFunctor0 onChange = {});
    Result ValidatePaperType(std::uint16_t type) const;
    /// Lines cannot be drawn on preprinted forms.
    bool GetDrawLines() const;
    Result SetDrawLines(bool draw, CBFunctor0 onChange = {});
    Result ValidateDrawLines(bool draw) const;

    /// The margins in page units.
    D_RECT GetMargins() const;
    void SetMargins(const D_RECT& margins);
    /// The page as last measured, with the template's own margins, paper and orientation. Without a printer kind
    /// nothing is copied.
    void GetMetrics(PR_PAGEMETRIC_EX& metrics) const;
    /// The same, starting from zeros.
    PR_PAGEMETRIC_EX GetMetrics() const;

    /// Puts the template's own settings on the printer; false when it refuses them. Calls nest, and each needs its
    /// `RestorePrinterSettings` whatever it answered.
    bool SavePrinterSettings(VTPrinterType printer);
    /// Gives the printer its own settings back at the outermost call.
    void RestorePrinterSettings(VTPrinterType printer);
    /// Measures the page again, on the template's paper.
    void RefreshMetrics(VTPrinterType printer);

    /// Reads the page part whose tag was just read. The values read before a failure are kept.
    bool Read(UTagBufReader& reader, const UTag& tag);
    /// Adds the page part to a template record.
    bool Write(UTagBufWriter& writer) const;

    /// Binders for the print set-up tabs; they must not outlive the page set-up.
    Binder UseSpecifiedPrinterSettingsBinder();
    Binder IsLandscapeBinder();
    Binder PaperSizeBinder();
    Binder PaperLengthBinder();
    Binder PaperWidthBinder();
    Binder NumberOfCopiesBinder();
    Binder PrintPageNumbersBinder();
    Binder PrintTaxableMarkBinder();
    Binder PrintTrailingZerosBinder();
    Binder MinTrailingZerosBinder();
    Binder ShowTotalOnLastPageOnlyBinder();
    Binder PaperTypeBinder();
    Binder DrawLinesBinder();

protected:
    /// Whether the printer's saved paper and orientation are the template's.
    bool PrinterMatchesSpecifiedSettings() const;
    bool ReadPageInfo(UTagBufReader& reader);
    bool ReadPageMetrics(UTagBufReader& reader);
    bool WritePageInfo(UTagBufWriter& writer) const;
    bool WritePageMetrics(UTagBufWriter& writer) const;

private:
    static constexpr short kMaxTrailingZeros = 5;

    bool VerifyPrinterIsSet() const;
    bool ApplyToPrinter(VTPrinterType printer, const PR_PAGEMETRIC_EX& settings) const;
    Result SetPaperDimension(std::int32_t& tenthsOfMillimetre, const BalType& inches);

    PRINTER_KIND m_whichPrinter = PRINTER_KIND::None;
    bool m_UseSpecifiedSettings = false;
    std::uint16_t m_Copies = 0;
    bool m_PrintPageNumbers = false;
    bool m_PrintTaxableMark = false;
    PR_PAGEMETRIC_EX m_Metrics;
    /// The printer's own settings while the template's are applied.
    PR_PAGEMETRIC_EX m_PrinterMetrics;
    /// How many calls of `SavePrinterSettings` are open.
    int m_oldMetricSaved = 0;
    bool m_PrintTrailingZeros = false;
    short m_MinTrailingZeros = 0;
    bool m_ShowTotalOnLastPageOnly = false;
};
