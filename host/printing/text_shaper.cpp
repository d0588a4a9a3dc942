#include "printing/text_shaper.h"

#include "graphics/qt_font.h"
#include "graphics/surface.h"
#include "printing/font_registry.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr std::size_t kTextsRemembered = 2048;

// How far a text is made smaller, in percent of its size. Small print is better than words left out.
constexpr int kShrinkStep = 5;
constexpr int kSmallestForWholeWords = 75;
constexpr int kSmallest = 35;

/// The text's paragraphs, without the blank ones at its end.
QStringList ParagraphsOf(const Util::TString& text)
{
    QString plain = QString::fromStdString(text);
    plain.remove('\r').replace('\t', ' ');
    while (!plain.isEmpty() && plain.back().isSpace())
        plain.chop(1);
    return plain.split('\n');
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
    if (const auto known = m_Recent.find(request); known != m_Recent.end())
        return known->second;
    if (m_Recent.size() >= kTextsRemembered)
        m_Recent.clear();
    auto shaped = std::make_shared<const ShapedText>(Fit(request));
    m_Recent.emplace(std::move(request), shaped);
    return shaped;
}

qreal TextShaper::LineHeight(const CF_FIELD& entry)
{
    return FaceOf(entry).lineSpacing;
}

const TextShaper::Face& TextShaper::FaceOf(const CF_FIELD& entry)
{
    const std::pair key(entry.font, entry.format & ~FieldFormat::kDecimalsMask);
    if (const auto known = m_Faces.find(key); known != m_Faces.end())
        return known->second;

    const VTFontTAG description = FontRegistry::Instance().AsPrinted(entry.font, entry.format);
    QFont font = ToQFont(description.lfFont);
    font.setPixelSize(PointSizeOf(description.lfFont) * kDotsPerPoint);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    const QFontMetricsF metrics(font);
    const QColor color = ToQColor(GlueColorToColorRef(description.color));
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return m_Faces[key] = {font, unshaped, color, metrics.ascent() + metrics.leading() / 2, metrics.lineSpacing()};
}

ShapedText TextShaper::Fit(const Request& request)
{
    const Face& face = *request.face;
    const TextRoom& room = request.room;
    const QStringList paragraphs = ParagraphsOf(request.text);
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
