#pragma once

#include "core/font_index.h"
#include "host/graphics/font.h"
#include "host/printing/custom_form.h"
#include "host/printing/print_types.h"

#include <functional>
#include <map>
#include <span>

class UTagBufReader;
class UTagBufWriter;
struct UTag;

/// The fonts that a template's entries print with. Equal fonts are shared and their uses counted. A font keeps its
/// index for as long as it lives, also in copies of the table; a table that is read takes its fonts in their stored
/// order, each new one in the first free place.
class FontManager
{
public:
    /// Gives each entry that refers to one of the stored indexes the new index in the same place, counting the use.
    using UpdateFontsProc =
        std::function<void(std::span<const FontIndex> newFonts, std::span<const FontIndex> storedFonts)>;

    FontManager() = default;
    FontManager(const FontManager&) = delete;
    /// Takes the other table's fonts in place of its own, those in use with one use each: the caller recounts them.
    FontManager& operator=(const FontManager& other);

    /// Takes one use of the font, adding it unless an equal one is there. `FONTMGR_NIL` for a font without a name.
    FontIndex AddFont(const VTFontTAG& font);
    /// Gives back one use; with the last one the font goes, unless fonts are being kept.
    void RemoveFont(FontIndex index);
    /// Gives back every use of every font.
    void RemoveAllFonts();
    /// Drops the fonts that have no use, whether or not fonts are being kept.
    void RemoveUnusedFonts();
    /// While set, a font whose last use is given back stays, so that an undo can bring the use back.
    void SetKeepFonts(bool keep) { m_KeepFonts = keep; }

    /// Copies a font out; false, with `font` unchanged, when there is none of that index, which is a failed check.
    bool GetFontInfo(FontIndex index, VTFontTAG& font) const;
    /// The indexes in the table, ascending.
    std::vector<FontIndex> GetFontIndexes() const;

    /// The number of uses; 0 when there is no such font.
    int GetUseCount(FontIndex index) const;
    /// Change the count by one and answer it. The font stays even without a use.
    int IncrementFontUseCount(FontIndex index);
    int DecrementFontUseCount(FontIndex index);
    /// Remember the counts and bring them back; a font added in between is then without a use.
    void SaveUseCounts();
    void RestoreUseCounts();

    /// Lets the user pick a font, starting from one of the table; false when they cancel. The table does not change.
    bool ChooseFont(FontIndex index, VTFontTAG& font, VTPrinterType printer, PRINTER_KIND kind) const;
    /// Registers every font with the printer.
    void RegisterAllFonts(std::uint16_t printerIndex);
    /// Registers one font unless it has been, and answers the printer's number for it.
    CF_FONT RegisterSingleFont(FontIndex index, std::uint16_t printerIndex);
    /// The printer's number for a font; 0 before it is registered.
    CF_FONT GetFontPrinterIndex(FontIndex index) const;
    /// Turns the line heights of an old record into point sizes.
    void ConvertFontHeights();

    /// Replaces the table by the font part whose tag was just read, and has the template's entries follow.
    bool Read(UTagBufReader& reader, const UTag& tag, const UpdateFontsProc& updateFonts);
    /// Adds the font part to a template record.
    bool Write(UTagBufWriter& writer) const;

private:
    struct Entry
    {
        VTFontTAG font;
        int useCount = 0;
        int savedUseCount = 0;
        CF_FONT printerFont = 0;
    };

    FontIndex FirstFreeIndex() const;
    /// The entry; a missing one is reported and gives null.
    const Entry* Require(FontIndex index) const;
    Entry* Require(FontIndex index);

    std::map<FontIndex, Entry> m_Fonts;
    bool m_KeepFonts = false;
};

/// Takes one use of the stock font, or else the printer's font, of that number; `FONTMGR_NIL` when there is none.
FontIndex AddPrinterFont(FontManager& fonts, VTPrinterType printer, PRINTER_KIND kind, CF_FONT code, bool stock);

/// Copies a font out; nothing happens when there is none of that index, which is a failed check.
void GetFont(VTFontTAG& font, const FontManager& fonts, FontIndex index);
