/*
 * Moves one entry's print attributes between memory and three outside shapes: an entry of the
 * print engine's form, a print resource record of 16-bit words, and a stored byte stream. The
 * first two hold a position and a size where m_Rect holds edges, and the resource record also
 * counts in sixteenths of an inch. Write and Read must go through the attributes in the same
 * order, because nothing in the stream marks them. ReadOldLayout collects the older words in a
 * temporary record and shares LoadResourceWords with the resource path.
 */
#include "core/fields/print_res_info.h"

#include "core/stored_length.h"

namespace {

constexpr int kFirstFormatFlagBit = 8;

// The stored order is left, right, top, bottom, unlike the left, top, right, bottom of the brace
// initialisers below.
D_RECT ReadRect(SerializedRecordBuffer& body)
{
    D_RECT rect;
    for (std::int32_t* edge : {&rect.left, &rect.right, &rect.top, &rect.bottom})
        *edge = ReadStoredLength(body);
    return rect;
}

// Codes take 32 bits in the stream whatever the size of their enum, so they are read through an
// int32 to stay in step with Write.
template <typename Code>
void ReadWideCode(SerializedRecordBuffer& body, Code& code)
{
    std::int32_t stored = 0;
    body >> stored;
    code = static_cast<Code>(stored);
}

} // namespace

void CPrintResInfo::CopyResInfoWithoutOverwrite(const CPrintResInfo& other)
{
    // The assignment replaces every member, so the colour has to be set aside first.
    const GlueColorTag borderColor = m_BorderColor;
    *this = other;
    m_BorderColor = borderColor;
}

// Without a font of its own, a number beyond the stock fonts is left over from some earlier registration.
bool CPrintResInfo::KnowsItsPrinterFont() const
{
    return HasFont() || (m_FontPrinterIndex >= 0 && m_FontPrinterIndex <= StockFont::kLast);
}

void CPrintResInfo::LoadCFFAttributes(const CF_FIELD& field)
{
    m_Rect = {field.x, field.y, field.x + field.width, field.y + field.height};
    m_HJust = field.hJust;
    m_VJust = field.vJust;
    m_DataType = field.dataType;
    m_Pages = field.pages;
    m_FontPrinterIndex = field.font;
    m_Format = field.format;
    m_Border = field.border;
    m_Layer = field.layer;
    m_BorderColor = GlueColorRefToColor(field.borderColor);
    m_FillBackground = field.fillBackground;
    m_FillColor = GlueColorRefToColor(field.fillColor);
}

void CPrintResInfo::SaveCFFAttributes(CF_FIELD& field) const
{
    field.x = m_Rect.left;
    field.y = m_Rect.top;
    field.width = m_Rect.Width();
    field.height = m_Rect.Height();
    field.hJust = m_HJust;
    field.vJust = m_VJust;
    field.dataType = m_DataType;
    field.pages = m_Pages;
    // Otherwise the entry keeps the font number that the caller had put there.
    if (KnowsItsPrinterFont())
        field.font = m_FontPrinterIndex;
    field.format = m_Format;
    field.border = m_Border;
    field.layer = m_Layer;
    field.borderColor = GlueColorToColorRef(m_BorderColor);
    field.fillBackground = m_FillBackground;
    field.fillColor = GlueColorToColorRef(m_FillColor);
}

void CPrintResInfo::LoadResourceWords(const PrintGenericResType& record)
{
    m_HJust = record.hJust;
    m_VJust = record.vJust;
    m_DataType = record.dataType;
    m_Pages = static_cast<CF_PAGES>(record.pages);
    m_FontPrinterIndex = record.font;
    m_Border = static_cast<CF_BORDER>(record.border);

    // Only the decimals and the flag bits are replaced; other bits of m_Format survive. Just the
    // lowest bit of each flag counts: flags starting 1, 0, 1 set bit 8, clear bit 9 and set bit
    // 10.
    m_Format = (m_Format & ~FieldFormat::kDecimalsMask) | (record.formatNumber & FieldFormat::kDecimalsMask);
    CF_FORMAT bit = CF_FORMAT{1} << kFirstFormatFlagBit;
    for (const std::int16_t flag : record.formatFlags) {
        m_Format = (flag & 1) != 0 ? m_Format | bit : m_Format & ~bit;
        bit <<= 1;
    }
}

