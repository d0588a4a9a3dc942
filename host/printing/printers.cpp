/*
 * Keeps the page that each printer type prints on. SetPrinterPage checks the paper with Measure,
 * lays out the page with PageOf and stores it through PageOfPrinter. GetPrinterPage copies the
 * stored page and adds the minimum margins, which are looked up on each call and are not part of
 * what is stored.
 */
#include "printing/printers.h"

#include "host/base/log.h"
#include "host/base/settings.h"
#include "printing/engine_answers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace {

// Paper is measured in tenths of a millimetre: letter's length of 2794 is 11 inches.
constexpr std::int32_t kTenthsPerInch = 254;

// Length comes before width, for upright paper. The first entry is also the page of a printer type
// that has not been set.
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
        // The shorter and the longer side are compared, so it does not matter which one is given
        // as the length.
        const bool taken =
            std::min(paper.length, paper.width) >= kShortestSide && std::max(paper.length, paper.width) <= kLongestSide;
        return taken ? std::optional(paper) : std::nullopt;
    }
    // For a known size the caller's lengths are ignored and those of the table are used.
    const auto known = std::ranges::find(kPapers, paper.size, &PR_PAPER::size);
    return known != std::end(kPapers) ? std::optional(*known) : std::nullopt;
}

PR_PAGEMETRIC_EX PageOf(const PR_PAPER& paper, bool landscape, std::uint16_t subSubDoc)
{
    // Multiplying comes first because the division drops the remainder: 2159 / 254 alone would
    // give 8 and lose half an inch of letter's width.
    SIZE extent{paper.width * kUnitsPerInch / kTenthsPerInch, paper.length * kUnitsPerInch / kTenthsPerInch};
    // Only the extent is turned; the paper keeps its upright lengths beside the landscape flag.
    if (landscape)
        std::swap(extent.cx, extent.cy);
    return {.page = {extent.cx - 2 * kDefaultMargin, extent.cy - 2 * kDefaultMargin, kDefaultMargin, kDefaultMargin},
            .margins = {kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin},
            .extent = extent,
            .paper = paper,
            .landscape = landscape,
            .subSubDoc = subSubDoc};
}

constexpr PR_MARGINS kUsualMinimumMargins{kUnprintableMargin, kUnprintableMargin, kUnprintableMargin,
                                          kUnprintableMargin};

/// Four lengths of at most an inch, apart by commas or blanks: left, right, top and bottom.
std::optional<PR_MARGINS> ReadMargins(std::string_view text)
{
    std::array<std::int32_t, 4> sides{};
    std::size_t found = 0;
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    while (next != end) {
        if (*next == ',' || *next == ' ') {
            ++next;
            continue;
        }
        double inches = 0;
        const auto [after, error] = std::from_chars(next, end, inches);
        // The count is checked before a length is stored, so a fifth one makes the text invalid
        // instead of being written past the array.
        if (error != std::errc() || inches < 0 || inches > 1 || found == sides.size())
            return std::nullopt;
        sides[found++] = static_cast<std::int32_t>(std::lround(inches * kUnitsPerInch));
        next = after;
    }
    if (found != sides.size())
        return std::nullopt;
    return PR_MARGINS{.left = sides[0], .right = sides[1], .top = sides[2], .bottom = sides[3]};
}

/// What the printer cannot reach: [Printing] MinimumMargins in data.ini, which a user sets to what their printer's
/// manual says.
PR_MARGINS MinimumMargins(VTPrinterType printer)
{
    // A scripted answer goes before the setting, and the setting before the usual quarter of an
    // inch. A script that gives no margins leaves the question to the setting.
    if (const auto& scripted = ScriptedAnswers().minimumMargins)
        if (const std::optional<PR_MARGINS> margins = scripted(printer))
            return *margins;
    const std::optional<Util::TString> setting = FindSetting(IniFile::Data, "Printing", "MinimumMargins");
    if (!setting)
        return kUsualMinimumMargins;
    const std::optional<PR_MARGINS> margins = ReadMargins(*setting);
    if (!margins)
        Log(LogLevel::Failure, "[Printing] MinimumMargins must be four lengths in inches of at most 1: left, right, "
                               "top and bottom. The printer is taken to reach to a quarter of an inch of each edge.");
    return margins.value_or(kUsualMinimumMargins);
}

PR_PAGEMETRIC_EX& PageOfPrinter(VTPrinterType printer)
{
    static std::map<VTPrinterType, PR_PAGEMETRIC_EX> pages;
    // The letter page is stored only for a type that has no entry yet. The reference leads to the
    // stored page itself, which is how SetPrinterPage changes it.
    return pages.try_emplace(printer, PageOf(kPapers[0], false, SubSubDoc::kBlankPaperWithLines)).first->second;
}

} // namespace

PR_PAGEMETRIC_EX GetPrinterPage(VTPrinterType printer)
{
    PR_PAGEMETRIC_EX page = PageOfPrinter(printer);
    page.minimumMargins = MinimumMargins(printer);
    return page;
}

bool SetPrinterPage(VTPrinterType printer, const PR_PAPER& paper, bool landscape, std::uint16_t subSubDoc)
{
    // Measured before the stored page is touched, so that refused paper changes nothing.
    const std::optional<PR_PAPER> measured = Measure(paper);
    if (!measured)
        return false;
    // Templates pass 0, which leaves the paper type as it is.
    PR_PAGEMETRIC_EX& page = PageOfPrinter(printer);
    // The old paper type is read while the new page is being built, before the assignment replaces
    // it.
    page = PageOf(*measured, landscape, subSubDoc != 0 ? subSubDoc : page.subSubDoc);
    return true;
}
