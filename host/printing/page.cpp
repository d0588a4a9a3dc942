/*
 * Prepares a form for printing and draws its composed pages. The RegisteredForm constructor sorts
 * entries and columns, moves the columns to paper coordinates and finds the band where rows may
 * go; the composed rows refer to columns by their index in that prepared list. PagePainter then
 * draws the entries, the table and the page number, in that order, so later parts cover earlier
 * ones. PaintPageInto() runs the same drawing scaled into a rectangle of pixels.
 */
#include "printing/page.h"

#include "graphics/surface.h"
#include "printing/printers.h"
#include "printing/value_text.h"

#include <algorithm>

namespace {

constexpr COLORREF kRowShade = MakeColor(0xF1, 0xF4, 0xF8);

bool PrintsOn(const CF_FIELD& entry, const ComposedPage& page)
{
    // A page can be both first and last, and one that is neither counts as middle. Of three pages,
    // the second gives 0 and takes the kMiddle entries; a single page takes those for kFirst and
    // those for kLast.
    const CF_PAGES ends = (page.number == 1 ? FieldPages::kFirst : 0) | (page.last ? FieldPages::kLast : 0);
    return (entry.pages & (ends != 0 ? ends : FieldPages::kMiddle)) != 0;
}

/// Draws the parts of one page.
class PagePainter
{
public:
    PagePainter(QPainter& painter, TextShaper& shaper, const ComposedPage& page, bool links)
        : m_Shaper(shaper), m_Entries(painter, shaper, {page.form->drawLines, links}), m_Page(page),
          m_Form(page.form->layout)
    {}

    void Paint()
    {
        for (const CF_FIELD& entry : m_Form.fields) {
            if (!PrintsOn(entry, m_Page))
                continue;
            if (IsDataTag(entry.tag))
                m_Entries.Draw(entry, FindValue(*m_Page.values, entry.tag));
            else
                m_Entries.Draw(entry, entry.label);
        }
        if (!m_Form.table.columns.empty())
            PaintTable();
        if (!m_Form.omitPageNumbers)
            PaintPageNumber();
    }

private:
    // Works from the bottom up: fills and shading, then headings and rows, then borders, so that
    // no fill covers text or a line. There must be at least one column, which Paint() checks,
    // because the frame takes its colour from the leftmost one.
    void PaintTable()
    {
        const CF_TABLE& table = m_Form.table;
        for (const CF_COLUMN& column : table.columns) {
            m_Entries.DrawFill(column.data);
            PaintShading(column.data);
        }
        for (const CF_COLUMN& column : table.columns)
            m_Entries.Draw(column.label, column.label.label);
        PaintRows();
        for (const CF_COLUMN& column : table.columns)
            m_Entries.DrawBorder(BoxOf(column.data), column.data.border, column.data.borderColor);
        m_Entries.DrawBorder(BoxOf({.x = table.x, .y = table.y, .width = table.width, .height = table.height}),
                             table.frame, table.columns.front().data.borderColor);
    }

    /// A filled column is shaded in its own colour, so that its text stays readable.
    void PaintShading(const CF_FIELD& column)
    {
        constexpr int kDarkerByPercent = 105;
        // darker(105) divides the brightness by 1.05, so a value of 210 becomes 200.
        const QColor shade =
            column.fillBackground ? ToQColor(column.fillColor).darker(kDarkerByPercent) : ToQColor(kRowShade);
        std::vector<QRectF> shaded;
        for (const Row& row : m_Page.rows) {
            if (row.shaded)
                shaded.emplace_back(ToDots(column.x), row.top, ToDots(column.width), row.height);
        }
        m_Entries.FillRects(shaded, shade);
    }

    void PaintRows()
    {
        // Measured for the whole page before the first row is drawn, because a taxable cell
        // further down also moves the amounts above it.
        const std::vector<qreal> markWidths = MarkWidths();
        for (const Row& row : m_Page.rows) {
            for (const Cell& cell : row.cells) {
                const CF_FIELD& column = m_Form.table.columns[cell.column].data;
                QRectF box(ToDots(column.x), row.top + kRowPadding, ToDots(column.width), row.height);
                // Amounts without the taxable mark leave room for it, so that the digits line up.
                const qreal shift = cell.taxable ? 0 : markWidths[cell.column];
                // The shift is dropped where the text would no longer fit. With a mark 12 dots
                // wide and 90 dots of room, an amount of 70 moves left, while one of 80 would need
                // 92 and stays.
                if (shift > 0 && cell.text->lines.front().width + shift <= RoomAcross(column, {}).width)
                    box.translate(-shift, 0);
                m_Entries.DrawLines(*cell.text, cell.lines, box, column.hJust, row.link);
            }
        }
    }

    /// For each column, the width of the taxable mark where it moves digits, or 0.
    std::vector<qreal> MarkWidths()
    {
        std::vector<qreal> widths(m_Form.table.columns.size());
        for (const Row& row : m_Page.rows) {
            for (const Cell& cell : row.cells) {
                const CF_FIELD& column = m_Form.table.columns[cell.column].data;
                // Left-aligned and centred columns have no digits to line up. A width other than 0
                // also means the column was measured already, so the mark is shaped for its first
                // taxable cell and not again.
                const bool rightAligned = column.hJust == HJUST::Right || column.hJust == HJUST::Decimal;
                if (cell.taxable && rightAligned && widths[cell.column] == 0)
                    widths[cell.column] = m_Shaper.Shape(Util::TString(kTaxableMark), column, RoomAcross(column, {}))
                                              ->lines.front()
                                              .width;
            }
        }
        return widths;
    }

