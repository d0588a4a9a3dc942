// The fonts and colours of a whole template. Each font's use count is the number of entries that refer to it.
#include "core/form_style.h"

#include "host/base/log.h"
#include "host/base/scope.h"

#include <algorithm>
#include <array>

namespace {

struct SchemeColors
{
    COLORREF text;
    COLORREF border;
    COLORREF fill;
};

// The default branch serves Black, and would serve None as well, so ChangeColorScheme turns None
// away before it asks for colours.
constexpr SchemeColors ColorsOf(ColorScheme scheme)
{
    switch (scheme) {
    case ColorScheme::Gray:
        return {MakeColor(128, 128, 128), MakeColor(192, 192, 192), MakeColor(224, 224, 224)};
    case ColorScheme::Maroon:
        return {MakeColor(128, 70, 70), MakeColor(192, 141, 141), MakeColor(224, 201, 201)};
    case ColorScheme::Green:
        return {MakeColor(0, 128, 0), MakeColor(141, 192, 141), MakeColor(201, 224, 201)};
    case ColorScheme::Blue:
        return {MakeColor(0, 0, 128), MakeColor(141, 141, 192), MakeColor(201, 201, 224)};
    case ColorScheme::Beige:
        return {MakeColor(122, 96, 65), MakeColor(164, 128, 87), MakeColor(210, 192, 172)};
    default:
        return {kBlack, MakeColor(128, 128, 128), MakeColor(192, 192, 192)};
    }
}

/// The schemes that a template's colours can come from, in the order of the colour scheme list.
constexpr std::array kSchemes{ColorScheme::Black, ColorScheme::Gray, ColorScheme::Maroon,
                              ColorScheme::Green, ColorScheme::Blue, ColorScheme::Beige};

/// The printer font that the form gives the labels or the data of a field.
CF_FONT PrinterFontOf(const PrintResource& defaults, EntrySide side)
{
    // Only the first entry of the resource is looked at, so it must have one, and all entries on
    // one side of a field get the same printer font.
    return side == EntrySide::Label ? defaults.front().label.font : defaults.front().data.font;
}

} // namespace

// UnpackageRecord hands this to the font manager as a callback while the fonts are read. The
// fields must have been read by then, or there would be no entries to carry over to the new
// indexes.
void CFormStyle::UpdateFonts(std::span<const FontIndex> newFonts, std::span<const FontIndex> storedFonts)
{
    for (FormField* field : m_FieldMgr.GetFields())
        field->UpdateFonts(newFonts, storedFonts);
}

void CFormStyle::SyncUpFontUseCounts()
{
    // Counts start again from nothing. A font with a count of 5 that only two entries refer to is
    // brought down to 0 here and up to 2 below; one that no entry refers to stays at 0 and is
    // removed at the end.
    for (const FontIndex font : m_FontMgr.GetFontIndexes())
        while (m_FontMgr.DecrementFontUseCount(font) > 0) {
        }

    for (const FormField* field : m_FieldMgr.GetFields())
        for (const EntrySide side : kEntrySides)
            for (int index = 0; index < field->GetNumberOfEntries(side); ++index)
                if (const CPrintResInfo entry = field->GetRes(side, index); entry.HasFont())
                    m_FontMgr.IncrementFontUseCount(entry.GetFontRef());
    // The fonts of fields that only the source of a copy has.
    m_FontMgr.RemoveUnusedFonts();
}

// Entries lose their references before the fonts go, so none is left pointing at a removed font.
// Each keeps a printer font, from which GetDefaultFont can make it a font again.
void CFormStyle::RemoveAllFonts()
{
    for (FormField* field : m_FieldMgr.GetFields()) {
        const std::optional<PrintResource> defaults = ReadPrintResourceForField(field->GetID());
        Util::Ops::Verify(defaults.has_value(), "hRes != NULL");
        for (const EntrySide side : kEntrySides) {
            field->ChangeEntries(side, [&](CPrintResInfo& entry) {
                entry.SetFontRef(FONTMGR_NIL);
                if (defaults)
                    entry.SetFontPrinterIndex(PrinterFontOf(*defaults, side));
            });
        }
    }
    m_FontMgr.RemoveAllFonts();
}

