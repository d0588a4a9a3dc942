/*
 * Turns the print entries of a template's fields into pieces of JSON, by two routes. Most fields
 * are written at once, as items that hold their text and their entries. Table columns and the logo
 * are first recorded as CellFormatRecords in two tables, one for labels and one for data, and are
 * written from there later. The tables outlive a single call, so they have to be cleared before an
 * export, and filled before cells are compared or written.
 */
#include "exchange/json/json_entries.h"

#include "core/fields/free_fields.h"
#include "core/fields/header_fields.h"
#include "core/form_style.h"
#include "exchange/json/field_names.h"
#include "host/base/base64.h"
#include "host/company/company_file.h"
#include "host/company/external_files.h"

#include <cstdlib>
#include <map>

namespace {

// 100 MiB, or 104,857,600 bytes. A size within this also fits the unsigned int length that
// Base64Encode takes.
constexpr std::uintmax_t kMaxPictureSize = 100 << 20;

/// The path of a picture of the pictures folder; empty for a name that is empty or would lead out of the folder, as
/// names that come in with imported templates may.
Util::TString PictureFolderPath(std::string_view fileName)
{
    const auto path = FileInFolder(GetImagesFolderPath(true), fileName);
    return path ? Util::TString(path->string()) : "";
}

// Empty for a field that is not a FormLogoField. PictureFolderPath then gives an empty path, and
// the picture is written as empty text.
Util::TString LogoFileName(const FormField& logo)
{
    const auto* field = dynamic_cast<const FormLogoField*>(&logo);
    return field ? field->GetFileName() : "";
}

/// The entry's own font, or else the stock font that it prints with.
std::optional<CellFormatRecord::Font> FontOf(CFormStyle& style, const CPrintResInfo& entry)
{
    // An entry without a font of its own gets its index from GetDefaultFont, which is why the
    // index is checked only after that call.
    FontManager& fonts = *style.GetFontManager();
    FontIndex index = entry.GetFontRef();
    style.GetDefaultFont(index, entry);
    VTFontTAG font;
    if (index == FONTMGR_NIL || !fonts.GetFontInfo(index, font))
        return std::nullopt;
    // The stock font stays out of the font table, whose use counts are those of the entries that name a font: a count
    // raised by an export would keep the font in every later write of the template.
    if (!entry.HasFont())
        fonts.RemoveFont(index);
    // As in a Windows LOGFONT, a negative height is the character height, so the sign is turned:
    // -9 becomes size 9. Only the exact bold weight counts as bold; a heavier one is written as
    // not bold.
    return CellFormatRecord::Font{font.lfFont.faceName, -font.lfFont.height,
                                  font.lfFont.weight == LOGFONTA::kBoldWeight, font.color};
}

CellFormatRecord Describe(CFormStyle& style, const CPrintResInfo& entry)
{
    // Text and identifier keep their defaults here; the recording branch of
    // InternalWriteFormattedString sets them. The fill colour stays empty unless the entry has a
    // fill background, so that writers can leave the fill out.
    return {.rect = entry.GetRect(),
            .font = FontOf(style, entry),
            .border = entry.GetBorder(),
            .borderColor = entry.GetBorderColor(),
            .fillColor = entry.GetFillBackground() ? std::optional(entry.GetFillColor()) : std::nullopt,
            .hJust = entry.GetHJust(),
            .vJust = entry.GetVJust()};
}

/// A field's text in a document: the logo's is the path of its picture.
Util::TString TextOf(const FormField& field)
{
    // The folder path ends in a slash, so the file name can be appended as it is.
    if (field.GetID() == LOGO)
        return GetImagesFolderPath(true) + LogoFileName(field);
    return field.UsesLabel() ? field.GetTitle(0) : field.GetDefaultTitle();
}

// The height is passed in and not taken from the rectangle, because the logo's caption states a
// height that differs from its edges.
JsonObject Edges(const D_RECT& rect, std::int64_t height)
{
    return JsonObject()
        .Number("left", rect.left)
        .Number("right", rect.right)
        .Number("top", rect.top)
        .Number("bottom", rect.bottom)
        .Number("width", InclusiveLength(rect.left, rect.right))
        .Number("height", height);
}

/// A table cell's font has a style; an item's has none.
JsonObject FontObject(const CellFormatRecord& cell, std::string_view fontStyle = {})
{
    // The default, Arial 9 and not bold, serves table cells that have no font. WriteEntry calls
    // this only when there is one.
    const CellFormatRecord::Font font = cell.font.value_or(CellFormatRecord::Font{});
    JsonObject object = JsonObject().Text("name", font.name).Number("size", font.size);
    if (!fontStyle.empty())
        object.Text("style", fontStyle);
    return AddColor(object.Flag("bold", font.bold), "", font.color)
        .Number("hjust", static_cast<int>(cell.hJust))
        .Number("vjust", static_cast<int>(cell.vJust));
}

// Members already in `start` come first, which lets WithCellFormat put the side flags and the line
// width before the style and colour.
JsonObject BorderObject(const CellFormatRecord& cell, JsonObject start = {})
{
    return AddColor(start.Number("borderstyle", static_cast<std::int32_t>(cell.border)), "border", cell.borderColor);
}

/// Adds rectangle, font and border as a table cell has them.
JsonObject WithCellFormat(JsonObject object, const CellFormatRecord& cell, std::string_view fontStyle,
                          std::int64_t height)
{
    // Paddings, alignment, side flags and line width are the same for every cell; only the edges,
    // font, border style and border colour come from the record.
    JsonObject rect = Edges(cell.rect, height);
    for (const char* key : {"lpadding", "rpadding", "bpadding", "tpadding", "alignment"})
        rect.Number(key, 0);
    JsonObject border;
    for (const char* key : {"lborder", "rborder", "tborder", "bborder"})
        border.Flag(key, true);
    return object.Object("rect", rect.Flag("fittotext", false))
        .Object("font", FontObject(cell, fontStyle))
        .Object("borderformat", BorderObject(cell, border.Number("linewidth", 1)));
}

std::int64_t HeightOf(const CellFormatRecord& cell)
{
    return InclusiveLength(cell.rect.top, cell.rect.bottom);
}

/// Adds rectangle, font, border and fill as an item's entry has them.
JsonObject WriteEntry(JsonObject object, const CellFormatRecord& entry)
{
    // The left and top edges are given twice, the second time as x and y.
    object.Object("rect", Edges(entry.rect, HeightOf(entry)).Number("x", entry.rect.left).Number("y", entry.rect.top));
    // Font, border and fill are left out when the entry has none, whereas a table cell always gets
    // a font and a border.
    if (entry.font)
        object.Object("font", FontObject(entry));
    if (entry.border != FieldBorder::kNone)
        object.Object("borderformat", BorderObject(entry));
    if (JsonObject fill; entry.fillColor)
        object.Object("fillformat", AddColor(fill, "fill", *entry.fillColor));
    return object;
}

template <typename Entries>
JsonObject Item(const FormField& field, std::string_view text, const Entries& entries)
{
    return JsonObject()
        .Number("id", field.GetID())
        .Text("text", text)
        .Text("fieldtype", ConvertStyleFieldToString(field.GetID()))
        .Array("type", std::span(entries));
}

using CellTable = std::map<int, CellFormatRecord>;

// Created at the first call and kept for the life of the program. A std::map keeps references to
// its cells valid while others are added, so a caller may hold one cell and look up another.
CellTable& LabelCells()
{
    static CellTable cells;
    return cells;
}

CellTable& DataCells()
{
    static CellTable cells;
    return cells;
}

// These words are both the "value" of an entry in the document and the key that SideOfKind turns
// back into a side, so the two functions must agree.
Util::TString KindOf(EntrySide side)
{
    return side == EntrySide::Label ? "Label" : "Data";
}

/// The side of an entry kind; none for the kinds of free texts and pictures.
std::optional<EntrySide> SideOfKind(std::string_view kind)
{
    for (const EntrySide side : kEntrySides)
        if (Util::CompareStrings(kind, KindOf(side)) == 0)
            return side;
    return std::nullopt;
}

} // namespace

