#pragma once

#include "host/printing/custom_form.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// Everything is measured and drawn in dots of a tenth of a point, whatever the device, so that lines break at the same
// places in the designer, in the preview and on the page.

constexpr int kDotsPerPoint = 10;
constexpr int kDotsPerInch = 72 * kDotsPerPoint;

/// A length of page units in dots.
constexpr qreal ToDots(std::int32_t units)
{
    return units * (qreal{kDotsPerInch} / kUnitsPerInch);
}

struct ShapedLine
{
    QString text;
    /// Placed from the line's top-left corner.
    QList<QGlyphRun> glyphs;
    qreal width = 0;
};

/// A text broken into lines and ready to draw. Its lines are measured before `scale` is applied.
struct ShapedText
{
    QFont font;
    QColor color;
    std::vector<ShapedLine> lines;
    qreal lineSpacing = 0;
    /// Below 1 when the text was made smaller to fit.
    qreal scale = 1;

    qreal LineHeight() const { return lineSpacing * scale; }
    qreal Height() const { return LineHeight() * static_cast<qreal>(lines.size()); }
};

/// The room that a text has, in dots.
struct TextRoom
{
    qreal width = 0;
    qreal height = std::numeric_limits<qreal>::infinity();
    /// Numbers and dates stay on one line, however small that makes them.
    bool wraps = true;

    bool operator==(const TextRoom&) const = default;
};

/// Breaks texts into lines, and remembers the recent ones: labels and many values recur from page to page.
class TextShaper
{
public:
    /// The text in the entry's font, made somewhat smaller where that keeps its words whole or all of it in the room.
    std::shared_ptr<const ShapedText> Shape(const Util::TString& text, const CF_FIELD& entry, const TextRoom& room);

    /// The height of one line in the entry's font.
    qreal LineHeight(const CF_FIELD& entry);

private:
    /// Those up to the end of Latin Extended-B.
    static constexpr std::size_t kCommonLetters = 0x250;
    static constexpr std::size_t kTextsSeen = 8192;

    /// A letter as the font without shaping sets it.
    struct Glyph
    {
        bool known = false;
        /// 0 when the letter needs a layout: the font lacks it, or it moves, joins or hides letters.
        quint32 index = 0;
        qreal advance = 0;
        /// How far its ink reaches past its advance, which a line that wraps must have room for.
        qreal overhang = 0;
    };

    /// A paragraph set letter by letter.
    struct SetLine
    {
        ShapedLine line;
        qreal advance = 0;
        /// The most that a letter's ink reaches past its advance.
        qreal overhang = 0;
    };

    struct Face
    {
        QFont font;
        QFont unshapedFont;
        QColor color;
        qreal ascent = 0;
        qreal lineSpacing = 0;
        /// The unshaped font as a line of it is drawn, and where that line puts its base line.
        QRawFont rawFont;
        qreal baseLine = 0;
        /// Latin letters, by their code, and the others that have been asked for.
        std::vector<Glyph> commonGlyphs = std::vector<Glyph>(kCommonLetters);
        std::unordered_map<char16_t, Glyph> otherGlyphs;
    };

    struct Request
    {
        Util::TString text;
        Face* face = nullptr;
        TextRoom room;

        bool operator==(const Request&) const = default;
    };

    struct RequestHash
    {
        std::size_t operator()(const Request& request) const;
    };

    Face& FaceOf(const CF_FIELD& entry);
    static ShapedText Fit(const Request& request);
    /// The text with each paragraph on one line, set without a layout, when it needs none: at its full size where that
    /// fits the room, and smaller only where it may not wrap.
    static std::optional<ShapedText> FitLineForLine(const Request& request, const QStringList& paragraphs);
    /// Nothing when the paragraph needs a layout.
    static std::optional<SetLine> SetLetters(Face& face, const QString& paragraph);
    static const Glyph& GlyphOf(Face& face, QChar letter);

    std::map<std::pair<CF_FONT, CF_FORMAT>, Face> m_Faces;
    std::unordered_map<Request, std::shared_ptr<const ShapedText>, RequestHash> m_Recent;
    /// The hashes of texts shaped lately, each in a slot that its hash chooses.
    std::vector<std::size_t> m_Seen = std::vector<std::size_t>(kTextsSeen);
};
