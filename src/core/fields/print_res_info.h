#pragma once

#include "core/font_index.h"
#include "host/base/color.h"
#include "host/base/geometry.h"
#include "host/printing/print_resource.h"
#include "host/printing/print_types.h"

class SerializedRecordBuffer;

/// A length in page units as whole sixteenths of an inch, cut toward zero.
constexpr std::int16_t ToSixteenths(std::int32_t length)
{
    return static_cast<std::int16_t>(length / kUnitsPerSixteenth);
}

/// The print attributes of one label or data entry of a field. A plain value: the field keeps the font counts.
class CPrintResInfo
{
public:
    /// Restores every default.
    void Init() { *this = {}; }
    /// Copies everything but the border colour.
    void CopyResInfoWithoutOverwrite(const CPrintResInfo& other);

    /// Where the entry prints, in page units.
    D_RECT GetRect() const { return m_Rect; }
    void SetRect(const D_RECT& rect) { m_Rect = rect; }
    HJUST GetHJust() const { return m_HJust; }
    void SetHJust(HJUST justification) { m_HJust = justification; }
    VJUST GetVJust() const { return m_VJust; }
    void SetVJust(VJUST justification) { m_VJust = justification; }
    /// What the entry prints; only the loads below change it.
    CF_DATA_TYPE GetDataType() const { return m_DataType; }
    CF_PAGES GetPagesPrintedOn() const { return m_Pages; }
    void SetPagesPrintedOn(CF_PAGES pages) { m_Pages = pages; }
    /// The number under which the print engine knows the entry's font.
    CF_FONT GetFontPrinterIndex() const { return m_FontPrinterIndex; }
    void SetFontPrinterIndex(CF_FONT font) { m_FontPrinterIndex = font; }
    /// The entry's format flags, border sides and layer, as the print engine takes them.
    CF_FORMAT GetFormat() const { return m_Format; }
    void SetFormat(CF_FORMAT format) { m_Format = format; }
    CF_BORDER GetBorder() const { return m_Border; }
    void SetBorder(CF_BORDER border) { m_Border = border; }
    CF_LAYER GetLayer() const { return m_Layer; }
    void SetLayer(CF_LAYER layer) { m_Layer = layer; }
    /// The entry's font in the template's font table, or `FONTMGR_NIL`.
    FontIndex GetFontRef() const { return m_FontRef; }
    void SetFontRef(FontIndex font) { m_FontRef = font; }
    bool HasFont() const { return m_FontRef != FONTMGR_NIL; }
    const GlueColorTag& GetBorderColor() const { return m_BorderColor; }
    void SetBorderColor(const GlueColorTag& color) { m_BorderColor = color; }
    bool GetFillBackground() const { return m_FillBackground; }
    void SetFillBackground(bool fill) { m_FillBackground = fill; }
    const GlueColorTag& GetFillColor() const { return m_FillColor; }
    void SetFillColor(const GlueColorTag& color) { m_FillColor = color; }
    /// Entries are copied, never cloned.
    bool HasClone() const { return false; }
    bool IsClone() const { return false; }

    /// Takes everything but the font reference from an entry of the print engine's form.
    void LoadCFFAttributes(const CF_FIELD& field);
    /// Puts the attributes into an entry of the print engine's form; its tag and label stay.
    void SaveCFFAttributes(CF_FIELD& field) const;
    /// Takes the attributes that a record of a print resource has; font reference, layer and colours stay.
    void LoadPrintGenericResAttributes(const PrintGenericResType& record);
    /// Puts the attributes into a record of a print resource, lengths cut to whole sixteenths of an inch.
    void SavePrintGenericResAttributes(PrintGenericResType& record) const;

    /// Appends the stored form.
    void Write(SerializedRecordBuffer& body) const;
    /// Reads the stored form; `body` tells whether it was all there.
    static CPrintResInfo Read(SerializedRecordBuffer& body);
    /// Reads the stored form of the releases before colours and layers.
    static CPrintResInfo ReadOldLayout(SerializedRecordBuffer& body);

    bool operator==(const CPrintResInfo&) const = default;

private:
    static constexpr std::int32_t kQuarterInch = kUnitsPerInch / 4;

    bool KnowsItsPrinterFont() const;
    void LoadResourceWords(const PrintGenericResType& record);

    D_RECT m_Rect{kQuarterInch, kQuarterInch, kQuarterInch, kQuarterInch};
    HJUST m_HJust = HJUST::Left;
    VJUST m_VJust = VJUST::Center;
    CF_DATA_TYPE m_DataType = CF_DATA_TYPE::Text;
    CF_PAGES m_Pages = FieldPages::kAll;
    CF_FONT m_FontPrinterIndex = StockFont::kData;
    CF_FORMAT m_Format = 0;
    CF_BORDER m_Border = FieldBorder::kAllSides;
    CF_LAYER m_Layer = kDefaultLayer;
    FontIndex m_FontRef = FONTMGR_NIL;
    GlueColorTag m_BorderColor = GlueColorRefToColor(kBlack);
    bool m_FillBackground = false;
    GlueColorTag m_FillColor = GlueColorRefToColor(kWhite);
};

/// The attributes under the name that older callers know them by.
using CPelornPrintResInfo = CPrintResInfo;
