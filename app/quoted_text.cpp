#include "app/quoted_text.h"

#include <array>

namespace {

constexpr unsigned char kDelete = 0x7f;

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
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

} // namespace

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (IsControl(c))
            AppendEscaped(out, c);
        else
            out += c;
    }
    return out + '"';
}

std::string OnOneLine(std::string_view sentence)
{
    std::string out;
    out.reserve(sentence.size());
    for (const char c : sentence) {
        if (IsControl(c))
            AppendEscaped(out, c);
        else
            out += c;
    }
    return out;
}
