#include "printing/entry_painter.h"

#include "graphics/qt_image.h"
#include "graphics/surface.h"
#include "printing/pictures.h"
#include "printing/value_text.h"

#include <QPainterPath>
#include <QTextLayout>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kSidePadding = 3.6 * kDotsPerPoint;
constexpr qreal kTopPadding = 2.0 * kDotsPerPoint;
constexpr qreal kIndent = kDotsPerInch / 4.0;
constexpr qreal kLogoClearance = kDotsPerInch / 12.0;
constexpr qsizetype kLongestAddress = 4096;

/// The part of a box that text is written across.
QRectF Inside(const QRectF& box, HJUST justification)
{
    const qreal padding = std::min(kSidePadding, box.width() / 8);
    const qreal indent = justification == HJUST::Indent ? std::min(kIndent, box.width() / 4) : 0;
    return box.adjusted(padding + indent, 0, -padding, 0);
}

/// How much of the spare room lies before the content.
qreal ShareBefore(HJUST justification)
{
    // Decimal points line up at the right edge, since such a column prints the same decimals in every row.
    if (justification == HJUST::Right || justification == HJUST::Decimal)
        return 1;
    return justification == HJUST::Center ? 0.5 : 0;
}

qreal ShareBefore(VJUST justification)
{
    if (justification == VJUST::Bottom)
        return 1;
    return justification == VJUST::Center ? 0.5 : 0;
}

qreal ThicknessOf(CF_BORDER border)
{
    if (border & FieldBorder::kThreePoints)
        return 3 * kDotsPerPoint;
    if (border & FieldBorder::kTwoPoints)
        return 2 * kDotsPerPoint;
    return border & FieldBorder::kThin ? 0.3 * kDotsPerPoint : kDotsPerPoint;
}

qreal RadiusOf(CF_BORDER border, const QRectF& box)
{
    const auto eighthsOfAnInch = (border & FieldBorder::kCornersMask) / FieldBorder::kSmallCorners;
    return std::min({eighthsOfAnInch * kDotsPerInch / 8.0, box.width() / 2, box.height() / 2});
}

/// The sides that the border names, clockwise; a corner is round where two of them meet.
QPainterPath OutlineOf(const QRectF& box, CF_BORDER border, qreal radius)
{
    struct Side
    {
        CF_BORDER bit;
        QPointF start;
        QPointF direction;
    };
    const std::array<Side, 4> sides{{{FieldBorder::kTop, box.topLeft(), {1, 0}},
                                     {FieldBorder::kRight, box.topRight(), {0, 1}},
                                     {FieldBorder::kBottom, box.bottomRight(), {-1, 0}},
                                     {FieldBorder::kLeft, box.bottomLeft(), {0, -1}}}};
    // The share of its radius at which a Bezier curve's handles make it a quarter circle.
    constexpr qreal kHandle = 0.4477;

    // Each run of sides starts after a missing one, so that every two sides that meet are joined.
    std::size_t first = 0;
    while (first < sides.size() && border & sides[(first + 3) % sides.size()].bit)
        ++first;

    QPainterPath path;
    for (std::size_t step = 0; step < sides.size(); ++step) {
        const std::size_t index = (first + step) % sides.size();
        const Side& side = sides[index];
        const Side& next = sides[(index + 1) % sides.size()];
        const bool joinsPrevious = border & sides[(index + 3) % sides.size()].bit;
        if (!(border & side.bit))
            continue;
        if (path.isEmpty() || !joinsPrevious)
            path.moveTo(side.start + side.direction * (joinsPrevious ? radius : 0));
        const qreal bend = border & next.bit ? radius : 0;
        path.lineTo(next.start - side.direction * bend);
        if (bend > 0)
            path.cubicTo(next.start - side.direction * bend * kHandle, next.start + next.direction * bend * kHandle,
                         next.start + next.direction * bend);
    }
    if ((border & FieldBorder::kAllSides) == FieldBorder::kAllSides)
        path.closeSubpath();
    return path;
}