void CFormStyle::GetDefaultFont(FontIndex& font, const CPrintResInfo& entry)
{
    // An index that is already set is left alone. A font added here brings a use that the caller
    // has to give back.
    if (font == FONTMGR_NIL)
        font = AddPrinterFont(m_FontMgr, m_PrinterType, GetPrinterKind(), entry.GetFontPrinterIndex(), true);
}

FontIndex CFormStyle::InvSetupTotalFontHelper(SETUPFONT_TYPE type)
{
    // The balance due, when printed, is the last amount on the form and carries the total font;
    // otherwise the total does.
    return SetupIndividualFont(type, IsFieldPrinted(BALANCEDUE) ? BALANCEDUE : TOTAL, EntrySide::Label,
                               StockFont::kTotal);
}

// Gives the total font to the last printed amount and the subtotal font to the other. Nothing
// happens when either field is missing or the labels of one do not share a single font.
void CFormStyle::SwapTotalFontsHelper(CFormStyle& style)
{
    const FormField* balance = style.m_FieldMgr.GetFieldByID(BALANCEDUE);
    const FormField* total = style.m_FieldMgr.GetFieldByID(TOTAL);
    FontIndex balanceFont = FONTMGR_NIL;
    FontIndex totalFont = FONTMGR_NIL;
    if (!balance || !total || !balance->GetLabelCommonFont(balanceFont) || !total->GetLabelCommonFont(totalFont))
        return;

    // The subtotal font is added only to learn its index for the comparison below. That adds a
    // use, which giveBack returns on every way out.
    const FontIndex subtotalFont = AddPrinterFont(style.m_FontMgr, style.m_PrinterType, style.GetPrinterKind(),
                                                  StockFont::kSubtotal, style.m_UseStockFonts);
    const ScopeExit giveBack([&] {
        if (subtotalFont != FONTMGR_NIL)
            style.m_FontMgr.RemoveFont(subtotalFont);
    });

    // A font that the user chose for the last amount is left alone.
    const bool balanceIsLast = balance->GetIsPrinted();
    const FontIndex lastFont = balanceIsLast ? balanceFont : totalFont;
    // With the balance due printed and its label in the subtotal font, the fonts are set. With its
    // label already in the total font, or in one of the user's, they stay as they are. No font at
    // all counts as not chosen.
    if (lastFont != FONTMGR_NIL && lastFont != subtotalFont)
        return;
    style.SetupIndividualFont(SETUPFONT_TYPE::Quiet, BALANCEDUE, EntrySide::Label,
                              balanceIsLast ? StockFont::kTotal : StockFont::kSubtotal);
    style.SetupIndividualFont(SETUPFONT_TYPE::Quiet, TOTAL, EntrySide::Label,
                              balanceIsLast ? StockFont::kSubtotal : StockFont::kTotal);
}

Result CFormStyle::SetColorScheme(short scheme, CBFunctor0)
{
    // Only notes the choice. The entries get their colours from ChangeColorScheme.
    m_ColorScheme = static_cast<ColorScheme>(scheme);
    return kOk;
}

void CFormStyle::ChangeColorScheme(ColorScheme scheme)
{
    if (scheme == ColorScheme::None)
        return;

    const SchemeColors colors = ColorsOf(scheme);
    // AdjustFieldColors leaves the entry's font with one use more than the entry itself accounts
    // for, be it a new font or the old one it could not read. These uses are collected here and
    // given back after the loop, so that a font is not dropped while entries are still being
    // changed to it.
    std::vector<FontIndex> held;
    const auto recolor = [&](CPrintResInfo& entry) {
        AdjustFieldColors(entry, GlueColorRefToColor(colors.fill), GlueColorRefToColor(colors.border),
                          GlueColorRefToColor(colors.text));
        if (entry.HasFont())
            held.push_back(entry.GetFontRef());
    };
    for (FormField* field : m_FieldMgr.GetFields())
        for (const EntrySide side : kEntrySides)
            field->ChangeEntries(side, [&](CPrintResInfo& entry) {
                // An entry made when its field was switched on has neither font nor printer font yet; it takes the
                // form's, as the entries of the fields that were on have them, and not that of plain data.
                if (!entry.HasFont() && entry.GetFontPrinterIndex() == CPrintResInfo().GetFontPrinterIndex())
                    if (const std::optional<PrintResource> defaults = ReadPrintResourceForField(field->GetID()))
                        entry.SetFontPrinterIndex(PrinterFontOf(*defaults, side));
                recolor(entry);
            });

    for (const FontIndex font : held)
        m_FontMgr.RemoveFont(font);
}

