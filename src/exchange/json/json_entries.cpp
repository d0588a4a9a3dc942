#include "exchange/json/json_entries.h"

#include "core/fields/free_fields.h"
#include "core/fields/header_fields.h"
#include "core/form_style.h"
#include "exchange/json/field_names.h"
#include "host/base/base64.h"
#include "host/company/company_file.h"
#include "host/company/external_files.h"

#include <cstdlib>

namespace {

constexpr std::uintmax_t kMaxPictureSize = 100 << 20;

/// The path of a picture of the pictures folder; empty for a name that is empty or would lead out of the folder, as
/// names that come in with imported templates may.
Util::TString PictureFolderPath(std::string_view fileName)
{
    const auto path = FileInFolder(GetImagesFolderPath(true), fileName);
    return path ? Util::TString(path->string()) : "";
}

Util::TString LogoFileName(const FormField& logo)
{
    const auto* field = dynamic_cast<const FormLogoField*>(&logo);
    return field ? field->GetFileName() : "";
}

/// The entry's own font, or else the stock font that it prints with.
std::optional<CellFormatRecord::Font> FontOf(CFormStyle& style, const CPrintResInfo& entry)
{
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
    return CellFormatRecord::Font{font.lfFont.faceName, -font.lfFont.height,
                                  font.lfFont.weight == LOGFONTA::kBoldWeight, font.color};
}

CellFormatRecord Describe(CFormStyle& style, const CPrintResInfo& entry)
{
    return {.rect = entry.GetRect(),
            .font = FontOf(style, entry),
            .border = entry.GetBorder(),
            .borderColor = entry.GetBorderColor(),
            .fillColor = entry.GetFillBackground() ? std::optional(entry.GetFillColor()) : std::nullopt,
            .hJust = entry.GetHJust(),
            .vJust = entry.GetVJust()};
}

const Util::TString& TextOf(const FormField& field)
{
    return field.UsesLabel() ? field.GetTitle(0) : field.GetDefaultTitle();
}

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
    const CellFormatRecord::Font font = cell.font.value_or(CellFormatRecord::Font{});
    JsonObject object = JsonObject().Text("name", font.name).Number("size", font.size);
    if (!fontStyle.empty())
        object.Text("style", fontStyle);
    return AddColor(object.Flag("bold", font.bold), "", font.color)
        .Number("hjust", static_cast<int>(cell.hJust))
        .Number("vjust", static_cast<int>(cell.vJust));
}

JsonObject BorderObject(const CellFormatRecord& cell, JsonObject start = {})
{
    return AddColor(start.Number("borderstyle", static_cast<std::int32_t>(cell.border)), "border", cell.borderColor);
}

/// Adds rectangle, font and border as a table cell has them.
JsonObject WithCellFormat(JsonObject object, const CellFormatRecord& cell, std::string_view fontStyle,
                          std::int64_t height)
{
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
JsonObject InternalWriteFormattedString(JsonObject object, const CellFormatRecord& entry)
{
    object.Object("rect", Edges(entry.rect, HeightOf(entry)).Number("x", entry.rect.left).Number("y", entry.rect.top));
    if (entry.font)
        object.Object("font", FontObject(entry));
    if (entry.border != FieldBorder::kNone)
        object.Object("borderformat", BorderObject(entry));
    if (JsonObject fill; entry.fillColor)
        object.Object("fillformat", AddColor(fill, "fill", *entry.fillColor));
    return object;
}

JsonObject Item(const FormField& field, std::string_view text, std::span<const JsonObject> entries)
{
    return JsonObject()
        .Number("id", field.GetID())
        .Text("text", text)
        .Text("fieldtype", ConvertStyleFieldToString(field.GetID()))
        .Array("type", entries);
}

} // namespace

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

CellFormatRecord RecordCell(CFormStyle& style, const FormField& field, EntrySide side)
{
    if (!field.Uses(side))
        return {.id = field.GetID()};
    CellFormatRecord cell = Describe(style, field.GetRes(side, 0));
    cell.text = TextOf(field);
    cell.id = field.GetID();
    return cell;
}

JsonObject WriteFormattedString(CFormStyle& style, const FormField& field)
{
    std::vector<JsonObject> entries;
    for (const EntrySide side : kEntrySides)
        if (field.Uses(side))
            entries.push_back(
                InternalWriteFormattedString(JsonObject().Text("value", side == EntrySide::Label ? "Label" : "Data"),
                                             RecordCell(style, field, side)));
    return Item(field, TextOf(field), entries);
}

JsonObject WriteTextAndImageFormattedString(CFormStyle& style, const FormField& field, int index)
{
    const auto* images = field.GetID() == IMAGE ? dynamic_cast<const FormImageField*>(&field) : nullptr;
    const auto* texts = dynamic_cast<const FormTextField*>(&field);
    Util::TString text = images ? images->GetFileName(index) : texts ? texts->GetText(index) : field.GetTitle(index);
    JsonObject start = JsonObject().Text("value", field.GetID() == IMAGE ? "Image" : "Text");
    if (field.GetID() == IMAGE)
        start.Object("image", JsonObject().Text("value", ReadImageFileAsBase64(PictureFolderPath(text))));
    StripChars(text, '\n');
    StripChars(text, '\r');
    return Item(field, text, std::array{InternalWriteFormattedString(start, Describe(style, field.GetDataRes(index)))});
}

JsonObject WriteCellFormattedString(const CellFormatRecord& cell, EntrySide side)
{
    JsonObject object = JsonObject().Text("value", cell.text);
    if (side == EntrySide::Label)
        object.Text("fieldtype", ConvertStyleFieldToString(cell.id));
    return WithCellFormat(object, cell, "regular", HeightOf(cell));
}

JsonObject WriteLogo(CFormStyle& style, const FormField& logo)
{
    const CellFormatRecord picture = RecordCell(style, logo, EntrySide::Data);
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