/// The sides that a square-cornered border names, as rules filled where a pen of this thickness would stroke them,
/// joined where they meet.
QVarLengthArray<QRectF, 4> RulesOf(const QRectF& box, CF_BORDER border, qreal thickness)
{
    const qreal half = thickness / 2;
    const auto meet = [border, half](CF_BORDER one, CF_BORDER other) {
        return border & one && border & other ? half : 0;
    };
    const qreal topLeft = meet(FieldBorder::kLeft, FieldBorder::kTop);
    const qreal topRight = meet(FieldBorder::kTop, FieldBorder::kRight);
    const qreal bottomRight = meet(FieldBorder::kRight, FieldBorder::kBottom);
    const qreal bottomLeft = meet(FieldBorder::kBottom, FieldBorder::kLeft);

    QVarLengthArray<QRectF, 4> rules;
    const auto rule = [&rules](CF_BORDER side, CF_BORDER border, QPointF from, QPointF to) {
        if (border & side)
            rules.append(QRectF(from, to));
    };
    rule(FieldBorder::kTop, border, {box.left() - topLeft, box.top() - half},
         {box.right() + topRight, box.top() + half});
    rule(FieldBorder::kRight, border, {box.right() - half, box.top() - topRight},
         {box.right() + half, box.bottom() + bottomRight});
    rule(FieldBorder::kBottom, border, {box.left() - bottomLeft, box.bottom() - half},
         {box.right() + bottomRight, box.bottom() + half});
    rule(FieldBorder::kLeft, border, {box.left() - half, box.top() - topLeft},
         {box.left() + half, box.bottom() + bottomLeft});
    return rules;
}

/// No eye sees a fraction of a dot, but a PDF spends most of an outline's bytes, and of its time, on those digits.
QPainterPath OnWholeDots(QPainterPath path)
{
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element point = path.elementAt(index);
        path.setElementPositionAt(index, std::round(point.x), std::round(point.y));
    }
    return path;
}

/// The first web address in a text; empty when it has none.
QString LinkIn(std::string_view text)
{
    const std::size_t start = std::min(text.find("https://"), text.find("http://"));
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    return EncodeWebAddress(text.substr(0, text.find_first_of(" \t\r\n")));
}

