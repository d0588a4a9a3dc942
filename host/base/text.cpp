#include "host/base/text.h"

#include <QString>
#include <QUuid>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

QString Decoded(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

char LowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The most of a text that a message quotes.
constexpr std::size_t kMaxQuotedBytes = 60;
/// The most of a path that a message quotes; a file's own name may take 255 bytes.
constexpr std::size_t kMaxQuotedPathBytes = 160;
constexpr std::string_view kCutMark = "...";

/// One character of a text as it is stored: a code point, or a lone byte that belongs to no UTF-8 sequence.
struct Character
{
    std::size_t size = 1;
    char32_t codePoint = 0;
    bool valid = true;
};

Character CharacterAt(std::string_view text, std::size_t at)
{
    constexpr unsigned char kFirstNonAscii = 0x80;
    constexpr int kBitsOfContinuation = 6;
    constexpr unsigned char kContinuationBits = 0x3f;
    constexpr char32_t kLastCodePoint = 0x10ffff;
    constexpr char32_t kFirstSurrogate = 0xd800;
    constexpr char32_t kLastSurrogate = 0xdfff;
    // A sequence of two, three or four bytes: the mark in the high bits of its first byte, and the least code point
    // that needs that many, so that a longer spelling of a shorter one is no character.
    struct Sequence
    {
        unsigned char markBits;
        unsigned char mark;
        char32_t least;
    };
    constexpr Sequence kSequences[] = {{0xe0, 0xc0, 0x80}, {0xf0, 0xe0, 0x800}, {0xf8, 0xf0, 0x10000}};

    const auto first = static_cast<unsigned char>(text[at]);
    const Character lone{.size = 1, .codePoint = first, .valid = first < kFirstNonAscii};
    for (std::size_t kind = 0; kind < std::size(kSequences) && !lone.valid; ++kind) {
        const Sequence& sequence = kSequences[kind];
        const std::size_t size = kind + 2;
        if ((first & sequence.markBits) != sequence.mark || text.size() - at < size)
            continue;
        char32_t codePoint = first & static_cast<unsigned char>(~sequence.markBits);
        for (std::size_t next = at + 1; next < at + size; ++next) {
            if (!IsContinuationByte(text[next]))
                return lone;
            codePoint = codePoint << kBitsOfContinuation | (static_cast<unsigned char>(text[next]) & kContinuationBits);
        }
        const bool surrogate = codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate;
        if (codePoint < sequence.least || codePoint > kLastCodePoint || surrogate)
            return lone;
        return {.size = size, .codePoint = codePoint, .valid = true};
    }
    return lone;
}

/// Whether a message writes the character as an escape: a terminal would act on it, it would end the line, or it could
/// reorder or hide the text around it.
bool IsEscaped(char32_t codePoint)
{
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    constexpr Range kEscaped[] = {
        {0x0000, 0x001f},   // the C0 controls: line ends, tabs, escape, bell
        {0x007f, 0x009f},   // delete and the C1 controls, the next line among them
        {0x061c, 0x061c},   // the Arabic letter mark
        {0x200b, 0x200b},   // the zero width space
        {0x200e, 0x200f},   // the left-to-right and right-to-left marks
        {0x2028, 0x202e},   // the line and paragraph separators, and the embeddings and overrides of direction
        {0x2060, 0x206f},   // the word joiner, the invisible operators, the isolates of direction and their kin
        {0xfeff, 0xfeff},   // the zero width no-break space
        {0xfff9, 0xfffb},   // the interlinear annotations, which hide what they enclose
        {0xe0000, 0xe007f}, // the tags, which show nothing
    };
    return std::ranges::any_of(kEscaped,
                               [&](const Range& range) { return codePoint >= range.first && codePoint <= range.last; });
}

void AppendHex(std::string& out, char32_t value, int digits)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    constexpr int kBitsOfDigit = 4;
    constexpr char32_t kDigitBits = 0xf;
    for (int digit = digits - 1; digit >= 0; --digit)
        out += kHex[value >> (digit * kBitsOfDigit) & kDigitBits];
}

/// Whether a quote and a backslash are escaped too, as they are between quotes.
enum class Quoting { None, Quotes };

