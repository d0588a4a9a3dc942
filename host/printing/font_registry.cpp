/*
 * Numbers fonts by their place in m_Fonts. The stock fonts come first, at 0 to kLast, and
 * registered ones are appended behind them and never removed, so a number stays good for the life
 * of the process. Being a deque, the list also keeps references from Get() valid while it grows at
 * its end. AsPrinted() works out the variant for an entry's format at the time of printing and
 * stores nothing.
 */
#include "printing/font_registry.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr COLORREF kAccent = MakeColor(0x1F, 0x3A, 0x5F);
constexpr int kCompanyNamePoints = 16;
constexpr COLORREF kLinkBlue = MakeColor(0x0B, 0x57, 0xB0);

// The size is stored as a negative height, so 24 points become -24.
VTFontTAG MakeFont(int points, std::int32_t weight, COLORREF color)
{
    return {{.height = -points, .weight = weight, .faceName = "Arial"}, GlueColorRefToColor(color)};
}

// A code without a case of its own gets plain black at 9 points.
VTFontTAG MakeStockFont(CF_FONT code)
{
    switch (code) {
    case StockFont::kCompany:
        return MakeFont(10, LOGFONTA::kNormalWeight, kBlack);
    case StockFont::kLabel:
        return MakeFont(8, LOGFONTA::kBoldWeight, kAccent);
    case StockFont::kTitle:
        return MakeFont(24, LOGFONTA::kBoldWeight, kAccent);
    case StockFont::kTotal:
        return MakeFont(11, LOGFONTA::kBoldWeight, kAccent);
    case StockFont::kSubtotal:
        return MakeFont(9, LOGFONTA::kBoldWeight, kAccent);
    case StockFont::kLink:
        return MakeFont(9, LOGFONTA::kNormalWeight, kLinkBlue);
    default:
        return MakeFont(9, LOGFONTA::kNormalWeight, kBlack);
    }
}

// The tuple holds references into `font`, so the font must outlive the comparison. The colour lies
// outside LOGFONTA and plays no part.
auto LookOf(const LOGFONTA& font)
{
    return std::tie(font.height, font.weight, font.italic, font.underline, font.strikeOut, font.faceName);
}

} // namespace

FontRegistry& FontRegistry::Instance()
{
    static FontRegistry registry;
    return registry;
}

FontRegistry::FontRegistry()
{
    // The loop must run in the order of the codes, because the index in m_Fonts is the code.
    for (CF_FONT code = 0; code <= StockFont::kLast; ++code)
        m_Fonts.push_back(MakeStockFont(code));
}

CF_FONT FontRegistry::Register(const VTFontTAG& font)
{
    // The search skips the stock fonts, so a font equal to one of them still gets a number of its
    // own. The first font registered gets kLast + 1, and registering it again returns the same
    // number.
    const auto found = std::find(m_Fonts.begin() + StockFont::kLast + 1, m_Fonts.end(), font);
    // Worked out before the push_back, which invalidates the iterators. When nothing was found,
    // the distance to the end is the index that the new font is about to take.
    const auto code = static_cast<CF_FONT>(found - m_Fonts.begin());
    if (found == m_Fonts.end())
        m_Fonts.push_back(font);
    return code;
}

std::optional<VTFontTAG> FontRegistry::Find(CF_FONT code) const
{
    return Has(code) ? std::optional(Get(code)) : std::nullopt;
}

const VTFontTAG& FontRegistry::Get(CF_FONT code) const
{
    return m_Fonts[Has(code) ? code : StockFont::kData];
}

VTFontTAG FontRegistry::AsPrinted(CF_FONT code, CF_FORMAT format) const
{
    VTFontTAG font = Get(code);
    // The look is captured before any change to `font`, so the letterhead test still sees the
    // original. A company font at 10 points that is both emphasized and letterhead is first made
    // bold, then still matches and becomes 16 points bold. Looks are compared, not numbers, so a
    // registered font that looks like a stock one is treated like it.
    const auto looksAlike = [look = Get(code).lfFont](const VTFontTAG& stock) {
        return LookOf(stock.lfFont) == LookOf(look);
    };
    if ((format & FieldFormat::kEmphasized) &&
        std::any_of(m_Fonts.begin(), m_Fonts.begin() + StockFont::kLast + 1, looksAlike))
        font.lfFont.weight = LOGFONTA::kBoldWeight;
    // Replaces the face and size but keeps the entry's colour.
    if ((format & FieldFormat::kLetterhead) && looksAlike(m_Fonts[StockFont::kCompany]))
        font.lfFont = MakeFont(kCompanyNamePoints, LOGFONTA::kBoldWeight, kBlack).lfFont;
    return font;
}
