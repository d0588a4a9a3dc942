/*
 * Builds the JSON document of a template in one pass over its fields, followed by the parts that
 * need the whole pass. The cell tables are emptied first. The pass then writes most fields as
 * items and only records the printed columns and the logo. After it, the columns are sorted by
 * their recorded label cells, and logo and table are written from the records, so these steps
 * cannot move ahead of the pass.
 */
#include "core/form_style.h"
#include "exchange/json/json_entries.h"
#include "host/windows/progress.h"

#include <algorithm>

namespace {

constexpr int kTableId = 6;
constexpr int kTableBorderStyle = 5;

/// Whether the field prints, and the user can say so on a customization page.
bool IsExported(const FormField* field)
{
    // Accepts null, so the result of a field lookup can be passed straight in.
    return field && field->GetSetupPrintID() != SCREEN_FIELD_NOTUSED && field->GetIsPrinted();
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

// Both rows take their width from the label cells, so they come out equally wide: labels from 20
// to 119 and from 120 to 169 give 100 + 50 = 150. The height is that of the leading label cell in
// both rows too.
JsonObject Row(const std::vector<STYLE_FIELDS>& columns, const CellFormatRecord& leading, EntrySide side)
{
    const bool isLabel = side == EntrySide::Label;
    std::int64_t width = 0;
    std::vector<std::string> cells;
    for (const STYLE_FIELDS id : columns) {
        const D_RECT& label = LabelCell(id).rect;
        width += InclusiveLength(label.left, label.right);
        WriteCellFormattedString(id, isLabel ? "Label" : "Data", cells.emplace_back());
    }
    return JsonObject()
        .Number("id", isLabel ? 0 : 1)
        .Text("text", "Label")
        .Number("width", width)
        .Number("height", InclusiveLength(leading.rect.top, leading.rect.bottom))
        .Array("cell", cells);
}

// The first column's label cell sets the border colour, the fill and the row height for the whole
// table. With no columns, the anchor's cell stands in: it was not recorded, so it has the default
// grey border and no fill, and both rows have width 0 and no cells.
JsonObject Table(const std::vector<STYLE_FIELDS>& columns, STYLE_FIELDS anchor)
{
    const CellFormatRecord leading = LabelCell(columns.empty() ? anchor : columns.front());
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
    // Cells left by an earlier export would otherwise show up here, for example a logo that this
    // template does not print.
    ClearCellTables();
    JsonObject page;
    page.Object("pagemargin", JsonObject()
                                  .Object("margins", Margins(m_PageInfo.GetMargins()))
                                  .Object("backgroundcolor", ColorObject(m_ScreenBackColor))
                                  .Object("foregroundcolor", ColorObject(m_ScreenForeColor))
                                  .Object("anchorcolumn", JsonObject().Number("value", m_FieldMgr.GetAnchorColumn())));
    page.Text("watermark", "");

    // Collected before the main pass, which needs the full list to tell columns from other fields.
    std::vector<STYLE_FIELDS> printedColumns;
    for (const FormColumnField* column : m_FieldMgr.MakeColumnIterator())
        if (IsExported(column))
            printedColumns.push_back(column->GetID());

    // The printed columns and the logo are only recorded here: they have places of their own in the document.
    std::vector<std::string> items;
    for (FormField* each : m_FieldMgr.MakeMainIterator()) {
        const STYLE_FIELDS id = each->GetID();
        if (id == TEXT || id == IMAGE)
            for (int index = 0; index < each->GetNumberOfDataFields(); ++index)
                WriteTextAndImageFormattedString(&each, id == TEXT ? "Text" : "Image", items.emplace_back(), index);
        FormField* field = m_FieldMgr.GetFieldByID(id);
        // CONAME and COADDRESS are written even when they do not print.
        if (id != CONAME && id != COADDRESS && !IsExported(field))
            continue;
        Util::TString recorded;
        if (id == LOGO || std::ranges::find(printedColumns, id) != printedColumns.end())
            WriteFormattedString(field, recorded, false);
        else
            WriteFormattedString(field, items.emplace_back(), true);
    }

    // Sorted only now that the label cells are recorded. Left edges 300, 20 and 150 come out as
    // 20, 150, 300; columns with the same edge keep the iterator's order.
    std::vector<STYLE_FIELDS> tableColumns = printedColumns;
    std::ranges::stable_sort(tableColumns, [](STYLE_FIELDS a, STYLE_FIELDS b) {
        return CompareColumnsByLabelLeft(static_cast<unsigned int>(a), static_cast<unsigned int>(b));
    });
    // Asks with HasDataCell because DataCell would add the cell it looks for. A recorded cell also
    // means that the field was found, so the pointer is not null.
    if (HasDataCell(LOGO))
        page.Object("templatelogo", WriteLogo(*m_FieldMgr.GetFieldByID(LOGO)));
    page.Object("body",
                JsonObject().Array("field", items).Object("table", Table(tableColumns, m_FieldMgr.GetAnchorColumn())));

    const JsonObject design = JsonObject()
                                  .Object("templateinfo", JsonObject().Text("temmplatename", name))
                                  .Object("formtype", JsonObject().Object("page", page));
    // Changes the caller's string. It comes after the document has taken the name, because Text
    // escapes a copy itself and the name would otherwise be escaped twice.
    EscapeQuotes(name);
    return JsonObject().Text("version", "2.0").Object("destemplate", design).ToString();
}
