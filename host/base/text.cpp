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

constexpr unsigned char kDelete = 0x7f;
/// The most of a text that a message quotes.
constexpr std::size_t kMaxQuotedBytes = 60;
/// The most of a path that a message quotes; a file's own name may take 255 bytes.
constexpr std::size_t kMaxQuotedPathBytes = 160;
constexpr std::string_view kCutMark = "...";

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte == kDelete;
}

void AppendEscaped(std::string& out, char c)
{
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

void AppendQuotable(std::string& out, std::string_view text)
{
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (IsControl(c))
            AppendEscaped(out, c);
        else
            out += c;
    }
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
    for (const char c : text) {
        if (IsControl(c))
            AppendEscaped(out, c);
        else
            out += c;
    }
    return out;
}

TString Quoted(std::string_view text)
{
    const std::string_view shown = CutToBytes(text, kMaxQuotedBytes);
    TString out = "\"";
    AppendQuotable(out, shown);
    if (shown.size() < text.size())
        out += kCutMark;
    return out + '"';
}

TString QuotedPath(const std::filesystem::path& path)
{
    const std::string_view text = path.native();
    std::size_t start = text.size() > kMaxQuotedPathBytes ? text.size() - kMaxQuotedPathBytes : 0;
    while (start < text.size() && IsContinuationByte(text[start]))
        ++start;
    TString out = "\"";
    if (start > 0)
        out += kCutMark;
    AppendQuotable(out, text.substr(start));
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
