#include "base/resource_parser.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

Util::TString Origin(const Util::TString& file, int line)
{
    return file + ':' + std::to_string(line);
}

int NumberOf(std::string_view text, const ResourceRow& row)
{
    const bool hexadecimal = text.starts_with("0x");
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    const auto result = std::from_chars(text.data() + (hexadecimal ? 2 : 0), end, number, hexadecimal ? 16 : 10);
    if (result.ec != std::errc() || result.ptr != end)
        row.Reject('"' + Util::TString(text) + "\" is not a number");
    return static_cast<int>(number);
}

/// Reads the cells of one line into a row.
class LineParser
{
public:
    LineParser(std::string_view line, ResourceRow& row) : m_Rest(line), m_Row(row) {}

    /// Joins a leading text to the text that the row ended with, if it did.
    Util::TString* Parse(Util::TString* openText)
    {
        if (openText && NextIs('"'))
            *openText += Quoted();
        while (!(m_Rest = Util::Trim(m_Rest)).empty() && m_Rest.front() != '#')
            openText = Cell();
        return openText;
    }

private:
    bool NextIs(char character) { return (m_Rest = Util::Trim(m_Rest)).starts_with(character); }

    /// Gives the stored cell when it was quoted.
    Util::TString* Cell()
    {
        if (NextIs('"'))
            return &m_Row.cells.emplace_back(Quoted());
        Util::TString word = Word(" \t=");
        if (!m_Rest.starts_with('=')) {
            m_Row.cells.push_back(std::move(word));
            return nullptr;
        }
        m_Rest.remove_prefix(1);
        const bool quoted = m_Rest.starts_with('"');
        Util::TString& value = m_Row.attributes.emplace_back(std::move(word), quoted ? Quoted() : Word(" \t")).second;
        return quoted ? &value : nullptr;
    }

    Util::TString Word(std::string_view enders)
    {
        Util::TString word(m_Rest.substr(0, m_Rest.find_first_of(enders)));
        m_Rest.remove_prefix(word.size());
        return word;
    }

    Util::TString Quoted()
    {
        Util::TString text;
        for (std::size_t i = 1; i < m_Rest.size(); ++i) {
            if (m_Rest[i] == '"') {
                m_Rest.remove_prefix(i + 1);
                return text;
            }
            text += m_Rest[i] == '\\' && i + 1 < m_Rest.size() ? Unescaped(m_Rest[++i]) : m_Rest[i];
        }
        m_Row.Reject("a text is not closed");
    }

    static char Unescaped(char letter)
    {
        switch (letter) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return letter;
        }
    }

    std::string_view m_Rest;
    ResourceRow& m_Row;
};

} // namespace

std::vector<ResourceSection> SplitSections(std::string_view content, const Util::TString& file)
{
    std::vector<ResourceSection> sections;
    for (int number = 1; !content.empty(); ++number) {
        const std::string_view line = TakeLine(content);
        if (line.starts_with('[')) {
            ResourceRow heading{.origin = Origin(file, number)};
            LineParser(line.substr(1, line.find(']') - 1), heading).Parse(nullptr);
            sections.push_back({heading.Text(0), heading.Number(1), file, number + 1});
        } else if (!sections.empty()) {
            sections.back().body.append(line).push_back('\n');
        }
    }
    return sections;
}

void ParseRows(const ResourceSection& section, Resource& rows)
{
    Util::TString* openText = nullptr;
    std::string_view body = section.body;
    for (int number = section.firstLine; !body.empty(); ++number) {
        const std::string_view line = Util::Trim(TakeLine(body));
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('+') && !rows.empty()) {
            openText = LineParser(line.substr(1), rows.back()).Parse(openText);
        } else {
            rows.push_back({.origin = Origin(section.file, number)});
            openText = LineParser(line, rows.back()).Parse(nullptr);
        }
    }
}

const Util::TString& ResourceRow::Text(std::size_t cell) const
{
    if (cell >= cells.size())
        Reject("a cell is missing");
    return cells[cell];
}

int ResourceRow::Number(std::size_t cell) const
{
    return NumberOf(Text(cell), *this);
}

bool ResourceRow::Has(std::string_view word) const
{
    return std::ranges::find(cells, word) != cells.end();
}

std::optional<Util::TString> ResourceRow::Attribute(std::string_view key) const
{
    for (const auto& [name, value] : attributes)
        if (name == key)
            return value;
    return std::nullopt;
}

int ResourceRow::NumberAttribute(std::string_view key, int absent) const
{
    const auto value = Attribute(key);
    return value ? NumberOf(*value, *this) : absent;
}

void ResourceRow::Reject(std::string_view reason) const
{
    throw std::runtime_error("The resource at " + origin + " is damaged: " + Util::TString(reason) + ".");
}