void CPrintResInfo::LoadPrintGenericResAttributes(const PrintGenericResType& record)
{
    m_Rect = {record.x * kUnitsPerSixteenth, record.y * kUnitsPerSixteenth,
              (record.x + record.width) * kUnitsPerSixteenth, (record.y + record.height) * kUnitsPerSixteenth};
    LoadResourceWords(record);
}

void CPrintResInfo::SavePrintGenericResAttributes(PrintGenericResType& record) const
{
    // Position and size are cut separately, so the far edge can come out short. A left edge and a
    // width of 1.5 sixteenths each are saved as 1 and 1, which end at 2 instead of 3.
    record.x = ToSixteenths(m_Rect.left);
    record.y = ToSixteenths(m_Rect.top);
    record.width = ToSixteenths(m_Rect.Width());
    record.height = ToSixteenths(m_Rect.Height());
    record.hJust = m_HJust;
    record.vJust = m_VJust;
    record.dataType = m_DataType;
    record.pages = static_cast<std::int16_t>(m_Pages);
    if (KnowsItsPrinterFont())
        record.font = static_cast<std::int16_t>(m_FontPrinterIndex);
    record.border = static_cast<std::int16_t>(m_Border);

    // The reverse of LoadResourceWords: the decimals go into one word, and each flag bit becomes a
    // word of 0 or 1.
    record.formatNumber = static_cast<std::int16_t>(m_Format & FieldFormat::kDecimalsMask);
    int bit = kFirstFormatFlagBit;
    for (std::int16_t& flag : record.formatFlags)
        flag = static_cast<std::int16_t>((m_Format >> bit++) & 1);
}

void CPrintResInfo::Write(SerializedRecordBuffer& body) const
{
    body << m_Rect.left << m_Rect.right << m_Rect.top << m_Rect.bottom;
    body << static_cast<std::int32_t>(m_HJust) << static_cast<std::int32_t>(m_VJust)
         << static_cast<std::int32_t>(m_DataType);
    body << m_Pages << m_Format << m_Border << m_Layer << m_FontRef << m_FontPrinterIndex;
    body << m_BorderColor << m_FillBackground << m_FillColor;
}

CPrintResInfo CPrintResInfo::Read(SerializedRecordBuffer& body)
{
    CPrintResInfo info;
    info.m_Rect = ReadRect(body);
    ReadWideCode(body, info.m_HJust);
    ReadWideCode(body, info.m_VJust);
    ReadWideCode(body, info.m_DataType);
    body >> info.m_Pages >> info.m_Format >> info.m_Border >> info.m_Layer >> info.m_FontRef >> info.m_FontPrinterIndex;
    body >> info.m_BorderColor >> info.m_FillBackground >> info.m_FillColor;
    return info;
}

CPrintResInfo CPrintResInfo::ReadOldLayout(SerializedRecordBuffer& body)
{
    CPrintResInfo info;
    PrintGenericResType words;
    // The tag is read only to get past it.
    body >> words.tag;
    info.m_Rect = ReadRect(body);
    body >> words.hJust >> words.vJust >> words.dataType >> words.pages >> words.formatNumber;
    for (std::int16_t& flag : words.formatFlags)
        body >> flag;
    body >> words.border >> info.m_FontRef >> words.font;
    // The rectangle was read as lengths, so only the words are loaded;
    // LoadPrintGenericResAttributes would overwrite it from the record's position. Layer and
    // colours keep their defaults.
    info.LoadResourceWords(words);
    return info;
}
