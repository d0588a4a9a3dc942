#pragma once

#include "printing/entry_painter.h"

/// The space above and below the text of a row, in dots.
constexpr qreal kRowPadding = 2.0 * kDotsPerPoint;

/// A form as it was when it was registered; what its template does afterwards does not touch it.
struct RegisteredForm
{
    /// Puts the entries in the order of drawing, and places the columns from the paper's corner.
    RegisteredForm(CUSTOM_FORM form, bool drawLines);

    /// Whether there is room for a row of one line in every column.
    bool HasRoomForARow(TextShaper& shaper) const;
    /// Whether everything that says something lies on the paper.
    bool LiesOnPaper() const;

    CUSTOM_FORM layout;
    bool drawLines = true;
    /// Where the rows begin and end, in dots.
    qreal rowsTop = 0;
    qreal rowsBottom = 0;
};

/// What a row shows in one column on one page.
struct Cell
{
    std::size_t column = 0;
    std::shared_ptr<const ShapedText> text;
    LineRange lines;
    bool taxable = false;
};

/// A row, or the part of it that one page holds.
struct Row
{
    qreal top = 0;
    qreal height = 0;
    std::vector<Cell> cells;
    bool shaded = false;
    QString link;
};

/// All that it takes to draw one page.
struct ComposedPage
{
    std::shared_ptr<const RegisteredForm> form;
    std::shared_ptr<const PrintData> values;
    std::vector<Row> rows;
    /// Counted from 1 within its form.
    int number = 1;
    bool last = false;

    /// The paper's size in dots.
    QSizeF Size() const { return {ToDots(form->layout.paper.cx), ToDots(form->layout.paper.cy)}; }
};

/// Draws a page with a painter whose unit is the dot and whose origin is the paper's corner.
void PaintPage(QPainter& painter, TextShaper& shaper, const ComposedPage& page, bool links);

/// Draws a page on white paper, as large as it fits into a rectangle of pixels.
void PaintPageInto(QPainter& painter, const QRectF& area, TextShaper& shaper, const ComposedPage& page);
