/*
 * Keeps a template's fonts in a map ordered by index, shares those that look alike, counts their
 * uses and stores them as tagged records. AddFont takes a use and RemoveFont gives it back,
 * erasing the font with the last one unless fonts are being kept. Read refills the table, lets a
 * callback move the template's entries to the new indexes, and only then gives back the uses it
 * took itself. Printer numbers live beside the fonts and are not written, so they have to be
 * registered again after a read.
 */
#include "core/font_manager.h"

#include "core/gfx_functions.h"
#include "core/style_storage.h"
#include "host/base/log.h"
#include "host/base/settings.h"
#include "host/base/tagged_buffer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr std::int16_t kFontsVersion = 1;
constexpr int kFontRecordError = 1460;
constexpr std::uint8_t kProofQuality = 2;
constexpr double kPointsPerLineHeight = 0.875;

// Quality is not compared, so fonts that differ only there share one entry. Colour is, so the same
// face in two colours takes two entries.
bool LookAlike(const VTFontTAG& a, const VTFontTAG& b)
{
    const auto looks = [](const LOGFONTA& font) {
        return std::tie(font.height, font.weight, font.pitchAndFamily, font.italic, font.underline, font.strikeOut,
                        font.faceName);
    };
    return a.color == b.color && looks(a.lfFont) == looks(b.lfFont);
}

// The version is compared again after the report, so the caller still gets false if ErrorHandler
// returns.
bool IsKnownVersion(const UTag& tag)
{
    if (tag.version != kFontsVersion)
        ErrorHandler(kFontRecordError, kUnreadableRecordMessage, AbortType::Operation);
    return tag.version == kFontsVersion;
}

std::optional<VTFontTAG> ReadFont(UTagBufReader& reader, const UTag& tag)
{
    std::uint16_t storedUseCount = 0;
    DiskFont stored{};
    SerializedRecordBuffer body(sizeof storedUseCount + kDiskFontSize);
    if (!IsKnownVersion(tag) || !reader.GetNextRecord(body))
        return std::nullopt;
    // The stored count is read only to reach the font behind it; uses are counted afresh in Read.
    body >> storedUseCount;
    body.ReadBytes(std::as_writable_bytes(std::span(stored)));
    return body.Good() ? std::optional(FontFromDisk(stored)) : std::nullopt;
}

} // namespace

FontManager& FontManager::operator=(const FontManager& other)
{
    // Clearing the table would otherwise empty the source too.
    if (this == &other)
        return *this;
    m_Fonts.clear();
    // Indexes are kept, so references to them stay valid. A count of 5 becomes 1 and 0 stays 0;
    // saved counts and printer numbers start again at 0.
    for (const auto& [index, entry] : other.m_Fonts)
        m_Fonts[index] = {.font = entry.font, .useCount = std::min(entry.useCount, 1)};
    return *this;
}

const FontManager::Entry* FontManager::Require(FontIndex index) const
{
    const auto found = m_Fonts.find(index);
    return Util::Ops::Verify(found != m_Fonts.end(), "pFontInfo") ? &found->second : nullptr;
}

FontManager::Entry* FontManager::Require(FontIndex index)
{
    // The cast is sound because this overload runs only on a table that is not const.
    return const_cast<Entry*>(std::as_const(*this).Require(index));
}

FontIndex FontManager::FirstFreeIndex() const
{
    FontIndex index = 0;
    // Keys come in ascending order, so the first one that differs from the counter marks a gap: 0,
    // 1, 3 gives 2, and an empty table gives 0.
    for (auto taken = m_Fonts.begin(); taken != m_Fonts.end() && taken->first == index; ++taken)
        ++index;
    return index;
}

FontIndex FontManager::AddFont(const VTFontTAG& given)
{
    VTFontTAG font = given;
    if (!Util::Ops::Verify(!font.lfFont.faceName.empty(), "pFont->lfFont.lfFaceName[0]"))
        return FONTMGR_NIL;
    font.lfFont.quality = kProofQuality;

    // A kept font without uses can be found here too, and comes back to life under its old index.
    for (auto& [index, entry] : m_Fonts) {
        if (LookAlike(entry.font, font)) {
            ++entry.useCount;
            return index;
        }
    }
    const FontIndex index = FirstFreeIndex();
    m_Fonts[index] = {.font = std::move(font), .useCount = 1};
    return index;
}

void FontManager::RemoveFont(FontIndex index)
{
    Entry* entry = Require(index);
    // A count of 0 is left alone, so it never goes negative. While fonts are being kept, the count
    // still drops to 0 but the entry stays.
    if (entry && entry->useCount > 0 && --entry->useCount == 0 && !m_KeepFonts)
        m_Fonts.erase(index);
}

void FontManager::RemoveAllFonts()
{
    for (auto& [index, entry] : m_Fonts)
        entry.useCount = 0;
    if (!m_KeepFonts)
        m_Fonts.clear();
}

void FontManager::RemoveUnusedFonts()
{
    // Saved counts are not looked at, so RestoreUseCounts cannot bring back a font dropped here.
    std::erase_if(m_Fonts, [](const auto& font) { return font.second.useCount == 0; });
}

bool FontManager::GetFontInfo(FontIndex index, VTFontTAG& font) const
{
    const Entry* entry = Require(index);
    if (entry)
        font = entry->font;
    return entry != nullptr;
}

std::vector<FontIndex> FontManager::GetFontIndexes() const
{
    std::vector<FontIndex> indexes;
    indexes.reserve(m_Fonts.size());
    for (const auto& [index, entry] : m_Fonts)
        indexes.push_back(index);
    return indexes;
}

