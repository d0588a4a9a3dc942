#include "host/graphics/stamps.h"

#include "graphics/qt_image.h"
#include "host/base/resources.h"
#include "host/base/settings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <deque>
#include <map>

namespace {

constexpr QSize kStampPixels(600, 300);
constexpr double kTiltDegrees = -10;
/// The stamp before it is tilted, around its centre.
constexpr QRectF kFrame(-275, -103, 550, 206);
constexpr QRectF kWordsAlone(-228, -58, 456, 116);
constexpr QRectF kWordsOverDate(-228, -66, 456, 80);
constexpr QRectF kDate(-228, 30, 456, 40);

QPainterPath Tilted(const QPainterPath& shape)
{
    QTransform transform = QTransform::fromTranslate(kStampPixels.width() / 2.0, kStampPixels.height() / 2.0);
    return transform.rotate(kTiltDegrees).map(shape);
}

/// A thick line with a thin one inside it, each given by its two edges.
QPainterPath Frame()
{
    constexpr double kRadius = 27;
    QPainterPath frame;
    for (const double inset : {0, 10, 17, 20})
        frame.addRoundedRect(kFrame.adjusted(inset, inset, -inset, -inset), kRadius - inset, kRadius - inset);
    return frame;
}

/// The text as large as the area allows, in its middle.
QPainterPath Lettering(const QRectF& area, std::string_view text)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(100);
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath letters;
    letters.addText(0, 0, font, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const QRectF bounds = letters.boundingRect();
    if (bounds.isEmpty())
        return {};

    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    QTransform fit = QTransform::fromTranslate(area.center().x(), area.center().y());
    return fit.scale(scale, scale).translate(-bounds.center().x(), -bounds.center().y()).map(letters);
}

void AddLines(QPainterPath& shape, const QRectF& area, std::span<const Util::TString> lines)
{
    constexpr double kLineGap = 14;
    const auto count = static_cast<double>(lines.size());
    QRectF line = area;
    line.setHeight((area.height() - kLineGap * (count - 1)) / count);
    for (const Util::TString& text : lines) {
        shape.addPath(Lettering(line, text));
        line.translate(0, line.height() + kLineGap);
    }
}

HBITMAP MakeStamp(const QPainterPath& shape, const QColor& ink, bool dated)
{
    QImage image(kStampPixels, QImage::Format_ARGB32);
    // Clear pixels of the ink's own colour keep the edges clean when the stamp is scaled or compressed.
    image.fill(QColor(ink.red(), ink.green(), ink.blue(), 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, ink);
    painter.end();
    return std::make_shared<Image>(
        std::make_shared<Image::Pixels>(Image::Pixels{std::move(image), dated ? ink : QColor()}));
}

HBITMAP DrawStamp(const Resource& resource)
{
    QColor ink = Qt::black;
    std::span<const Util::TString> words;
    bool dated = false;
    for (const ResourceRow& row : resource) {
        if (row.Text(0) == "color")
            ink = QColor(static_cast<QRgb>(row.Number(1)));
        else if (row.Text(0) == "words")
            words = std::span(row.cells).subspan(1);
        else if (row.Text(0) == "dated")
            dated = true;
        else
            row.Reject("a stamp has no such line");
    }
    QPainterPath shape = Frame();
    AddLines(shape, dated ? kWordsOverDate : kWordsAlone, words);
    return MakeStamp(Tilted(shape), ink, dated);
}

/// All dates share the blank stamp's image, which a PDF then stores once.
HBITMAP WithDate(const Image& stamp, std::string_view date)
{
    auto pixels = std::make_shared<Image::Pixels>(stamp.GetPixels());
    pixels->writing = Tilted(Lettering(kDate, date));
    return std::make_shared<Image>(std::move(pixels));
}

} // namespace

HBITMAP LoadBitmapA(HINSTANCE module, int id)
{
    static std::map<const Resource*, HBITMAP> drawn;
    const Resource* resource = FindResource(module, "stamp", id);
    if (!resource)
        return nullptr;
    HBITMAP& stamp = drawn[resource];
    if (!stamp)
        stamp = DrawStamp(*resource);
    return stamp;
}

bool IsPastDueStampFeatureEnabled()
{
    return KillSwitchHelper::Find("PastDueStamp", "Enabled").value_or(true);
}

HBITMAP TxnUtilWriteDateInPAIDBitmap(const HBITMAP& stamp, std::string_view date)
{
    if (!stamp || !stamp->GetPixels().ink.isValid() || date.empty())
        return nullptr;

    // The invoices of a batch were paid on few days, and those days lie close together.
    struct DatedStamp
    {
        HBITMAP blank;
        Util::TString date;
        HBITMAP dated;
    };
    constexpr std::size_t kKeptStamps = 16;
    static std::deque<DatedStamp> recent;

    for (const DatedStamp& kept : recent)
        if (kept.blank == stamp && kept.date == date)
            return kept.dated;
    if (recent.size() == kKeptStamps)
        recent.pop_front();
    recent.push_back({stamp, Util::TString(date), WithDate(*stamp, date)});
    return recent.back().dated;
}
