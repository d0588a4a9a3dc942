// The stored form of the page set-up: the print options, then the page metrics.

#include "core/page_info.h"
#include "core/stored_length.h"
#include "core/style_storage.h"
#include "host/base/log.h"

namespace {

constexpr int kPageRecordError = 1171;
constexpr std::int16_t kOuterVersion = 0;

constexpr std::int16_t PAGEINFO_MAIN = 0;
// Each version of the options adds to the one before.
constexpr std::int16_t kOptionsWithCopies = 1;
// This version brings the taxable mark as well as the trailing zeros and their fewest decimals.
constexpr std::int16_t kOptionsWithTrailingZeros = 2;
constexpr std::int16_t kOptionsWithLastPageTotal = 3;

constexpr std::int16_t PAGEINFO_METRICS = 1;
constexpr std::int16_t kMetricsWithLandscape = 1;

constexpr std::int32_t kLastStandardPaperSize = 118;

// The answer is always false, so that it can end an `||` chain: the error is reported only when
// the test before it fails.
bool Refuse()
{
    ErrorHandler(kPageRecordError, kUnreadableRecordMessage, AbortType::Operation);
    return false;
}

/// Takes the next record's body and answers its version; nothing unless it is the expected record.
std::optional<std::int16_t> NextRecord(UTagBufReader& reader, const UTag& latest, std::string_view check,
                                       SerializedRecordBuffer& body)
{
    UTag tag;
    // The steps stop at the first failure, so the body is taken only after tag and version pass.
    // With 3 as the latest version, 0 to 3 are accepted, and -1 or 4 is refused.
    const bool found = (reader.GetNextTag(tag) || Refuse()) && Util::Ops::Verify(tag.tag == latest.tag, check) &&
                       ((tag.version >= 0 && tag.version <= latest.version) || Refuse()) && reader.GetNextRecord(body);
    return found ? std::optional(tag.version) : std::nullopt;
}

template <typename... Values>
void WriteWords(SerializedRecordBuffer& body, Values... values)
{
    (body << ... << static_cast<std::uint16_t>(values));
}

std::int16_t ReadWord(SerializedRecordBuffer& body)
{
    std::int16_t word = 0;
    body >> word;
    return word;
}

bool ReadFlag(SerializedRecordBuffer& body)
{
    // Only the low byte counts: a word of 1 is true, and one of 256 is false.
    return static_cast<std::uint8_t>(ReadWord(body)) != 0;
}

// The order of the list is the order in the record.
void ReadLengths(SerializedRecordBuffer& body, std::initializer_list<std::int32_t*> lengths)
{
    for (std::int32_t* length : lengths)
        *length = ReadStoredLength(body);
}

} // namespace

bool CPageInfo::Write(UTagBufWriter& writer) const
{
    // Both parts are gathered in a buffer of their own, so the caller's writer gets nothing if
    // either fails.
    UTagBufWriter records;
    return WritePageInfo(records) && WritePageMetrics(records) &&
           writer.AddRecord({STYLESTORAGE_PAGEINFO, kOuterVersion}, records);
}

bool CPageInfo::WritePageInfo(UTagBufWriter& writer) const
{
    SerializedRecordBuffer body;
    // `ReadPageInfo` takes these words in the same order. A new option belongs at the end, under a
    // new version, or older records would be read out of step.
    WriteWords(body, m_UseSpecifiedSettings, m_Metrics.subSubDoc, m_Copies, m_PrintPageNumbers, m_PrintTaxableMark,
               m_PrintTrailingZeros, m_MinTrailingZeros, m_ShowTotalOnLastPageOnly);
    return writer.AddRecord({PAGEINFO_MAIN, kOptionsWithLastPageTotal}, body);
}

bool CPageInfo::WritePageMetrics(UTagBufWriter& writer) const
{
    const PR_PAGEMETRIC& page = m_Metrics.page;
    const PR_MARGINS& margins = m_Metrics.margins;
    SerializedRecordBuffer body;
    body << page.width << page.height << page.left << page.top;
    WriteWords(body, page.resolutionX, page.resolutionY);
    body << margins.left << margins.right << margins.top << margins.bottom << m_Metrics.extent.cx
         << m_Metrics.extent.cy;
    // The paper goes out as words, unlike the lengths above, and is read back by `ReadWord`.
    WriteWords(body, m_Metrics.paper.size, m_Metrics.paper.length, m_Metrics.paper.width);
    // Written as a plain `bool` and not as a word, so it must be read with `>>` and not with
    // `ReadFlag`.
    body << m_Metrics.landscape;
    return writer.AddRecord({PAGEINFO_METRICS, kMetricsWithLandscape}, body);
}