int FontManager::GetUseCount(FontIndex index) const
{
    // A plain search instead of Require, so asking about an absent font is not a failed check.
    const auto found = m_Fonts.find(index);
    return found != m_Fonts.end() ? found->second.useCount : 0;
}

int FontManager::IncrementFontUseCount(FontIndex index)
{
    Entry* entry = Require(index);
    return entry ? ++entry->useCount : 0;
}

int FontManager::DecrementFontUseCount(FontIndex index)
{
    Entry* entry = Require(index);
    return entry && entry->useCount > 0 ? --entry->useCount : 0;
}

void FontManager::SaveUseCounts()
{
    for (auto& [index, entry] : m_Fonts)
        entry.savedUseCount = entry.useCount;
}

void FontManager::RestoreUseCounts()
{
    for (auto& [index, entry] : m_Fonts)
        entry.useCount = entry.savedUseCount;
}

bool FontManager::ChooseFont(FontIndex index, VTFontTAG& font, VTPrinterType printer, PRINTER_KIND kind) const
{
    font = {};
    // A font that is not there only gives no choice.
    const auto found = m_Fonts.find(index);
    if (found == m_Fonts.end())
        return false;
    font = found->second.font;
    return GfxChooseFont(printer, kind, font, "Example");
}

void FontManager::RegisterAllFonts(std::uint16_t printerIndex)
{
    // Fonts that already have a number are registered again and get the new one, unlike in
    // RegisterSingleFont.
    for (auto& [index, entry] : m_Fonts)
        entry.printerFont = GfxRegisterFont(printerIndex, entry.font);
}

CF_FONT FontManager::RegisterSingleFont(FontIndex index, std::uint16_t printerIndex)
{
    Entry* entry = Require(index);
    if (!entry)
        return 0;
    // A printer number of 0 means not registered yet.
    if (entry->printerFont == 0)
        entry->printerFont = GfxRegisterFont(printerIndex, entry->font);
    return entry->printerFont;
}

CF_FONT FontManager::GetFontPrinterIndex(FontIndex index) const
{
    const Entry* entry = Require(index);
    return entry ? entry->printerFont : 0;
}

void FontManager::ConvertFontHeights()
{
    const Util::TString setting = GetPrivateProfileString(IniFile::Data, "Fonts", "SimpleFontConversion", "N");
    const bool simple = setting.starts_with('Y') || setting.starts_with('y');
    for (auto& [index, entry] : m_Fonts) {
        std::int32_t& height = entry.font.lfFont.height;
        // Only positive heights are converted, so a second run changes nothing. A height of 16
        // becomes -16 in the simple way and -14 otherwise; 12 gives 10.5, which rounds to -11.
        if (height > 0)
            height = simple ? -height : -static_cast<std::int32_t>(std::lround(height * kPointsPerLineHeight));
    }
}

bool FontManager::Write(UTagBufWriter& writer) const
{
    // The fonts are gathered in a writer of their own and added as one part, so a font that fails
    // leaves the caller's writer untouched.
    UTagBufWriter fonts;
    for (const auto& [index, entry] : m_Fonts) {
        const DiskFont stored = FontToDisk(entry.font);
        SerializedRecordBuffer body;
        body << static_cast<std::uint16_t>(entry.useCount);
        body.WriteBytes(std::as_bytes(std::span(stored)));
        if (!fonts.AddRecord({static_cast<std::int16_t>(index), kFontsVersion}, body))
            return false;
    }
    return writer.AddRecord({STYLESTORAGE_FONTS, kFontsVersion}, fonts);
}

bool FontManager::Read(UTagBufReader& reader, const UTag& tag, const UpdateFontsProc& updateFonts)
{
    if (!Util::Ops::Verify(tag.tag == STYLESTORAGE_FONTS, "uTag.GetTag() == STYLESTORAGE_FONTS"))
        return false;
    // While fonts are being kept, the old ones stay without uses, and the fonts read below may
    // match them or have to go around them.
    RemoveAllFonts();

    std::vector<FontIndex> newFonts;
    std::vector<FontIndex> storedFonts;
    UTagBufReader fonts;
    bool complete = IsKnownVersion(tag) && reader.GetNextRecord(fonts);
    for (UTag fontTag; complete && fonts.GetNextTag(fontTag);) {
        const std::optional<VTFontTAG> font = ReadFont(fonts, fontTag);
        complete = font.has_value();
        if (font) {
            // Write narrows the index to 16 signed bits and this cast undoes it: 40000 is stored
            // as -25536 and read back as 40000.
            storedFonts.push_back(static_cast<std::uint16_t>(fontTag.tag));
            // Both lists grow together, so equal positions pair an old index with its new one. A
            // font without a name keeps its pair, with FONTMGR_NIL as the new index.
            newFonts.push_back(AddFont(*font));
        }
    }

    // Also after a failure, so that no entry is left referring to a font that is not there.
    updateFonts(newFonts, storedFonts);
    // Gives back the use that AddFont took for each font read. A font with three entries goes from
    // 1 to 4 in the callback and ends at 3. Stored fonts that look alike appear here once per
    // record, matching their several uses.
    for (const FontIndex index : newFonts)
        if (index != FONTMGR_NIL)
            DecrementFontUseCount(index);
    return complete && !fonts.IsDamaged();
}

FontIndex AddPrinterFont(FontManager& fonts, VTPrinterType printer, PRINTER_KIND kind, CF_FONT code, bool stock)
{
    const std::optional<VTFontTAG> font = stock ? GfxGetStockFont(code) : GfxGetPrinterFont(printer, kind, code);
    // The use taken here belongs to the caller, who has to give it back.
    return font ? fonts.AddFont(*font) : FONTMGR_NIL;
}

void GetFont(VTFontTAG& font, const FontManager& fonts, FontIndex index)
{
    fonts.GetFontInfo(index, font);
}