// Works the scheme out from the entries themselves and not from m_ColorScheme. A single entry in
// use that does not fit rules a scheme out.
ColorScheme CFormStyle::AppliedColorScheme() const
{
    // A fill is kept only where the entry is filled, so the texts and borders tell the scheme.
    const auto carries = [this](ColorScheme scheme) {
        const SchemeColors colors = ColorsOf(scheme);
        // Without this a template that has no entries in use would pass for the first scheme in
        // the list.
        bool any = false;
        for (const FormField* field : m_FieldMgr.GetFields())
            for (const EntrySide side : kEntrySides) {
                // A side that the field does not use has no say, whatever colours its entries
                // hold.
                for (int index = 0; field->Uses(side) && index < field->GetNumberOfEntries(side); ++index) {
                    const CPrintResInfo entry = field->GetRes(side, index);
                    VTFontTAG font;
                    // The border decides first. A border of 192, 192, 192 rules out Black, whose
                    // border is 128, 128, 128, and leaves Gray; if the text is then black, Gray
                    // fails too and the answer is None.
                    if (!entry.HasFont() || !m_FontMgr.GetFontInfo(entry.GetFontRef(), font) ||
                        entry.GetBorderColor() != GlueColorRefToColor(colors.border))
                        return false;
                    // White text keeps its colour.
                    if (font.color != GlueColorRefToColor(kWhite) && font.color != GlueColorRefToColor(colors.text))
                        return false;
                    any = true;
                }
            }
        return any;
    };
    // The border colours of the six schemes all differ, so no more than one can match and the
    // order of the list does not affect the answer.
    const auto applied = std::ranges::find_if(kSchemes, carries);
    return applied == kSchemes.end() ? ColorScheme::None : *applied;
}

void CFormStyle::AdjustFieldColors(CPrintResInfo& entry, GlueColorTag fill, GlueColorTag border, GlueColorTag text)
{
    entry.SetBorderColor(border);
    entry.SetFillColor(fill);

    FontIndex current = entry.GetFontRef();
    // Whichever branch runs, a font found here now has one extra use, and the RemoveFont at the
    // end gives back exactly that one.
    if (entry.HasFont())
        m_FontMgr.IncrementFontUseCount(current);
    else
        GetDefaultFont(current, entry);
    // The printer may have no font for the entry.
    VTFontTAG font;
    if (current == FONTMGR_NIL || !m_FontMgr.GetFontInfo(current, font))
        return;

    // White text stands on a dark fill, so the scheme's text colour becomes the fill: in Blue that
    // is 0, 0, 128 in place of 201, 201, 224. White on the light fill could hardly be read.
    if (font.color == GlueColorRefToColor(kWhite))
        entry.SetFillColor(text);
    else
        font.color = text;
    // The new font is added before the old one is released. If the colour has not changed they may
    // be the same font, which must not lose its last use in between.
    entry.SetFontRef(m_FontMgr.AddFont(font));
    m_FontMgr.RemoveFont(current);
}

void CFormStyle::CopyStyle(CPrintResInfo& destination, const CPrintResInfo& source)
{
    destination.SetFontPrinterIndex(source.GetFontPrinterIndex());
    // Only the reference is copied and no use is counted, so the caller has to see to the count.
    // The index means the same font only within one font manager.
    destination.SetFontRef(source.GetFontRef());
    destination.SetBorder(source.GetBorder());
    destination.SetBorderColor(source.GetBorderColor());
    destination.SetFillBackground(source.GetFillBackground());
    destination.SetFillColor(source.GetFillColor());
}
