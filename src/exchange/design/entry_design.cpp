/*
 * Turns one style of a design into changes to one print entry: font, text colour, justification,
 * borders and fill. The words of a style are looked up in small constant tables, and a word that a
 * table lacks falls back, in most cases to what the font or entry already has.
 * ApplyFontToPrintResInfo is the full path: it takes the font in use, changes a copy, adds that to
 * the form's font table and then sets the entry. The steps that can fail come before the first
 * change to the entry, so a failure leaves it whole.
 */
#include "exchange/design/entry_design.h"

#include "core/form_style.h"
#include "exchange/design/design_xml_parser.h"
#include "host/base/scope.h"

#include <algorithm>
#include <cstdlib>

namespace {

template <typename T>
struct Word
{
    std::string_view text;
    T value;
};

// Both flags travel together, so one word settles both: "underline" also switches strikeout off.
struct Decoration
{
    bool underline;
    bool strikeOut;
};

constexpr Word<HJUST> kHorizontal[] = {{"left", HJUST::Left}, {"center", HJUST::Center}, {"right", HJUST::Right}};
constexpr Word<VJUST> kVertical[] = {{"top", VJUST::Top}, {"middle", VJUST::Center}, {"bottom", VJUST::Bottom}};
constexpr Word<std::int32_t> kWeights[] = {{"regular", LOGFONTA::kNormalWeight}, {"bold", LOGFONTA::kBoldWeight}};
constexpr Word<bool> kSlants[] = {{"regular", false}, {"italic", true}};
constexpr Word<Decoration> kDecorations[] = {
    {"regular", {false, false}}, {"underline", {true, false}}, {"strikeout", {false, true}}};
// A thickness outside this table, such as "1", becomes kNone in ApplyFrame: the sides are drawn
// with no thickness bits added.
constexpr Word<CF_BORDER> kThicknesses[] = {
    {"0", FieldBorder::kThin}, {"2", FieldBorder::kTwoPoints}, {"3", FieldBorder::kThreePoints}};

constexpr int kMaxFontPoints = 1000;

// Gives the value of the first word that matches, or `otherwise`. Callers pass the present value
// as `otherwise` to keep a setting that the design leaves out or spells in an unlisted way.
template <typename T, std::size_t Count>
T ValueOf(std::string_view text, const Word<T> (&words)[Count], T otherwise)
{
    for (const Word<T>& word : words)
        if (IsDesignWord(text, word.text))
            return word.value;
    return otherwise;
}

bool ReadColor(const Util::TString& text, GlueColorTag& color, std::string_view check)
{
    return Util::Ops::Verify(HexToGlueColor(text, color), check);
}

/// The font that the field has on the style's side, or else the printer's, which is added for the while and named in
/// `temporary`.
bool GetPresentFont(CFormStyle& form, const FormField& field, EntrySide side, VTFontTAG& font, FontIndex& temporary)
{
    // `temporary` is set only when a printer font had to be added here. The caller then has to
    // remove that font, even if GetFontInfo fails afterwards.
    FontManager& fonts = *form.GetFontManager();
    FontIndex index = FONTMGR_NIL;
    field.GetCommonFont(side, index);
    if (index == FONTMGR_NIL) {
        index = AddPrinterFont(fonts, form.GetPrinterType(), form.GetPrinterKind(), StockFont::kData,
                               form.GetUseStockFonts());
        if (index == FONTMGR_NIL)
            return false;
        temporary = index;
    }
    return fonts.GetFontInfo(index, font);
}

bool ApplyTextColor(GlueColorTag& color, const CPrintResInfo& entry, const FieldDesignInfo& style,
                    const DesignXMLParser& design)
{
    // An empty colour is no failure: the font keeps the colour it came with.
    if (style.fontColor.empty())
        return true;
    // The style's colour is meant for a fill, which the template may not have.
    if (style.style == DesignStyle::kAsTemplate && !entry.GetFillBackground())
        return ReadColor(
            design.GetGlobalDefaultData().fontColor, color,
            "HexToGlueColor( (const_cast<DesignXMLParser*>(pDesignXML))->GetGlobalDefaultData().fontColor, "
            "fontColor)");
    return ReadColor(style.fontColor, color, "HexToGlueColor(fieldDesign.fontColor, fontColor)");
}

void ApplyFrame(CPrintResInfo& entry, const FieldDesignInfo& style)
{
    // The thickness is combined with the sides by OR. A boxed entry with "2" gets kAllSides |
    // kTwoPoints, and a ruled label with "3" gets kBottom | kThreePoints.
    const CF_BORDER thickness = ValueOf(style.borderThickness, kThicknesses, FieldBorder::kNone);
    switch (style.style) {
    case DesignStyle::kFilledBoxes:
    case DesignStyle::kBoxes:
        entry.SetBorder(FieldBorder::kAllSides | thickness);
        break;
    case DesignStyle::kRuled:
        entry.SetBorder((style.isLabel ? FieldBorder::kBottom : FieldBorder::kAllSides) | thickness);
        break;
    case DesignStyle::kFilled:
    case DesignStyle::kPlain:
        entry.SetBorder(FieldBorder::kNone);
        break;
    // Other styles, kAsTemplate among them, leave by this return, so both the border and the fill
    // flag stay as the template has them.
    default:
        return;
    }
    // A filled style without a fill colour switches the fill off, so the entry is not painted in
    // whatever colour it had before.
    const bool filled = style.style == DesignStyle::kFilledBoxes || style.style == DesignStyle::kFilled;
    entry.SetFillBackground(filled && !style.fillColor.empty());
}

} // namespace

