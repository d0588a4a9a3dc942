/*
 * Breaks a table's rows into pages and hands each full page to m_Output. AddRow() shapes the
 * cells; a row to be kept with the next waits in m_Waiting until one without that wish arrives,
 * and then they are placed together if a page can hold them. Finish() places what still waits and
 * sends the last page, so it must follow the last row. One m_Page is reused throughout, so a
 * receiver that keeps pages has to copy them. A false result means that the output refused a page.
 */
#include "printing/paginator.h"

#include "printing/value_text.h"

#include <algorithm>
#include <utility>

namespace {

qreal HeightOf(const std::vector<Cell>& cells)
{
    qreal tallest = 0;
    for (const Cell& cell : cells)
        tallest = std::max(tallest, static_cast<qreal>(cell.lines.count) * cell.text->LineHeight());
    return tallest + 2 * kRowPadding;
}

/// Takes from the top of each cell the lines that fit into a row of this height, and at least one.
std::vector<Cell> TakeTop(std::vector<Cell>& cells, qreal height)
{
    std::vector<Cell> top;
    for (Cell& cell : cells) {
        const auto fitting = static_cast<std::size_t>((height - 2 * kRowPadding) / cell.text->LineHeight());
        const std::size_t count = std::clamp<std::size_t>(fitting, 1, cell.lines.count);
        top.push_back(cell);
        top.back().lines.count = count;
        cell.lines = {cell.lines.first + count, cell.lines.count - count};
    }
    std::erase_if(cells, [](const Cell& cell) { return cell.lines.count == 0; });
    return top;
}

} // namespace

Paginator::Paginator(std::shared_ptr<const RegisteredForm> form, PrintData values, TextShaper& shaper, Output output)
    : m_Page{.form = std::move(form), .values = std::make_shared<const PrintData>(std::move(values))}, m_Shaper(shaper),
      m_Output(std::move(output)), m_NextTop(m_Page.form->rowsTop)
{
    // The least height is one line of the column with the tallest lines, plus padding. It stays 0
    // without columns, and the check below then avoids dividing by it. With 100 dots of room and a
    // least height of 30, space for 4 rows is reserved.
    for (const CF_COLUMN& column : m_Page.form->layout.table.columns)
        m_LeastRowHeight = std::max(m_LeastRowHeight, shaper.LineHeight(column.data) + 2 * kRowPadding);
    // A page is filled without moving its rows about.
    if (m_LeastRowHeight > 0)
        m_Page.rows.reserve(static_cast<std::size_t>(std::max<qreal>(RoomLeft(), 0) / m_LeastRowHeight) + 1);
}

bool Paginator::AddRow(const PrintData& values, bool shaded, bool keepWithNext)
{
    // Without columns there is nothing to show, so the row is dropped and counts as a success.
    if (m_Page.form->layout.table.columns.empty())
        return true;

    std::vector<Cell> cells = CellsOf(values);
    if (!keepWithNext)
        return PutAfterWaiting(std::move(cells), shaded);
    m_Waiting.push_back({.cells = std::move(cells), .shaded = shaded});
    return true;
}

void Paginator::LinkLastRow(const QString& address)
{
    // Waiting rows are newer than those on the page, so the last row added is looked for among
    // them first.
    if (!m_Waiting.empty())
        m_Waiting.back().link = address;
    else if (!m_Page.rows.empty())
        m_Page.rows.back().link = address;
}

bool Paginator::Finish()
{
    // Nothing follows them any more.
    if (!PutWaiting())
        return false;
    // Set here alone, so pages sent by TurnPage() are not marked last. The page goes out even
    // without rows, so an empty form still has one.
    m_Page.last = true;
    return m_Output(m_Page);
}

qreal Paginator::RoomNeeded(const std::vector<Cell>& cells) const
{
    // A row too tall for an empty page is split anyway and needs room just for its first line.
    // With 500 dots between rowsTop and rowsBottom, a row of 600 asks for the least height, while
    // one of 400 asks for 400.
    const bool mustSplit = HeightOf(cells) > m_Page.form->rowsBottom - m_Page.form->rowsTop;
    return mustSplit ? m_LeastRowHeight : std::max(HeightOf(cells), m_LeastRowHeight);
}

bool Paginator::PutAfterWaiting(std::vector<Cell> cells, bool shaded)
{
    qreal needed = RoomNeeded(cells);
    for (const Row& row : m_Waiting)
        needed += RoomNeeded(row.cells);
    // Together they start the next page, unless that could not hold them either.
    const bool together = needed <= m_Page.form->rowsBottom - m_Page.form->rowsTop;
    // With 60 dots left, a waiting row of 40 and a new one of 40 need 80, so both move to the next
    // page. TurnPage() stands last in the chain because it acts: it must run only when all the
    // other conditions hold. A page without rows is not turned, as that would send out a blank
    // one.
    if (!m_Waiting.empty() && needed > RoomLeft() && together && !m_Page.rows.empty() && !TurnPage())
        return false;
    return PutWaiting() && Put(std::move(cells), shaded);
}

bool Paginator::PutWaiting()
{
    // m_Waiting is emptied before the loop, so LinkLastRow() finds the row just placed on the page
    // and not one still waiting.
    for (Row& row : std::exchange(m_Waiting, {})) {
        if (!Put(std::move(row.cells), row.shaded))
            return false;
        if (!row.link.isEmpty())
            LinkLastRow(row.link);
    }
    return true;
}

bool Paginator::Put(std::vector<Cell> cells, bool shaded)
{
    if (RoomNeeded(cells) > RoomLeft() && !TurnPage())
        return false;
    // Fills the rest of the page with the top lines and carries the remainder over, page by page,
    // until it fits. The pieces all keep the row's shading.
    while (HeightOf(cells) > RoomLeft()) {
        Place(TakeTop(cells, RoomLeft()), shaded);
        if (cells.empty())
            return true;
        if (!TurnPage())
            return false;
    }
    Place(std::move(cells), shaded);
    return true;
}

std::vector<Cell> Paginator::CellsOf(const PrintData& values)
{
    const std::vector<CF_COLUMN>& columns = m_Page.form->layout.table.columns;
    std::vector<Cell> cells;
    cells.reserve(columns.size());
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const CF_FIELD& column = columns[index].data;
        const PrintValue& value = FindValue(values, column.tag);
        const Util::TString words = TextOfValue(value, column);
        // Empty cells are left out, so a row may have fewer cells than the table has columns; that
        // is why a cell carries its column's index.
        if (words.empty())
            continue;
        std::shared_ptr<const ShapedText> text = m_Shaper.Shape(words, column, RoomAcross(column, value));
        // Read before `text` is moved into the cell.
        const LineRange all{0, text->lines.size()};
        cells.push_back({index, std::move(text), all, HasTaxableMark(value)});
    }
    return cells;
}

void Paginator::Place(std::vector<Cell> cells, bool shaded)
{
    // A row whose cells are all empty still takes the height of one line. Room is not checked
    // here; Put() sees to that first.
    const qreal height = std::max(HeightOf(cells), m_LeastRowHeight);
    m_Page.rows.push_back({.top = m_NextTop, .height = height, .cells = std::move(cells), .shaded = shaded});
    m_NextTop += height;
}

bool Paginator::TurnPage()
{
    // The page is handed over before its rows are cleared. The form, the values and the room
    // reserved for rows carry over to the next one.
    const bool taken = m_Output(m_Page);
    m_Page.rows.clear();
    ++m_Page.number;
    m_NextTop = m_Page.form->rowsTop;
    return taken;
}
