/*
 * Turns rows of text that describe a printed form into pairs of print records, a label and the
 * data it belongs to. FindPrintResource looks up the rows and, the first time, hands them to a
 * ResourceReader, whose result it keeps. The reader goes through the rows from top to bottom: a
 * style row is only remembered, while a field, column or table row adds a pair. A style must
 * therefore stand above the rows that use it. Values pass through NumberOf or ValueOf, which
 * reject what they cannot read.
 */
#include "host/printing/print_resource.h"

#include "host/base/resources.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>

namespace {

struct Word
{
    std::string_view text;
    int value;
};

// These numbers are cast to CF_DATA_TYPE, so they must keep in step with it. They stand for single
// choices, as those of the two alignment lists do, so such an attribute names one word and not
// several.
constexpr Word kTypes[] = {{"money", 0}, {"percent", 1}, {"quantity", 2}, {"text", 3}, {"date", 4},
                           {"image", 5}, {"label", 6},   {"art", 7},      {"none", 8}};
constexpr Word kAlignments[] = {{"left", 0}, {"center", 1}, {"right", 2}, {"indent", 3}, {"decimal", 4}};
constexpr Word kVerticalAlignments[] = {{"top", 0}, {"center", 1}, {"bottom", 2}};
constexpr Word kPages[] = {{"first", FieldPages::kFirst},
                           {"middle", FieldPages::kMiddle},
                           {"last", FieldPages::kLast},
                           {"all", FieldPages::kAll}};
constexpr Word kFormats[] = {
    {"plain", 0}, {"emphasized", FieldFormat::kEmphasized}, {"letterhead", FieldFormat::kLetterhead}};
constexpr Word kBorders[] = {
    {"none", FieldBorder::kNone},     {"left", FieldBorder::kLeft},     {"right", FieldBorder::kRight},
    {"top", FieldBorder::kTop},       {"bottom", FieldBorder::kBottom}, {"all", FieldBorder::kAllSides},
    {"dashed", FieldBorder::kDashed}, {"dotted", FieldBorder::kDotted}, {"double", FieldBorder::kDouble},
    {"thin", FieldBorder::kThin},     {"2pt", FieldBorder::kTwoPoints}, {"3pt", FieldBorder::kThreePoints}};

constexpr std::string_view kLabelPrefix = "label.";
// The pages of a field or column until its "pages" attribute replaces them.
constexpr std::int16_t kDataPages = 15;
// A column's title starts at y -5 and is 5 high, so it ends at 0.
constexpr std::int16_t kColumnTitleHeight = 5;

// The parts are views into the text and last no longer than it does. There is at least one part,
// and empty ones are kept: "a,,b" gives "a", "" and "b", so a stray comma reaches the callers,
// which reject the empty part.
std::vector<std::string_view> SplitAtCommas(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        parts.push_back(text.substr(0, comma));
    parts.push_back(text);
    return parts;
}

std::int16_t NumberOf(const ResourceRow& row, std::string_view text)
{
    std::int16_t number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12pt" stops before its end, 40000 does not fit 16 bits,
    // and a leading blank or plus sign is not read. "-5" is taken.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        row.Reject("not a number: " + std::string(text));
    return number;
}

/// The values of a list of words, combined.
std::int16_t ValueOf(const ResourceRow& row, std::span<const Word> words, std::string_view list)
{
    int value = 0;
    for (const std::string_view text : SplitAtCommas(list)) {
        const auto word = std::ranges::find(words, text, &Word::text);
        // The line after this check reads the word that was found, so it relies on Reject not
        // returning.
        if (word == words.end())
            row.Reject("unknown word: " + std::string(text));
        value |= word->value;
    }
    return static_cast<std::int16_t>(value);
}

void SetFormatFlags(PrintGenericResType& record, CF_FORMAT format)
{
    // Flag 0 stands for kEmphasized, flag 1 for the value twice as large, and so on. Flags whose
    // bit is missing are cleared, so a later "format" replaces an earlier one instead of adding to
    // it.
    for (std::size_t bit = 0; bit < record.formatFlags.size(); ++bit)
        record.formatFlags[bit] = (format & FieldFormat::kEmphasized << bit) != 0;
}

/// Turns the rows of one resource into pairs.
class ResourceReader
{
public:
    PrintResource Read(const Resource& rows)
    {
        PrintResource resource;
        for (const ResourceRow& row : rows) {
            const std::string_view kind = row.Text(0);
            if (kind == "style")
                DefineStyle(row);
            else if (kind == "field")
                resource.push_back(ReadField(row));
            else if (kind == "column")
                resource.push_back(ReadColumn(row));
            else if (kind == "table")
                resource.push_back(ReadTable(row));
            else
                row.Reject("expected style, field, table or column");
        }
        return resource;
    }

private:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// The row's attributes, with each style replaced by those it stands for.
    Attributes Expand(const ResourceRow& row) const
    {
        Attributes expanded;
        for (const auto& [key, value] : row.attributes) {
            // Attributes keep their order, and a style's own are put in where it is named. Since
            // they are applied in that order, what follows a style overrides it.
            if (key != "style" && key != "label.style") {
                expanded.emplace_back(key, value);
                continue;
            }
            const auto style = m_Styles.find(value);
            if (style == m_Styles.end())
                row.Reject("unknown style: " + value);
            // Under "label.style" a style's "font" becomes "label.font", so one style can serve
            // both data and labels. A style that already holds "label" attributes cannot be used
            // so: "label.label.font" would be rejected in Apply.
            const std::string prefix(key == "style" ? "" : kLabelPrefix);
            for (const auto& [styleKey, styleValue] : style->second)
                expanded.emplace_back(prefix + styleKey, styleValue);
        }
        return expanded;
    }

