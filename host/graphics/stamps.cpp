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

constexpr QSize kStampSize(600, 300);
constexpr double kTiltDegrees = -10;
/// The stamp before it is tilted, around its centre.
constexpr QRectF kFrame(-270, -98, 540, 196);
constexpr QRectF kWordsAlone(-228, -58, 456, 116);
constexpr QRectF kWordsOverDate(-228, -66, 456, 80);
constexpr QRectF kDate(-228, 30, 456, 40);
/// A point of the outer frame, which tells the ink of a finished stamp.
constexpr QPointF kInkSample(0, kFrame.top());

QTransform StampTransform()
{
    return QTransform::fromTranslate(kStampSize.width() / 2.0, kStampSize.height() / 2.0).rotate(kTiltDegrees);
}

/// Draws the text as large as the area allows, in its middle.
void DrawFitted(QPainter& painter, const QRectF& area, std::string_view text, const QColor& ink)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(100);
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath outline;
    outline.addText(0, 0, font, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const QRectF bounds = outline.boundingRect();
    if (bounds.isEmpty())
        return;

    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    QTransform fit = QTransform::fromTranslate(area.center().x(), area.center().y());
    fit.scale(scale, scale).translate(-bounds.center().x(), -bounds.center().y());
    painter.fillPath(fit.map(outline), ink);
}

void DrawWords(QPainter& painter, const QRectF& area, std::span<const Util::TString> lines, const QColor& ink)
{
    constexpr double kLineGap = 14;
    const auto count = static_cast<double>(lines.size());
    QRectF line = area;
    line.setHeight((area.height() - kLineGap * (count - 1)) / count);
    for (const Util::TString& text : lines) {
        DrawFitted(painter, line, text, ink);
        line.translate(0, line.height() + kLineGap);
    }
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

    QImage image(kStampSize, QImage::Format_ARGB32);
    // Clear pixels of the ink's own colour keep the edges clean when the stamp is scaled or compressed.
    image.fill(QColor(ink.red(), ink.green(), ink.blue(), 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(StampTransform());
    painter.setPen(QPen(ink, 10));
    painter.drawRoundedRect(kFrame, 22, 22);
    painter.setPen(QPen(ink, 3));
    painter.drawRoundedRect(kFrame.adjusted(14, 14, -14, -14), 11, 11);
    DrawWords(painter, dated ? kWordsOverDate : kWordsAlone, words, ink);
    painter.end();
    return MakeBitmap(std::move(image));
}

HBITMAP WithDate(const Image& stamp, std::string_view date)
{
    QImage image = stamp.GetPixels().image;
    const QColor ink = image.pixelColor(StampTransform().map(kInkSample).toPoint());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(StampTransform());
    DrawFitted(painter, kDate, date, ink);
    painter.end();
    return MakeBitmap(std::move(image));
}

} // namespace

HBITMAP LoadBitmapA(HINSTANCE module, int id)
{
    // A PDF stores a picture once for all the pages that show the same object.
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
    if (!stamp || stamp->GetPixels().image.size() != kStampSize || date.empty())
        return nullptr;

    // The invoices of a batch were paid on few days, and those days lie close together.
    struct DatedStamp
    {
        HBITMAP blank;
        Util::TString date;
        HBITMAP dated;
    };
    constexpr std::size_t kKeptStamps = 32;
    static std::deque<DatedStamp> recent;

    for (const DatedStamp& kept : recent)
        if (kept.blank == stamp && kept.date == date)
            return kept.dated;
    if (recent.size() == kKeptStamps)
        recent.pop_front();
    recent.push_back({stamp, Util::TString(date), WithDate(*stamp, date)});
    return recent.back().dated;
}