bool CPageInfo::Read(UTagBufReader& reader, const UTag& tag)
{
    if (!Util::Ops::Verify(tag.tag == STYLESTORAGE_PAGEINFO, "uTag.GetTag() == STYLESTORAGE_PAGEINFO"))
        return false;
    if (tag.version != kOuterVersion)
        return Refuse();

    UTagBufReader records;
    return reader.GetNextRecord(records) && ReadPageInfo(records) && ReadPageMetrics(records);
}

bool CPageInfo::ReadPageInfo(UTagBufReader& reader)
{
    SerializedRecordBuffer body;
    const auto version =
        NextRecord(reader, {PAGEINFO_MAIN, kOptionsWithLastPageTotal}, "uTagLocal.GetTag() == PAGEINFO_MAIN", body);
    if (!version)
        return false;

    // A version 1 record holds four words: they are read here, trailing zeros are then turned off,
    // and the last-page option keeps the value it had.
    if (*version >= kOptionsWithCopies) {
        m_UseSpecifiedSettings = ReadFlag(body);
        // The word still has to be taken from the record, because the copies follow it.
        ReadWord(body); // The sub-sub-document code no longer outlasts the layout designer.
        m_Metrics.subSubDoc = 0;
        body >> m_Copies;
        m_PrintPageNumbers = ReadFlag(body);
    } else {
        // A version 0 record begins with the sub-sub-document code, with no flag before it.
        m_UseSpecifiedSettings = false;
        body >> m_Metrics.subSubDoc;
        m_Copies = 0;
        m_PrintPageNumbers = true;
    }

    if (*version >= kOptionsWithTrailingZeros) {
        m_PrintTaxableMark = ReadFlag(body);
        m_PrintTrailingZeros = ReadFlag(body);
        // The word is read even when trailing zeros are off, to stay in step with the last-page
        // flag. The fewest decimals then keep their earlier value.
        if (const short decimals = ReadWord(body); m_PrintTrailingZeros)
            SetMinTrailingZeros(decimals);
    } else {
        BrenvikTrailingZeroUpdate();
    }

    if (*version >= kOptionsWithLastPageTotal)
        m_ShowTotalOnLastPageOnly = ReadFlag(body);
    // The reads above are not checked one by one; a short body shows only here, after the members
    // have been changed.
    return body.Good();
}

bool CPageInfo::ReadPageMetrics(UTagBufReader& reader)
{
    SerializedRecordBuffer body;
    const auto version =
        NextRecord(reader, {PAGEINFO_METRICS, kMetricsWithLandscape}, "uTagLocal.GetTag() == PAGEINFO_METRICS", body);
    if (!version)
        return false;

    PR_PAGEMETRIC& page = m_Metrics.page;
    PR_MARGINS& margins = m_Metrics.margins;
    PR_PAPER& paper = m_Metrics.paper;
    ReadLengths(body, {&page.width, &page.height, &page.left, &page.top});
    // The resolution is that of the printer it was saved with.
    ReadWord(body);
    // Both resolution words are read and dropped only to reach the margins.
    ReadWord(body);
    ReadLengths(body, {&margins.left, &margins.right, &margins.top, &margins.bottom});
    ReadLengths(body, {&m_Metrics.extent.cx, &m_Metrics.extent.cy});
    for (std::int32_t* value : {&paper.size, &paper.length, &paper.width})
        *value = ReadWord(body);
    // Records of version 0 hold no orientation and count as upright.
    m_Metrics.landscape = false;
    if (*version >= kMetricsWithLandscape)
        body >> m_Metrics.landscape;

    if (!body.Good())
        return false;
    // An unknown size becomes letter: 118 is kept, while 119 is replaced unless it is the custom
    // code. Length and width stay as read.
    if ((paper.size < PaperSize::kLetter || paper.size > kLastStandardPaperSize) && paper.size != PaperSize::kCustom)
        paper.size = PaperSize::kLetter;
    return true;
}
