#include "printing/text_shaper.h"

#include "graphics/qt_font.h"
#include "graphics/surface.h"
#include "printing/font_registry.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::size_t kTextsRemembered = 2048;

// How far a text is made smaller, in percent of its size. Small print is better than words left out.
constexpr int kShrinkStep = 5;
constexpr int kSmallestForWholeWords = 75;
constexpr int kSmallest = 35;

/// The room that a line set without a layout leaves to spare, in dots, lest it wrap where a layout would not.
constexpr qreal kOneLineMargin = 1;

/// The text's paragraphs, without the blank ones at its end.
QStringList ParagraphsOf(const Util::TString& text)
{
    QString plain = QString::fromStdString(text);
    plain.remove('\r').replace('\t', ' ');
    while (!plain.isEmpty() && plain.back().isSpace())
        plain.chop(1);
    return plain.contains('\n') ? plain.split('\n') : QStringList{plain};
}

/// Latin, Greek and Cyrillic letters can be set one after another. That is faster, and makes no ligatures, so that what
/// is copied out of a PDF is what was written.
bool NeedsShaping(const QStringList& paragraphs)
{
    return std::ranges::any_of(paragraphs, [](const QString& paragraph) {
        return std::ranges::any_of(paragraph, [](QChar letter) {
            return letter.script() == QChar::Script_Inherited || letter.script() > QChar::Script_Cyrillic ||
                   letter.isSurrogate();
        });
    });
}

/// Whether a letter can be set from its font alone, in the same run as Latin text: it is drawn, joins no other, keeps
/// its place and runs left to right.
bool StandsAlone(QChar letter)
{
    constexpr std::array kLeftToRight{QChar::DirL,  QChar::DirEN, QChar::DirES, QChar::DirET,
                                      QChar::DirCS, QChar::DirWS, QChar::DirON};
    constexpr std::array kMarks{QChar::Mark_NonSpacing, QChar::Mark_SpacingCombining, QChar::Mark_Enclosing};
    return letter.isPrint() && (letter.script() == QChar::Script_Common || letter.script() == QChar::Script_Latin) &&
           std::ranges::find(kMarks, letter.category()) == kMarks.end() &&
           std::ranges::find(kLeftToRight, letter.direction()) != kLeftToRight.end();
}

std::vector<ShapedLine> BreakIntoLines(const QStringList& paragraphs, const QFont& font, qreal ascent, qreal width,
                                       QTextOption::WrapMode wrap)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);

    std::vector<ShapedLine> lines;
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A script that comes from another font must not move the base line.
            line.setPosition({0, ascent - line.ascent()});
        }
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            lines.push_back(
                {paragraph.mid(line.textStart(), line.textLength()), line.glyphRuns(), line.naturalTextWidth()});
        }
    }
    return lines;
}

qreal WidthOf(const ShapedText& text)
{
    qreal widest = 0;
    for (const ShapedLine& line : text.lines)
        widest = std::max(widest, line.width);
    return widest * text.scale;
}

} // namespace

std::size_t TextShaper::RequestHash::operator()(const Request& request) const
{
    return std::hash<Util::TString>()(request.text);
}

std::shared_ptr<const ShapedText> TextShaper::Shape(const Util::TString& text, const CF_FIELD& entry,
                                                    const TextRoom& room)
{
    Request request{text, &FaceOf(entry), room};
    // Most amounts and many descriptions come once; they are neither looked for nor remembered, lest they push out the
    // texts that do recur. A text is remembered from the second time, as far as its slot tells.
    const std::size_t hash = RequestHash()(request);
    std::size_t& seen = m_Seen[hash % m_Seen.size()];
    if (std::exchange(seen, hash) != hash)
        return std::make_shared<const ShapedText>(Fit(request));

    if (const auto known = m_Recent.find(request); known != m_Recent.end())
        return known->second;
    auto shaped = std::make_shared<const ShapedText>(Fit(request));
    if (m_Recent.size() >= kTextsRemembered)
        m_Recent.clear();
    m_Recent.emplace(std::move(request), shaped);
    return shaped;
}

qreal TextShaper::LineHeight(const CF_FIELD& entry)
{
    return FaceOf(entry).lineSpacing;
}

TextShaper::Face& TextShaper::FaceOf(const CF_FIELD& entry)
{
    const std::pair key(entry.font, entry.format & ~FieldFormat::kDecimalsMask);
    if (const auto known = m_Faces.find(key); known != m_Faces.end())
        return known->second;

    const VTFontTAG description = FontRegistry::Instance().AsPrinted(entry.font, entry.format);
    QFont font = ToQFont(description.lfFont);
    font.setPixelSize(PointSizeOf(description.lfFont) * kDotsPerPoint);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    // Measured in the font that most texts are set in, so that the other is only looked for when a text needs shaping.
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    const QFontMetricsF metrics(unshaped);
    const QColor color = ToQColor(GlueColorToColorRef(description.color));
    Face face{font, unshaped, color, metrics.ascent() + metrics.leading() / 2, metrics.lineSpacing()};

    // A digit laid out shows which font a line of this one draws with, and at what height.
    const std::vector<ShapedLine> probe = BreakIntoLines({"0"}, unshaped, face.ascent, 0, QTextOption::NoWrap);
    if (!probe.empty() && !probe.front().glyphs.isEmpty()) {
        const QGlyphRun& digit = probe.front().glyphs.front();
        face.rawFont = digit.rawFont();
        face.baseLine = digit.positions().front().y();
    }
    return m_Faces[key] = std::move(face);
}