/// Appends a character as a message shows it: as it is, or as an escape ("\n", "\x1b" for a control or a byte that is
/// no UTF-8, "\u202e" for a code point beyond).
void AppendShown(std::string& out, std::string_view text, std::size_t at, const Character& character, Quoting quoting)
{
    constexpr int kByteDigits = 2;
    constexpr int kShortCodePointDigits = 4;
    constexpr int kLongCodePointDigits = 8;
    constexpr char32_t kLastShortCodePoint = 0xffff;
    constexpr char32_t kFirstNonAscii = 0x80;

    const char32_t codePoint = character.codePoint;
    if (!character.valid || (codePoint < kFirstNonAscii && IsEscaped(codePoint))) {
        constexpr std::pair<char, std::string_view> kNamed[] = {{'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}};
        const auto* named =
            std::ranges::find(kNamed, static_cast<char>(codePoint), &std::pair<char, std::string_view>::first);
        if (character.valid && named != std::end(kNamed)) {
            out += named->second;
            return;
        }
        out += "\\x";
        AppendHex(out, codePoint, kByteDigits);
    } else if (IsEscaped(codePoint)) {
        const bool isShort = codePoint <= kLastShortCodePoint;
        out += isShort ? "\\u" : "\\U";
        AppendHex(out, codePoint, isShort ? kShortCodePointDigits : kLongCodePointDigits);
    } else {
        if (quoting == Quoting::Quotes && (codePoint == '"' || codePoint == '\\'))
            out += '\\';
        out += text.substr(at, character.size);
    }
}

/// Appends the characters of `text` from `at` that fit in `maxBytes` of it, escaped; whether all of them fitted.
bool AppendAllShown(std::string& out, std::string_view text, std::size_t at, std::size_t maxBytes, Quoting quoting)
{
    const std::size_t end = maxBytes < text.size() - at ? at + maxBytes : text.size();
    while (at < text.size()) {
        const Character character = CharacterAt(text, at);
        if (at + character.size > end)
            return false;
        AppendShown(out, text, at, character, quoting);
        at += character.size;
    }
    return true;
}

} // namespace

namespace Util {

int CompareStrings(std::string_view a, std::string_view b, Case sensitivity)
{
    if (sensitivity == Case::Exact)
        return a.compare(b);
    return QAnyStringView::compare(QUtf8StringView(a), QUtf8StringView(b), Qt::CaseInsensitive);
}

std::size_t FindString(std::string_view text, std::string_view part, std::size_t start, Case sensitivity)
{
    if (sensitivity == Case::Exact || start >= text.size())
        return text.find(part, start);
    const auto found = std::search(text.begin() + start, text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    return found == text.end() ? TString::npos : static_cast<std::size_t>(found - text.begin());
}

TString MakeMixedcase(std::string_view text)
{
    QString mixed = Decoded(text);
    bool inWord = false;
    for (QChar& character : mixed) {
        character = inWord ? character.toLower() : character.toUpper();
        const bool joins = character == u'\'' || character == u'&';
        inWord = character.isLetterOrNumber() || (inWord && joins);
    }
    return mixed.toStdString();
}

TString MakeUppercase(std::string_view text)
{
    return Decoded(text).toUpper().toStdString();
}

TString MakeValidUtf8(std::string_view text)
{
    return Decoded(text).toStdString();
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    while (maxBytes > 0 && IsContinuationByte(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

TString OnOneLine(std::string_view text)
{
    TString out;
    out.reserve(text.size());
    AppendAllShown(out, text, 0, text.size(), Quoting::None);
    return out;
}

TString Quoted(std::string_view text)
{
    TString out = "\"";
    if (!AppendAllShown(out, text, 0, kMaxQuotedBytes, Quoting::Quotes))
        out += kCutMark;
    return out + '"';
}

TString QuotedPath(const std::filesystem::path& path)
{
    const std::string_view text = path.native();
    // The end of a long path names the file, so the path keeps its last characters.
    std::size_t start = 0;
    while (text.size() - start > kMaxQuotedPathBytes)
        start += CharacterAt(text, start).size;
    TString out = start > 0 ? "\"" + TString(kCutMark) : "\"";
    AppendAllShown(out, text, start, text.size() - start, Quoting::Quotes);
    return out + '"';
}

TString Format(const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);

    TString text(std::max(length, 0), '\0');
    va_start(values, format);
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    va_end(values);
    return text;
}

TString Substitute(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    constexpr std::string_view kModifiers = "0123456789.-lh";
    constexpr std::string_view kConversions = "sdiuf";

    TString text;
    const auto* value = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t end = pattern[i] == '%' ? pattern.find_first_not_of(kModifiers, i + 1) : TString::npos;
        if (end != TString::npos && kConversions.find(pattern[end]) != TString::npos) {
            if (value != values.end())
                text += *value++;
            i = end;
            continue;
        }
        text += pattern[i];
        if (end == i + 1 && pattern[end] == '%')
            ++i;
    }
    return text;
}

int LeadingNumber(std::string_view text)
{
    constexpr int kDecimal = 10;
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(TString(text).c_str(), nullptr, kDecimal), INT_MIN, INT_MAX));
}

void Wipe(TString& text)
{
    text.resize(text.capacity());
    explicit_bzero(text.data(), text.size());
    text.clear();
}

TString CreateUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace Util

Util::TString CatStrings(std::span<const Util::TString> parts, char separator)
{
    Util::TString text;
    for (const Util::TString& part : parts) {
        if (!part.empty() && !text.empty())
            text += separator;
        text += part;
    }
    return text;
}

void StripChars(Util::TString& text, char character)
{
    std::erase(text, character);
}

void CopyToBuffer(std::span<char> buffer, std::string_view text)
{
    if (buffer.empty())
        return;
    // The text may lie in the buffer itself.
    const Util::TString kept(Util::CutToBytes(text, buffer.size() - 1));
    std::fill(std::copy(kept.begin(), kept.end(), buffer.begin()), buffer.end(), '\0');
}

std::string_view TextOfBuffer(std::span<const char> buffer)
{
    return {buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0')};
}