    /// The number goes into the bottom margin, since the footer reaches down to it.
    void PaintPageNumber()
    {
        // The box ends at the unprintable margin: its top is kDefaultMargin above the paper's
        // edge, and its height is that margin less the unprintable one.
        m_Entries.Draw({.x = kDefaultMargin,
                        .y = m_Form.paper.cy - kDefaultMargin,
                        .width = m_Form.paper.cx - 2 * kDefaultMargin,
                        .height = kDefaultMargin - kUnprintableMargin,
                        .hJust = HJUST::Center,
                        .vJust = VJUST::Center,
                        .dataType = CF_DATA_TYPE::Text},
                       "Page " + std::to_string(m_Page.number));
    }

    TextShaper& m_Shaper;
    EntryPainter m_Entries;
    const ComposedPage& m_Page;
    const CUSTOM_FORM& m_Form;
};

} // namespace

RegisteredForm::RegisteredForm(CUSTOM_FORM form, bool drawLines) : layout(std::move(form)), drawLines(drawLines)
{
    // Entries of the same layer keep their order from the template. `form` has been moved from, so
    // the work goes on in `layout`.
    std::ranges::stable_sort(layout.fields, {}, &CF_FIELD::layer);

    CF_TABLE& table = layout.table;
    // Columns without a width go before anything is numbered or measured, so they neither get
    // cells nor narrow the band for the rows.
    std::erase_if(table.columns, [](const CF_COLUMN& column) { return column.data.width <= 0; });
    // Text that is copied out of a PDF comes in the order of drawing.
    std::ranges::stable_sort(table.columns, {}, [](const CF_COLUMN& column) { return column.data.x; });

    // The columns, not the table's rectangle, say where the rows go: the layout designer moves only them.
    rowsBottom = ToDots(layout.paper.cy - kUnprintableMargin);
    // Columns are stored relative to the table: with the table at x 100, a column at 40 moves to
    // 140. The band is what all columns share, from the lowest top to the highest bottom, so
    // bottoms at 700 and 720 give 700. The unprintable margin caps it.
    for (CF_COLUMN& column : table.columns) {
        for (CF_FIELD* entry : {&column.label, &column.data}) {
            entry->x += table.x;
            entry->y += table.y;
        }
        rowsTop = std::max(rowsTop, BoxOf(column.data).top());
        rowsBottom = std::min(rowsBottom, BoxOf(column.data).bottom());
    }
}

// True for a form without columns. Where it is false, even a single line on an empty page would
// run past rowsBottom.
bool RegisteredForm::HasRoomForARow(TextShaper& shaper) const
{
    return std::ranges::all_of(layout.table.columns, [&](const CF_COLUMN& column) {
        return shaper.LineHeight(column.data) + 2 * kRowPadding <= rowsBottom - rowsTop;
    });
}

bool RegisteredForm::LiesOnPaper() const
{
    const QRectF paper(0, 0, ToDots(layout.paper.cx), ToDots(layout.paper.cy));
    // The centre of the box decides, so an entry may hang over the edge by less than half. On
    // paper 850 dots wide, a box from 800 to 880 has its centre at 840 and passes, while one from
    // 800 to 920 has it at 860 and is lost. Pictures and empty boxes do not count.
    const auto isLost = [&paper](const CF_FIELD& entry) {
        const bool adorns = entry.dataType == CF_DATA_TYPE::Art || entry.dataType == CF_DATA_TYPE::Image;
        return !adorns && !BoxOf(entry).isEmpty() && !paper.contains(BoxOf(entry).center());
    };
    return std::ranges::none_of(layout.fields, isLost) &&
           std::ranges::none_of(layout.table.columns, isLost, &CF_COLUMN::label);
}

void PaintPage(QPainter& painter, TextShaper& shaper, const ComposedPage& page, bool links)
{
    PagePainter(painter, shaper, page, links).Paint();
}

void PaintPageInto(QPainter& painter, const QRectF& area, TextShaper& shaper, const ComposedPage& page)
{
    // A page of 850 by 1100 in an area of 425 by 1100 becomes 425 by 550, centred, at a scale of
    // 0.5.
    QRectF paper({}, page.Size().scaled(area.size(), Qt::KeepAspectRatio));
    paper.moveCenter(area.center());
    const qreal scale = paper.width() / page.Size().width();

    painter.save();
    // The fill and the clip are given in the caller's pixels, so they come before the change of
    // coordinates. Intersecting keeps a clip that the caller has set.
    painter.fillRect(paper, Qt::white);
    painter.setClipRect(paper, Qt::IntersectClip);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Moving before scaling keeps the offset in pixels; the other way round it would be scaled
    // too.
    painter.translate(paper.topLeft());
    painter.scale(scale, scale);
    PaintPage(painter, shaper, page, false);
    painter.restore();
}
