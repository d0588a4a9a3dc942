/*
 * Gives the forms' code plain functions for working with a table control, and lets a CTabList
 * supply the rows of one. The column setters all go through ChangeColumn, which hands the table a
 * small function that edits the column. The footer functions fetch the footer's form and pass the
 * work on to the form functions. CTabList keeps the row count itself and draws cell texts when the
 * table asks for them.
 */
#include "host/windows/table.h"

#include "host/windows/form_window.h"
#include "windows/controls/table_control.h"
#include "windows/window_resources.h"

namespace {

using Column = TableModel::Column;

void ChangeColumn(ZoritTableTag* table, int columnId, const std::function<void(Column&)>& change)
{
    // A null table is ignored here, so the setters built on this need no check of their own.
    if (table)
        table->ChangeColumn(columnId, change);
}

} // namespace

ZoritTableTag* FormWinGetObjRefHandle(FormWinTag* window, int id)
{
    // The cast gives null for a control that is not a table as well as for a missing one.
    return dynamic_cast<ZoritTableTag*>(FormWinGetObjHandle(window, id));
}

FormWinTag* FormWinGetHandleFromTable(ZoritTableTag* table)
{
    return FormObjGetWindow(table);
}

std::int32_t TableGetDataWord(const ZoritTableTag* table)
{
    // The table must not be null, here and in TableSetDataWord.
    return table->dataWord;
}

void TableSetDataWord(ZoritTableTag* table, std::int32_t word)
{
    table->dataWord = word;
}

void TableSetOffsets(ZoritTableTag* table, std::vector<ColumnBinding> columns)
{
    // The change refers to this loop's element, so it has to run before ChangeColumn returns.
    for (ColumnBinding& bound : columns)
        ChangeColumn(table, bound.column, [&bound](Column& column) { column.binding = std::move(bound.binding); });
}

void TableReinit(ZoritTableTag* table)
{
    if (table)
        table->Reload(true);
}

void TableInval(ZoritTableTag* table)
{
    if (table)
        table->Reload(false);
}

int TableGetLastActiveRow(const ZoritTableTag* table)
{
    // Without a table the answer is -1, which is no valid row index.
    return table ? table->ActiveRow() : -1;
}

void TableHideColumn(ZoritTableTag* table, int column)
{
    ChangeColumn(table, column, [](Column& changed) { changed.hidden = true; });
}

void TableShowColumn(ZoritTableTag* table, int column)
{
    ChangeColumn(table, column, [](Column& changed) { changed.hidden = false; });
}

void TableSetColumnTitle(ZoritTableTag* table, int column, std::string_view title)
{
    ChangeColumn(table, column, [title](Column& changed) { changed.title = title; });
}

void TableSetColumnTitleIcon(ZoritTableTag* table, int column, HINSTANCE module, int pictureId)
{
    // The picture is loaded inside the change, so a null table costs no loading.
    ChangeColumn(table, column, [=](Column& changed) { changed.icon = LoadPicture(module, pictureId); });
}

void TableSetColumnPosition(ZoritTableTag* table, int column, int position)
{
    ChangeColumn(table, column, [position](Column& changed) { changed.position = position; });
}

void TableAddColumnFilter(ZoritTableTag* table, int column, ChoiceFilter filter)
{
    // Filters add up with each call, whereas the other setters replace what was there.
    ChangeColumn(table, column, [&filter](Column& changed) { changed.filters.push_back(std::move(filter)); });
}

FormMgrTag* TableGetFooterForm(ZoritTableTag* table)
{
    return table ? table->Footer() : nullptr;
}

void TableFtrShow(ZoritTableTag* table, int cell)
{
    FormMgrShowObj(TableGetFooterForm(table), cell);
}

void TableFtrHide(ZoritTableTag* table, int cell)
{
    FormMgrHideObj(TableGetFooterForm(table), cell);
}

void TableSetFtrFieldTitle(ZoritTableTag* table, int cell, std::string_view title)
{
    FormMgrSetObjTitle(TableGetFooterForm(table), cell, title);
}

void CTabList::SetFormObj(FormObjTag* table)
{
    // An object of another kind leaves m_Table null; the style is then ignored and row requests
    // are answered with 0.
    m_Table = dynamic_cast<ZoritTableTag*>(table);
}

void CTabList::SetFormObjStyle(int style)
{
    if (m_Table)
        m_Table->SetListStyle(style);
}

void CTabList::SetRowCount(int count)
{
    // The count is stored before the reload, so that a GetRowCount sent during it gets the new
    // number.
    m_RowCount = count;
    TableInval(m_Table);
}

long long CTabList::FormMsgHandler(FormEvent event, long long value1)
{
    if (event == FormEvent::GetRowCount)
        return m_RowCount;
    if (event == FormEvent::GetRow && m_Table) {
        // The value carries a pointer to the caller's request, which is filled in place. Texts are
        // filed by column id and not by position, so moving a column does not mix them up.
        RowRequest& request = *FormValueAs<RowRequest>(value1);
        for (const Column& column : m_Table->Model().Columns())
            request.texts[column.id] = DrawCell(request.row, column.id);
    }
    return 0;
}