// For a company file Acme.dat the folder is "Acme - Images/". The slash at the end is part of the
// result, and TextOf relies on it.
Util::TString GetImagesFolderPath(bool full)
{
    const GlueFSSpecTag company = GetVTCurDataFSSpec();
    const Util::TString folder = company.stem().string() + " - Images/";
    return full ? (company.parent_path() / folder).string() : folder;
}

Util::TString ReadImageFileAsBase64(const Util::TString& path)
{
    const std::string bytes = path.empty() ? "" : ReadWholeFile(path, kMaxPictureSize).value_or("");
    return Base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

Util::TString Base64Encode(const unsigned char* bytes, unsigned int length)
{
    return Base64Coder::Encode(std::string_view(reinterpret_cast<const char*>(bytes), length));
}

// Edges 10 and 109 give 100. The subtraction is done in 64 bits, so that far apart edges cannot
// overflow. Reversed edges still give a length that is not negative: 10 and 5 give 4.
std::int64_t InclusiveLength(std::int32_t from, std::int32_t to)
{
    return std::abs(std::int64_t{to} - from + 1);
}

JsonObject& AddColor(JsonObject& object, const Util::TString& prefix, GlueColorTag color)
{
    return object.Number(prefix + "rcolor", color.red)
        .Number(prefix + "gcolor", color.green)
        .Number(prefix + "bcolor", color.blue);
}

void ClearCellTables()
{
    LabelCells().clear();
    DataCells().clear();
}

CellFormatRecord& LabelCell(int id)
{
    return LabelCells()[id];
}

CellFormatRecord& DataCell(int id)
{
    return DataCells()[id];
}

bool HasDataCell(int id)
{
    return DataCells().contains(id);
}

// Strictly less, as a sort requires: columns with equal left edges count as equivalent.
bool CompareColumnsByLabelLeft(unsigned int a, unsigned int b)
{
    return LabelCell(static_cast<int>(a)).rect.left < LabelCell(static_cast<int>(b)).rect.left;
}

// With `withHeader`, appends one item that holds an entry for each side the field uses. Without
// it, `out` stays as it is and the sides are only recorded in the cell tables.
void CFormStyle::WriteFormattedString(FormField*& field, Util::TString& out, bool withHeader)
{
    if (!field)
        return;
    std::vector<std::string> entries;
    for (const EntrySide side : kEntrySides) {
        if (!field->Uses(side))
            continue;
        Util::TString entry;
        InternalWriteFormattedString(field, KindOf(side), entry, withHeader);
        entries.push_back(entry);
    }
    if (withHeader)
        out += Item(*field, TextOf(*field), entries).ToString();
}

// With `write`, appends the entry as JSON; otherwise stores it as the field's cell for that side.
void CFormStyle::InternalWriteFormattedString(FormField*& field, const Util::TString& kind, Util::TString& out,
                                              bool write)
{
    if (!field)
        return;
    const std::optional<EntrySide> side = SideOfKind(kind);
    // A kind that is neither label nor data is described from an empty entry. It can still be
    // written, but not recorded, as no table exists for it.
    const CPrintResInfo entry = side ? field->GetRes(*side, 0) : CPrintResInfo();
    CellFormatRecord cell = Describe(*this, entry);
    if (write) {
        out += WriteEntry(JsonObject().Text("value", kind), cell).ToString();
        return;
    }
    if (!side)
        return;
    // Set before the cell is stored, since the identifier is also the key. Recording the same
    // field and side again replaces the earlier cell.
    cell.text = TextOf(*field);
    cell.id = field->GetID();
    (*side == EntrySide::Label ? LabelCell(cell.id) : DataCell(cell.id)) = cell;
}

// Writes one text or picture of a field that holds several, chosen by `index`, as an item with a
// single entry.
void CFormStyle::WriteTextAndImageFormattedString(FormField** field, const Util::TString& kind, Util::TString& out,
                                                  int index)
{
    if (!field || !*field)
        return;
    const bool isImage = Util::CompareStrings(kind, "Image") == 0;
    const auto* images = isImage ? dynamic_cast<const FormImageField*>(*field) : nullptr;
    const auto* texts = dynamic_cast<const FormTextField*>(*field);
    // The field's real type decides where the text comes from; a field that is neither pictures
    // nor texts gives its title.
    Util::TString text = images  ? images->GetFileName(index)
                         : texts ? texts->GetText(index)
                                 : (*field)->GetTitle(index);
    JsonObject start = JsonObject().Text("value", kind);
    if (isImage)
        start.Object("image", JsonObject().Text("value", ReadImageFileAsBase64(PictureFolderPath(text))));
    // Done only after the picture is read, because the file has to be looked up under its
    // unchanged name.
    StripChars(text, '\n');
    StripChars(text, '\r');
    out += Item(**field, text, std::array{WriteEntry(start, Describe(*this, (*field)->GetDataRes(index)))}).ToString();
}

// Only label cells name their field type. A cell that was not recorded is written with the
// defaults.
void WriteCellFormattedString(int id, const Util::TString& kind, Util::TString& out)
{
    const bool isData = Util::CompareStrings(kind, "Data") == 0;
    const CellFormatRecord& cell = isData ? DataCell(id) : LabelCell(id);
    JsonObject object = JsonObject().Text("value", cell.text);
    if (!isData)
        object.Text("fieldtype", ConvertStyleFieldToString(static_cast<STYLE_FIELDS>(id)));
    out += WithCellFormat(object, cell, "regular", HeightOf(cell)).ToString();
}

// The picture and its empty caption share the recorded format. The caption is cut to the top edge:
// with top 40 its bottom is 41, which would count as 2 with both edges, so the height 1 is passed
// separately.
JsonObject WriteLogo(const FormField& logo)
{
    const CellFormatRecord& picture = DataCell(LOGO);
    CellFormatRecord caption = picture;
    caption.rect.bottom = caption.rect.top + 1;
    return JsonObject()
        .Number("id", LOGO)
        .Text("textname", "Company Logo")
        .Flag("imageexists", true)
        .Object("image",
                WithCellFormat(JsonObject().Text("value", ReadImageFileAsBase64(PictureFolderPath(LogoFileName(logo)))),
                               picture, "REGULAR", HeightOf(picture)))
        .Object("text", WithCellFormat(JsonObject().Number("id", LOGO).Text("value", "").Flag("textexists", false),
                                       caption, "REGULAR", 1));
}
