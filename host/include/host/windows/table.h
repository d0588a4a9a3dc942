// Table controls. Columns go by the ids of the table's column list.
#pragma once

#include "host/base/handles.h"
#include "host/windows/form_manager.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The value of FormEvent::GetRow: fill in the cells of `row`, by column id.
struct RowRequest
{
    int row = 0;
    std::map<int, std::string> texts{};
    std::map<int, bool> checks{};
};

/// Ties a column to a member of a table's row record: Bind::Check, Bind::Choice or one of the edits.
struct ColumnBinding
{
    int column = 0;
    Binding binding;
};

/// The table that a window's control is, or null.
ZoritTableTag* FormWinGetObjRefHandle(FormWinTag* window, int id);
/// The window that a table lies in.
FormWinTag* FormWinGetHandleFromTable(ZoritTableTag* table);

/// Answers TableMessage::BindColumns. A column whose source is read-only cannot be edited.
void TableSetOffsets(ZoritTableTag* table, std::vector<ColumnBinding> columns);
/// Counts the rows again and activates the first.
void TableReinit(ZoritTableTag* table);
/// Counts and reads the rows again, keeping the active one.
void TableInval(ZoritTableTag* table);
/// The active row; -1 when there is none.
int TableGetLastActiveRow(const ZoritTableTag* table);
/// The word that the application keeps with a table for the handlers of its messages; 0 until it is set.
std::int32_t TableGetDataWord(const ZoritTableTag* table);
void TableSetDataWord(ZoritTableTag* table, std::int32_t word);

/// Hides a column.
void TableHideColumn(ZoritTableTag* table, int column);
/// Shows a column.
void TableShowColumn(ZoritTableTag* table, int column);
/// Sets a column's title.
void TableSetColumnTitle(ZoritTableTag* table, int column, std::string_view title);
/// Shows a picture as a column's title.
void TableSetColumnTitleIcon(ZoritTableTag* table, int column, HINSTANCE module, int pictureId);
/// Gives a column its place. Columns stand in the order of their places; those without one follow.
void TableSetColumnPosition(ZoritTableTag* table, int column, int position);
/// Narrows what the cells of a Bind::Choice column offer.
void TableAddColumnFilter(ZoritTableTag* table, int column, ChoiceFilter filter);

/// The manager of the table's footer, whose controls are its cells; null when it has none.
FormMgrTag* TableGetFooterForm(ZoritTableTag* table);
/// Shows a cell of the footer.
void TableFtrShow(ZoritTableTag* table, int cell);
/// Hides a cell of the footer.
void TableFtrHide(ZoritTableTag* table, int cell);
/// Sets the title of a cell of the footer.
void TableSetFtrFieldTitle(ZoritTableTag* table, int cell, std::string_view title);

/// The bits of a list's style.
enum ListStyle : int {
    /// A click chooses a whole row, one at a time; without it, one cell.
    kListWholeRows = 0x01,
    /// Every row lies on the table's own colour; without it, every second row is shaded.
    kListPlainRows = 0x40,
};

/// The style of a table that has not been given one.
constexpr int kDefaultListStyle = kListWholeRows;

/// Supplies the rows of a Bind::Rows table. The window's procedure passes it the events of that table.
class CTabList
{
public:
    virtual ~CTabList() = default;

    /// Names the table.
    void SetFormObj(FormObjTag* table);
    /// Gives the table that names a style of ListStyle bits.
    void SetFormObjStyle(int style);
    /// Sets the number of rows and has them read again.
    void SetRowCount(int count);
    /// Answers FormEvent::GetRowCount and FormEvent::GetRow; 0 to any other event.
    long long FormMsgHandler(FormEvent event, long long value1);

protected:
    /// The text of a cell; `column` is the column's id.
    virtual std::string DrawCell(int row, int column) const = 0;

private:
    ZoritTableTag* m_Table = nullptr;
    int m_RowCount = 0;
};