    // The right side is worked out before the entry is made, so a style may build on its own
    // earlier definition, but not name itself the first time. The stored list is already expanded,
    // so redefining a style leaves those built on it as they were.
    void DefineStyle(const ResourceRow& row) { m_Styles[row.Text(1)] = Expand(row); }

    static void Apply(const ResourceRow& row, std::string_view key, std::string_view value, PrintGenericResType& record)
    {
        if (key == "type")
            record.dataType = static_cast<CF_DATA_TYPE>(ValueOf(row, kTypes, value));
        else if (key == "align")
            record.hJust = static_cast<HJUST>(ValueOf(row, kAlignments, value));
        else if (key == "valign")
            record.vJust = static_cast<VJUST>(ValueOf(row, kVerticalAlignments, value));
        else if (key == "pages")
            record.pages = ValueOf(row, kPages, value);
        else if (key == "font")
            record.font = NumberOf(row, value);
        else if (key == "format")
            SetFormatFlags(record, ValueOf(row, kFormats, value));
        else if (key == "border")
            record.border = ValueOf(row, kBorders, value);
        else if (key == "x")
            record.x = NumberOf(row, value);
        else if (key == "width")
            record.width = NumberOf(row, value);
        else
            row.Reject("unknown attribute: " + std::string(key));
    }

    static void PlaceLabel(const ResourceRow& row, std::string_view place, PrintGenericResType& label)
    {
        const std::vector<std::string_view> numbers = SplitAtCommas(place);
        if (numbers.size() != 2)
            row.Reject("a label's place is its y and its height");
        label.y = NumberOf(row, numbers[0]);
        label.height = NumberOf(row, numbers[1]);
        label.role = PrintRole::LabelPrints;
    }

    // Data takes the odd tag and its label the even one below: id 7 gives 15 and 14.
    static PrintGenericResType DataRecord(int id, PrintRole role)
    {
        return {.tag = static_cast<PrintTag>(2 * id + 1),
                .dataType = CF_DATA_TYPE::Text,
                .pages = kDataPages,
                .role = role};
    }

    static void ReadRectangle(const ResourceRow& row, std::size_t firstCell, PrintGenericResType& record)
    {
        for (std::int16_t* length : {&record.x, &record.y, &record.width, &record.height})
            *length = NumberOf(row, row.Text(firstCell++));
    }

    /// Gives the data its attributes, and makes the label that goes with it.
    PrintResourcePair Complete(const ResourceRow& row, PrintGenericResType data) const
    {
        // The data's attributes are applied before the label is made, because the label starts
        // from the data's final x, width and alignment. The label's own attributes come last and
        // can override these.
        const Attributes attributes = Expand(row);
        for (const auto& [key, value] : attributes) {
            if (!key.starts_with("label"))
                Apply(row, key, value, data);
        }

        // A label stays hidden unless it belongs to a column or the row has a "label" attribute. A
        // "label.font" alone changes its look but does not make it print.
        PrintGenericResType label{.tag = static_cast<PrintTag>(data.tag - 1),
                                  .x = data.x,
                                  .y = data.y,
                                  .width = data.width,
                                  .hJust = data.hJust,
                                  .dataType = CF_DATA_TYPE::Label,
                                  .pages = FieldPages::kAll,
                                  .font = StockFont::kLabel,
                                  .role = PrintRole::LabelHidden};
        if (data.role == PrintRole::Column) {
            label.y = -kColumnTitleHeight;
            label.height = kColumnTitleHeight;
            label.role = PrintRole::LabelPrints;
        }
        for (const auto& [key, value] : attributes) {
            if (key == "label")
                PlaceLabel(row, value, label);
            else if (key.starts_with(kLabelPrefix))
                Apply(row, std::string_view(key).substr(kLabelPrefix.size()), value, label);
        }
        return {label, data};
    }

    PrintResourcePair ReadField(const ResourceRow& row) const
    {
        PrintGenericResType data = DataRecord(row.Number(1), PrintRole::Field);
        ReadRectangle(row, 2, data);
        return Complete(row, data);
    }

    PrintResourcePair ReadColumn(const ResourceRow& row) const
    {
        return Complete(row, DataRecord(row.Number(1), PrintRole::Column));
    }

    // A table has no id, so its rectangle starts one cell earlier than a field's. Complete is used
    // for the attributes alone, and the label it makes is dropped.
    PrintResourcePair ReadTable(const ResourceRow& row) const
    {
        PrintGenericResType data{.dataType = CF_DATA_TYPE::None, .role = PrintRole::TableArea};
        ReadRectangle(row, 1, data);
        return {.data = Complete(row, data).data};
    }

    std::map<std::string, Attributes> m_Styles;
};

} // namespace

const PrintResource* FindPrintResource(HINSTANCE module, int id)
{
    // Keyed by the address of the rows, so each resource is read once. Entries of a map do not
    // move when others are added, so the pointers handed out stay good.
    static std::map<const Resource*, PrintResource> loaded;

    const Resource* rows = FindResource(module, "print", id);
    if (!rows)
        return nullptr;
    auto found = loaded.find(rows);
    // A new reader for each resource keeps the styles of one from reaching another.
    if (found == loaded.end())
        found = loaded.emplace(rows, ResourceReader().Read(*rows)).first;
    return &found->second;
}