bool IsDesignWord(std::string_view text, std::string_view word)
{
    return Util::CompareStrings(text, word) == 0;
}

bool HexToGlueColor(const Util::TString& hexColor, GlueColorTag& color)
{
    // The length is checked before any digit is taken, so the three substr calls below stay inside
    // the text.
    if (!Util::Ops::Verify(hexColor.starts_with('#') && hexColor.size() == std::string_view("#RRGGBB").size(),
                           "hexColor[0] == '#' && Util::StringLength(hexColor) == 7"))
        return false;
    // Widens two hex digits to a 16-bit channel by writing them twice: "80" becomes "8080", or
    // 32896, and "FF" becomes "FFFF", so full intensity stays full intensity.
    const auto channel = [&hexColor](std::size_t start) {
        constexpr int kHexadecimal = 16;
        const Util::TString pair = hexColor.substr(start, 2);
        return static_cast<std::uint16_t>(std::strtoul((pair + pair).c_str(), nullptr, kHexadecimal));
    };
    color = {channel(1), channel(3), channel(5)};
    return true;
}

bool IsFontInstalled(const LOGFONTA& font)
{
    return IsFontFamilyInstalled(font.faceName);
}

void ApplyDesignFontToLogfont(LOGFONTA& font, const FieldDesignInfo& style)
{
    // An empty or overlong family name ends the work here, before size and emphasis. A family that
    // is merely not installed does not: the font keeps its face and still takes the rest.
    if (style.fontFamily.empty() || style.fontFamily.size() > LOGFONTA::kMaxFaceName)
        return;
    if (IsFontInstalled({.faceName = style.fontFamily}))
        font.faceName = style.fontFamily;
    // A design gives the height of the printer's form, in points, and a stored height is minus the points. No font is
    // made larger than the printer can print.
    if (style.fontSize != kNotGiven)
        font.height = -std::clamp(style.fontSize, -kMaxFontPoints, kMaxFontPoints);
    font.weight = ValueOf(style.fontWeight, kWeights, font.weight);
    font.italic = ValueOf(style.fontStyle, kSlants, font.italic);
    const Decoration decoration = ValueOf(style.textDecoration, kDecorations, {font.underline, font.strikeOut});
    font.underline = decoration.underline;
    font.strikeOut = decoration.strikeOut;
}

void ApplyBorderInfoToPrintResInfo(CPrintResInfo& entry, const FieldDesignInfo& style)
{
    ApplyFrame(entry, style);
    GlueColorTag color;
    // The fill colour is stored even when ApplyFrame has switched the fill off. A colour that
    // cannot be read is not stored, and the entry keeps its own.
    if (!style.fillColor.empty() &&
        ReadColor(style.fillColor, color, "HexToGlueColor(fieldDesign.fillColor, fillColor)"))
        entry.SetFillColor(color);
    if (!style.borderColor.empty() &&
        ReadColor(style.borderColor, color, "HexToGlueColor(fieldDesign.borderColor, borderColor)"))
        entry.SetBorderColor(color);
}

Result ApplyFontToPrintResInfo(CPrintResInfo& entry, const FieldDesignInfo& style, CFormStyle& form,
                               const FormField& field, const DesignXMLParser& design)
{
    // The payment link keeps looking like a link.
    if (field.GetID() == FOOTERURL)
        return kOk;

    const EntrySide side = style.isLabel ? EntrySide::Label : EntrySide::Data;
    FontManager& fonts = *form.GetFontManager();
    VTFontTAG font;
    FontIndex temporary = FONTMGR_NIL;
    // Holds `temporary` by reference because GetPresentFont fills it in later. Every return below
    // passes through here, so a borrowed printer font does not stay in the table.
    const ScopeExit giveBack([&fonts, &temporary] {
        if (temporary != FONTMGR_NIL)
            fonts.RemoveFont(temporary);
    });
    if (!field.Uses(side) || !GetPresentFont(form, field, side, font, temporary))
        return kFailure;
    ApplyDesignFontToLogfont(font.lfFont, style);
    if (!ApplyTextColor(font.color, entry, style, design))
        return kFailure;

    // The entry takes its use of the font when it is stored.
    const FontIndex index = fonts.AddFont(font);
    if (index == FONTMGR_NIL)
        return kFailure;
    // Takes back the use that AddFont counted. Without this the font would be counted once here
    // and again when the entry is stored, and would stay in use after its last entry was gone.
    fonts.DecrementFontUseCount(index);
    entry.SetFontRef(index);
    entry.SetHJust(ValueOf(style.halign, kHorizontal, entry.GetHJust()));
    entry.SetVJust(ValueOf(style.valign, kVertical, entry.GetVJust()));
    ApplyBorderInfoToPrintResInfo(entry, style);
    return kOk;
}