const TextShaper::Glyph& TextShaper::GlyphOf(Face& face, QChar letter)
{
    const char16_t code = letter.unicode();
    Glyph& glyph = code < face.commonGlyphs.size() ? face.commonGlyphs[code] : face.otherGlyphs[code];
    quint32 index = 0;
    int count = 1;
    if (std::exchange(glyph.known, true) || !StandsAlone(letter) ||
        !face.rawFont.glyphIndexesForChars(&letter, 1, &index, &count) || index == 0)
        return glyph;
    QPointF advance;
    face.rawFont.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
    const qreal rightBearing = QFontMetricsF(face.unshapedFont).rightBearing(letter);
    glyph = {true, index, advance.x(), std::max<qreal>(0, -rightBearing)};
    return glyph;
}

std::optional<TextShaper::SetLine> TextShaper::SetLetters(Face& face, const QString& paragraph)
{
    if (paragraph.isEmpty())
        return SetLine{};
    // A layout leaves spaces at the end of a line out of its width.
    if (paragraph.back().isSpace())
        return std::nullopt;
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(paragraph.size());
    positions.reserve(paragraph.size());
    SetLine line;
    for (const QChar letter : paragraph) {
        const Glyph& glyph = GlyphOf(face, letter);
        if (glyph.index == 0)
            return std::nullopt;
        indexes.push_back(glyph.index);
        positions.push_back({line.advance, face.baseLine});
        line.advance += glyph.advance;
        line.overhang = std::max(line.overhang, glyph.overhang);
    }

    QGlyphRun run;
    run.setRawFont(face.rawFont);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    run.setOverline(face.unshapedFont.overline());
    run.setUnderline(face.unshapedFont.underline());
    run.setStrikeOut(face.unshapedFont.strikeOut());
    // A line is as wide as the ink of its last letter reaches.
    line.line = {paragraph, {run}, line.advance + GlyphOf(face, paragraph.back()).overhang};
    return line;
}

std::optional<ShapedText> TextShaper::FitLineForLine(const Request& request, const QStringList& paragraphs)
{
    Face& face = *request.face;
    const TextRoom& room = request.room;
    ShapedText text{.font = face.unshapedFont, .color = face.color, .lineSpacing = face.lineSpacing};
    text.lines.reserve(paragraphs.size());
    qreal widest = 0;
    for (const QString& paragraph : paragraphs) {
        std::optional<SetLine> line = SetLetters(face, paragraph);
        // A layout wraps where the ink of a word would pass the room.
        if (!line || (room.wraps && line->advance + line->overhang + kOneLineMargin > room.width))
            return std::nullopt;
        widest = std::max(widest, line->line.width);
        text.lines.push_back(std::move(line->line));
    }

    if (widest <= room.width && text.Height() <= room.height)
        return text;
    // What does not fit is made smaller, and only a layout can tell how far a text that wraps must be.
    if (room.wraps || widest <= 0)
        return std::nullopt;
    text.scale = std::min(room.width / widest, room.height / text.Height());
    return text;
}

ShapedText TextShaper::Fit(const Request& request)
{
    const QStringList paragraphs = ParagraphsOf(request.text);
    if (std::optional<ShapedText> lines = FitLineForLine(request, paragraphs))
        return *std::move(lines);

    const Face& face = *request.face;
    const TextRoom& room = request.room;
    ShapedText text{.font = NeedsShaping(paragraphs) ? face.font : face.unshapedFont,
                    .color = face.color,
                    .lineSpacing = face.lineSpacing};

    const auto fitsAt = [&](int percent, QTextOption::WrapMode wrap) {
        text.scale = percent / 100.0;
        text.lines = BreakIntoLines(paragraphs, text.font, face.ascent, room.width / text.scale, wrap);
        return WidthOf(text) <= room.width && text.Height() <= room.height;
    };
    const auto fitsDownTo = [&](int smallest, QTextOption::WrapMode wrap) {
        for (int percent = 100; percent >= smallest; percent -= kShrinkStep) {
            if (fitsAt(percent, wrap))
                return true;
        }
        return false;
    };

    if (!room.wraps) {
        if (!fitsAt(100, QTextOption::NoWrap))
            text.scale = std::min(room.width / WidthOf(text), room.height / text.Height());
    } else if (!fitsDownTo(kSmallestForWholeWords, QTextOption::WordWrap)) {
        fitsDownTo(kSmallest, QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    return text;
}