/// Puts a painter's state back at the end of a scope.
class SavedState
{
public:
    explicit SavedState(QPainter& painter) : m_Painter(painter) { m_Painter.save(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { m_Painter.restore(); }

private:
    QPainter& m_Painter;
};

} // namespace

QRectF BoxOf(const CF_FIELD& entry)
{
    return {ToDots(entry.x), ToDots(entry.y), ToDots(entry.width), ToDots(entry.height)};
}

TextRoom RoomAcross(const CF_FIELD& entry, const PrintValue& value)
{
    return {.width = Inside(BoxOf(entry), entry.hJust).width(), .wraps = std::holds_alternative<Util::TString>(value)};
}

QString EncodeWebAddress(std::string_view url)
{
    const QUrl address(QString::fromStdString(std::string(Util::Trim(url))));
    if (!address.isValid() || address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https"))
        return {};
    // Qt writes the address into a PDF string as it is, where these would end or escape it.
    QString encoded = address.toString(QUrl::FullyEncoded);
    encoded.replace('(', "%28").replace(')', "%29").replace('\\', "%5C");
    return encoded.size() <= kLongestAddress ? encoded : QString();
}

EntryPainter::EntryPainter(QPainter& painter, TextShaper& shaper, Options options)
    : m_Painter(painter), m_Shaper(shaper), m_Options(options)
{}

EntryPainter::~EntryPainter()
{
    Flush();
}

void EntryPainter::Flush()
{
    if (m_Waiting.indexes.empty())
        return;
    QGlyphRun glyphs;
    glyphs.setRawFont(m_Waiting.font);
    // The glyphs are drawn before the lists change, so that they can lend them.
    glyphs.setRawData(m_Waiting.indexes.data(), m_Waiting.positions.data(), static_cast<int>(m_Waiting.indexes.size()));
    m_Painter.setPen(m_Waiting.color);
    m_Painter.drawGlyphRun({}, glyphs);
    m_Waiting.indexes.clear();
    m_Waiting.positions.clear();
}

void EntryPainter::Draw(const CF_FIELD& entry, const PrintValue& value)
{
    if (entry.width <= 0 || entry.height <= 0)
        return;
    DrawFill(entry);
    if (entry.dataType == CF_DATA_TYPE::Image) {
        if (const HBITMAP picture = FindPicture(TextOfValue(value, entry)))
            DrawPicture(entry, *picture);
    } else if (const HBITMAP* art = std::get_if<HBITMAP>(&value)) {
        if (*art)
            DrawPicture(entry, **art);
    } else {
        DrawText(entry, value);
    }
    DrawBorder(BoxOf(entry), entry.border, entry.borderColor);
}

void EntryPainter::DrawFill(const CF_FIELD& entry)
{
    if (!entry.fillBackground)
        return;
    Flush();
    const QRectF box = BoxOf(entry);
    const qreal radius = RadiusOf(entry.border, box);
    if (radius <= 0)
        return m_Painter.fillRect(box, ToQColor(entry.fillColor));
    const SavedState state(m_Painter);
    m_Painter.setRenderHint(QPainter::Antialiasing);
    m_Painter.fillPath(OutlineOf(box, FieldBorder::kAllSides, radius), ToQColor(entry.fillColor));
}

void EntryPainter::DrawBorder(const QRectF& box, CF_BORDER border, COLORREF color)
{
    if (!m_Options.borders || !(border & FieldBorder::kAllSides))
        return;
    Flush();
    const qreal thickness = std::max(ThicknessOf(border), m_Options.thinnestLine);
    QPen pen(ToQColor(color), thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // A thin line keeps the dots and dashes of a one-point line.
    const qreal step = std::max<qreal>(1, kDotsPerPoint / pen.widthF());
    if (border & FieldBorder::kDashed)
        pen.setDashPattern({4 * step, 2 * step});
    else if (border & FieldBorder::kDotted)
        pen.setDashPattern({step, 1.5 * step});

    const qreal radius = RadiusOf(border, box);
    // On a screen a stroke keeps to the pixels of the designer's own outlines, however the view is scrolled; on paper
    // rules are the same lines, and quicker to write.
    if (!OnScreen() && radius <= 0 && !(border & FieldBorder::kPatternMask))
        return FillRects(RulesOf(box, border, thickness), pen.color());
    if (!(border & FieldBorder::kDouble))
        return m_Painter.strokePath(OutlineOf(box, border, radius), pen);

    const qreal gap = pen.widthF() / 2 + 1.25 * kDotsPerPoint;
    const auto inset = [&](CF_BORDER side) { return border & side ? gap : 0; };
    const QRectF inner = box.adjusted(inset(FieldBorder::kLeft), inset(FieldBorder::kTop), -inset(FieldBorder::kRight),
                                      -inset(FieldBorder::kBottom));
    pen.setWidthF(std::max(pen.widthF() / 2, ThicknessOf(FieldBorder::kThin)));
    m_Painter.strokePath(OutlineOf(box, border, radius), pen);
    m_Painter.strokePath(OutlineOf(inner, border, std::max<qreal>(0, radius - gap)), pen);
}

void EntryPainter::FillRects(std::span<const QRectF> rects, const QColor& color)
{
    if (rects.empty())
        return;
    Flush();
    // On paper one fill for all is quicker to write; on a screen each keeps to its own pixels.
    if (OnScreen()) {
        for (const QRectF& rect : rects)
            m_Painter.fillRect(rect, color);
        return;
    }
    const QPen pen = m_Painter.pen();
    const QBrush brush = m_Painter.brush();
    m_Painter.setPen(Qt::NoPen);
    m_Painter.setBrush(color);
    m_Painter.drawRects(rects.data(), static_cast<int>(rects.size()));
    m_Painter.setPen(pen);
    m_Painter.setBrush(brush);
}

bool EntryPainter::OnScreen() const
{
    return m_Painter.device()->devType() == QInternal::Image;
}

void EntryPainter::DrawText(const CF_FIELD& entry, const PrintValue& value)
{
    const Util::TString words = TextOfValue(value, entry);
    if (words.empty())
        return;
    const QRectF box = BoxOf(entry);
    TextRoom room = RoomAcross(entry, value);
    room.height = box.height();
    const std::shared_ptr<const ShapedText> text = m_Shaper.Shape(words, entry, room);

    // Lines that have no room are left out, so that nothing hidden stays in a PDF.
    const auto linesWithRoom = static_cast<std::size_t>((box.height() + 1) / text->LineHeight());
    const LineRange range{0, std::clamp<std::size_t>(linesWithRoom, 1, text->lines.size())};
    const qreal spare = box.height() - static_cast<qreal>(range.count) * text->LineHeight();
    const qreal padding = std::clamp<qreal>(spare / 2, 0, kTopPadding);
    const qreal top = padding + (spare - 2 * padding) * ShareBefore(entry.vJust);

    std::optional<SavedState> clipped;
    if (linesWithRoom == 0) {
        Flush();
        clipped.emplace(m_Painter);
        m_Painter.setClipRect(box, Qt::IntersectClip);
    }
    DrawLines(*text, range, box.translated(0, top), entry.hJust, m_Options.links ? LinkIn(words) : QString());
    // What is clipped is drawn in its clip.
    if (clipped)
        Flush();
}

void EntryPainter::DrawLines(const ShapedText& text, LineRange range, const QRectF& box, HJUST justification,
                             const QString& link)
{
    std::optional<SavedState> scaled;
    if (text.scale < 1) {
        Flush();
        scaled.emplace(m_Painter);
        m_Painter.scale(text.scale, text.scale);
    }

    const QRectF inside = Inside(box, justification);
    qreal y = inside.top();
    for (const ShapedLine& line : std::span(text.lines).subspan(range.first, range.count)) {
        const qreal x = inside.left() + (inside.width() - line.width * text.scale) * ShareBefore(justification);
        DrawLine(text, line, QPointF(x, y) / text.scale, link);
        y += text.LineHeight();
    }
    // What is made smaller is drawn at its scale.
    if (scaled)
        Flush();
}

void EntryPainter::DrawLine(const ShapedText& text, const ShapedLine& line, QPointF corner, const QString& link)
{
    if (link.isEmpty() || !m_Options.links) {
        for (const QGlyphRun& glyphs : line.glyphs)
            Wait(glyphs, corner, text.color);
        return;
    }
    Flush();
    m_Painter.setPen(text.color);

    // Only text that is drawn with an anchor's format becomes a link.
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorHref(link);
    QTextOption option;
    option.setUseDesignMetrics(true);
    QTextLayout layout(line.text, text.font);
    layout.setTextOption(option);
    layout.setFormats({{0, static_cast<int>(line.text.size()), anchor}});
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    layout.draw(&m_Painter, corner);
}

void EntryPainter::Wait(const QGlyphRun& glyphs, QPointF corner, const QColor& color)
{
    // A line over, under or through glyphs is drawn with them.
    if (glyphs.flags() & (QGlyphRun::Overline | QGlyphRun::Underline | QGlyphRun::StrikeOut)) {
        Flush();
        m_Painter.setPen(color);
        return m_Painter.drawGlyphRun(corner, glyphs);
    }
    if (QRawFont font = glyphs.rawFont(); m_Waiting.font != font || m_Waiting.color != color) {
        Flush();
        m_Waiting.font = std::move(font);
        m_Waiting.color = color;
    }
    const QList<quint32> indexes = glyphs.glyphIndexes();
    m_Waiting.indexes.insert(m_Waiting.indexes.end(), indexes.begin(), indexes.end());
    // As with outlines, the glyphs of a PDF would spend a good share of its bytes on fractions of a dot. Only the steps
    // along a line are whole, so that its base line stays where a reader puts it on the pixels.
    for (const QPointF& position : glyphs.positions())
        m_Waiting.positions.emplace_back(std::round(position.x() + corner.x()), position.y() + corner.y());
}

void EntryPainter::DrawPicture(const CF_FIELD& entry, const Image& picture)
{
    Flush();
    const Image::Pixels& art = picture.GetPixels();
    const QImage& image = art.image;
    QRectF box = BoxOf(entry);
    if (entry.format & FieldFormat::kLetterhead)
        box.setWidth(box.width() - std::min(kLogoClearance, box.width() / 8));
    QRectF place({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    place.moveCenter(box.center());

    // On a screen, drawing a large picture small would only sample it.
    const QSize pixels = m_Painter.transform().mapRect(place).size().toSize().expandedTo({1, 1});
    const bool reduce = OnScreen() && pixels.width() < image.width();
    if (reduce && art.reduced.size() != pixels)
        art.reduced = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_Painter.drawImage(place, reduce ? art.reduced : image);

    if (!art.writing.isEmpty()) {
        const qreal scale = place.width() / image.width();
        const SavedState state(m_Painter);
        m_Painter.setRenderHint(QPainter::Antialiasing);
        m_Painter.fillPath(OnWholeDots(QTransform(scale, 0, 0, scale, place.x(), place.y()).map(art.writing)), art.ink);
    }
}
