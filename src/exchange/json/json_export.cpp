#include "core/form_style.h"
#include "exchange/json/json_entries.h"
#include "host/windows/progress.h"

#include <algorithm>

namespace {

constexpr int kTableId = 6;
constexpr int kTableBorderStyle = 5;

struct TableColumn
{
    CellFormatRecord label;
    CellFormatRecord data;
};

/// Whether the field prints, and the user can say so on a customization page.
bool IsExported(const FormField* field)
{
    return field && field->GetSetupPrintID() != SCREEN_FIELD_NOTUSED && field->GetIsPrinted();
}

bool CompareColumnsByLabelLeft(const TableColumn& a, const TableColumn& b)
{
    return a.label.rect.left < b.label.rect.left;
}

JsonObject ColorObject(GlueColorTag color)
{
    JsonObject object;
    return AddColor(object, "", color);
}

JsonObject Margins(const D_RECT& margins)
{
    return JsonObject()
        .Number("left", margins.left)
        .Number("top", margins.top)
        .Number("right", margins.right)
        .Number("bottom", margins.bottom)
        .Number("height", InclusiveLength(margins.top, margins.bottom))
        .Number("width", InclusiveLength(margins.left, margins.right));
}

std::vector<JsonObject> FieldItems(CFormStyle& style)
{
    std::vector<JsonObject> items;
    for (const FormField* field : style.GetFieldManager().GetNonColumnFields()) {
        const STYLE_FIELDS id = field->GetID();
        if (id == TEXT || id == IMAGE)
            for (int index = 0; index < field->GetNumberOfDataFields(); ++index)
                items.push_back(WriteTextAndImageFormattedString(style, *field, index));
        if (id == CONAME || id == COADDRESS || (id != LOGO && IsExported(field)))
            items.push_back(WriteFormattedString(style, *field));
    }
    return items;
}

std::vector<TableColumn> TableColumns(CFormStyle& style)
{
    std::vector<TableColumn> columns;
    for (const FormColumnField* column : style.GetFieldManager().GetColumns())
        if (IsExported(column))
            columns.push_back(
                {RecordCell(style, *column, EntrySide::Label), RecordCell(style, *column, EntrySide::Data)});
    std::ranges::stable_sort(columns, CompareColumnsByLabelLeft);
    return columns;
}

JsonObject Row(const std::vector<TableColumn>& columns, const CellFormatRecord& leading, EntrySide side)
{
    const bool isLabel = side == EntrySide::Label;
    std::int64_t width = 0;
    std::vector<JsonObject> cells;
    for (const TableColumn& column : columns) {
        width += InclusiveLength(column.label.rect.left, column.label.rect.right);
        cells.push_back(WriteCellFormattedString(isLabel ? column.label : column.data, side));
    }
    return JsonObject()
        .Number("id", isLabel ? 0 : 1)
        .Text("text", "Label")
        .Number("width", width)
        .Number("height", InclusiveLength(leading.rect.top, leading.rect.bottom))
        .Array("cell", cells);
}

JsonObject Table(const std::vector<TableColumn>& columns)
{
    const CellFormatRecord leading = columns.empty() ? CellFormatRecord{} : columns.front().label;
    JsonObject table;
    table.Number("id", kTableId).Text("name", "Activity Table");
    table.Number("width", 0).Number("leftindent", 0).Number("topindent", 0).Flag("textwrapping", true);
    table.Flag("border", true).Number("linewidth", 1).Number("borderstyle", kTableBorderStyle);
    AddColor(table, "border", leading.borderColor).Number("cellspacing", 0).Number("alignment", 1);
    if (leading.fillColor)
        AddColor(table, "fill", *leading.fillColor);
    return table.Array("row",
                       std::array{Row(columns, leading, EntrySide::Label), Row(columns, leading, EntrySide::Data)});
}

} // namespace

std::string CFormStyle::ExportTemplateToJSON(Util::TString& name)
{
    const WaitCursor waiting;
    return ExportToJSONAsCellsAndTable(name);
}

std::string CFormStyle::ExportToJSONAsCellsAndTable(Util::TString& name)
{
    JsonObject page;
    page.Object("pagemargin", JsonObject()
                                  .Object("margins", Margins(m_PageInfo.GetMargins()))
                                  .Object("backgroundcolor", ColorObject(m_ScreenBackColor))
                                  .Object("foregroundcolor", ColorObject(m_ScreenForeColor))
                                  .Object("anchorcolumn", JsonObject().Number("value", m_FieldMgr.GetAnchorColumn())));
    page.Text("watermark", "");
    // The logo's data entry is the one that holds its picture.
    if (const FormField* logo = m_FieldMgr.GetFieldByID(LOGO); IsExported(logo) && logo->UsesData())
        page.Object("templatelogo", WriteLogo(*this, *logo));
    page.Object("body", JsonObject().Array("field", FieldItems(*this)).Object("table", Table(TableColumns(*this))));

    const JsonObject design = JsonObject()
                                  .Object("templateinfo", JsonObject().Text("temmplatename", name))
                                  .Object("formtype", JsonObject().Object("page", page));
    EscapeQuotes(name);
    return JsonObject().Text("version", "2.0").Object("destemplate", design).ToString();
}
