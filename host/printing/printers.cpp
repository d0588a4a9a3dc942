#include "printing/printers.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr std::int32_t kTenthsPerInch = 254;

constexpr PR_PAPER kPapers[] = {{PaperSize::kLetter, 2794, 2159},
                                {PaperSize::kTabloid, 4318, 2794},
                                {PaperSize::kLegal, 3556, 2159},
                                {PaperSize::kA3, 4200, 2970},
                                {PaperSize::kA4, 2970, 2100}};

constexpr std::int32_t kShortestSide = 3 * kTenthsPerInch;
constexpr std::int32_t kLongestSide = 48 * kTenthsPerInch;

/// The paper with its true lengths; nothing when no printer takes it.
std::optional<PR_PAPER> Measure(const PR_PAPER& paper)
{
    if (paper.size == PaperSize::kCustom) {
        const bool taken =
            std::min(paper.length, paper.width) >= kShortestSide && std::max(paper.length, paper.width) <= kLongestSide;
        return taken ? std::optional(paper) : std::nullopt;
    }
    const auto known = std::ranges::find(kPapers, paper.size, &PR_PAPER::size);
    return known != std::end(kPapers) ? std::optional(*known) : std::nullopt;
}

PR_PAGEMETRIC_EX PageOf(const PR_PAPER& paper, bool landscape, std::uint16_t subSubDoc)
{
    SIZE extent{paper.width * kUnitsPerInch / kTenthsPerInch, paper.length * kUnitsPerInch / kTenthsPerInch};
    if (landscape)
        std::swap(extent.cx, extent.cy);
    return {.page = {extent.cx - 2 * kDefaultMargin, extent.cy - 2 * kDefaultMargin, kDefaultMargin, kDefaultMargin},
            .minimumMargins = {kUnprintableMargin, kUnprintableMargin, kUnprintableMargin, kUnprintableMargin},
            .margins = {kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin},
            .extent = extent,
            .paper = paper,
            .landscape = landscape,
            .subSubDoc = subSubDoc};
}

PR_PAGEMETRIC_EX& PageOfPrinter(VTPrinterType printer)
{
    static std::map<VTPrinterType, PR_PAGEMETRIC_EX> pages;
    return pages.try_emplace(printer, PageOf(kPapers[0], false, SubSubDoc::kBlankPaperWithLines)).first->second;
}

} // namespace

PR_PAGEMETRIC_EX GetPrinterPage(VTPrinterType printer)
{
    return PageOfPrinter(printer);
}

bool SetPrinterPage(VTPrinterType printer, const PR_PAPER& paper, bool landscape, std::uint16_t subSubDoc)
{
    const std::optional<PR_PAPER> measured = Measure(paper);
    if (!measured)
        return false;
    // Templates pass 0, which leaves the paper type as it is.
    PR_PAGEMETRIC_EX& page = PageOfPrinter(printer);
    page = PageOf(*measured, landscape, subSubDoc != 0 ? subSubDoc : page.subSubDoc);
    return true;
}
