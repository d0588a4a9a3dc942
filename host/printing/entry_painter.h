#pragma once

#include "host/printing/print_values.h"
#include "printing/text_shaper.h"

#include <QPainter>

#include <span>
#include <vector>

/// An entry's rectangle in dots.
QRectF BoxOf(const CF_FIELD& entry);

/// The room across an entry for a value; its height is unlimited.
TextRoom RoomAcross(const CF_FIELD& entry, const PrintValue& value);

/// The address in the form that a PDF can hold; empty unless it is a web address.
QString EncodeWebAddress(std::string_view url);

/// Some of a text's lines.
struct LineRange
{
    std::size_t first = 0;
    std::size_t count = 0;
};

/// Draws entries, on the page and in the designer alike, with a painter whose unit is the dot.
class EntryPainter
{
public:
    struct Options
    {
        /// Off for paper that brings its own lines.
        bool borders = true;
        /// Web addresses become links.
        bool links = false;
        /// No border is drawn thinner, in dots.
        qreal thinnestLine = 0;
    };

    EntryPainter(QPainter& painter, TextShaper& shaper, Options options);
    EntryPainter(const EntryPainter&) = delete;
    EntryPainter& operator=(const EntryPainter&) = delete;
    ~EntryPainter();

    /// Draws the glyphs that wait, before the painter draws anything else.
    void Flush();

    /// Draws the entry's fill, its value and its border; nothing when it has no size.
    void Draw(const CF_FIELD& entry, const PrintValue& value);

    void DrawFill(const CF_FIELD& entry);
    void DrawBorder(const QRectF& box, CF_BORDER border, COLORREF color);
    /// Fills the rectangles in one go.
    void FillRects(std::span<const QRectF> rects, const QColor& color);
    /// Draws lines of a text from the top of `box` down, justified across it, as a link when there is an address.
    void DrawLines(const ShapedText& text, LineRange range, const QRectF& box, HJUST justification,
                   const QString& link);

private:
    /// Whether the painter draws pixels rather than paper.
    bool OnScreen() const;
    void DrawText(const CF_FIELD& entry, const PrintValue& value);
    void DrawPicture(const CF_FIELD& entry, const Image& picture);
    void DrawLine(const ShapedText& text, const ShapedLine& line, QPointF corner, const QString& link);
    /// Keeps glyphs to draw with those that wait, as long as they have the same font and colour.
    void Wait(const QGlyphRun& glyphs, QPointF corner, const QColor& color);

    /// Glyphs of one font and colour. A PDF writes a piece of text for every drawing of glyphs, and each costs a fair
    /// share of its bytes and of the time it takes; so the glyphs of the texts that follow one another are drawn at
    /// once.
    struct WaitingGlyphs
    {
        QRawFont font;
        QColor color;
        std::vector<quint32> indexes;
        std::vector<QPointF> positions;
    };

    QPainter& m_Painter;
    TextShaper& m_Shaper;
    Options m_Options;
    WaitingGlyphs m_Waiting;
};
