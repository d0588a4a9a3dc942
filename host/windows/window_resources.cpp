/*
 * Turns the rows of a module's resources into numbers and pictures. LoadPicture finds its rows
 * through NeededResource, sizes a pixmap from the first one and then hands every row in turn to
 * DrawStep, with one painter for all. Pen and brush rows change that painter for the shapes after
 * them, so the order of the rows matters. Cell 0 of a row holds the drawing word, and its
 * arguments start at cell 1.
 */
#include "windows/window_resources.h"

#include "host/base/log.h"

#include <QPainter>

namespace {

constexpr int kPictureResolution = 2;

qreal Real(const ResourceRow& row, std::size_t cell)
{
    bool isNumber = false;
    const qreal value = QString::fromStdString(row.Text(cell)).toDouble(&isNumber);
    if (!isNumber)
        row.Reject("not a number");
    return value;
}

QColor ColorOf(const ResourceRow& row)
{
    // The digits may come with or without a leading '#': ff0000 and #ff0000 give the same red.
    const QString digits = QString::fromStdString(row.Text(1));
    return digits == "none" ? QColor(Qt::transparent) : QColor(digits.startsWith('#') ? digits : '#' + digits);
}

QRectF BoxOf(const ResourceRow& row)
{
    return {Real(row, 1), Real(row, 2), Real(row, 3), Real(row, 4)};
}

QPolygonF PointsOf(const ResourceRow& row)
{
    QPolygonF points;
    for (std::size_t cell = 1; cell < row.cells.size(); cell += 2)
        points << QPointF(Real(row, cell), Real(row, cell + 1));
    return points;
}

void DrawText(QPainter& painter, const ResourceRow& row)
{
    // The text takes the colour of the pen in force. Cell 5 holds the words and cell 6 the height
    // in pixels, after the four cells of the box.
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(row.Number(6));
    painter.setFont(font);
    painter.drawText(BoxOf(row), Qt::AlignCenter, QString::fromStdString(row.Text(5)));
}

void DrawStep(QPainter& painter, const ResourceRow& row)
{
    const auto optional = [&row](std::size_t cell, qreal absent) {
        return cell < row.cells.size() ? Real(row, cell) : absent;
    };
    const std::string& word = row.Text(0);
    if (word == "pen")
        painter.setPen(QPen(ColorOf(row), optional(2, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else if (word == "brush")
        painter.setBrush(ColorOf(row));
    else if (word == "rect")
        painter.drawRoundedRect(BoxOf(row), optional(5, 0), optional(5, 0));
    else if (word == "ellipse")
        painter.drawEllipse(BoxOf(row));
    else if (word == "line")
        painter.drawPolyline(PointsOf(row));
    else if (word == "polygon")
        painter.drawPolygon(PointsOf(row));
    else if (word == "text")
        DrawText(painter, row);
    else if (word != "size")
        row.Reject("unknown drawing step");
}

} // namespace

const Resource& NeededResource(HINSTANCE module, std::string_view type, int id)
{
    // Static, because a reference to it is handed out. A null module ends here as well.
    static const Resource kNone;
    if (const Resource* resource = module ? FindResource(module, type, id) : nullptr)
        return *resource;
    Log(LogLevel::Failure, "There is no resource [" + std::string(type) + " " + std::to_string(id) + "].");
    return kNone;
}

std::vector<int> NumbersFrom(const ResourceRow& row, std::size_t first)
{
    std::vector<int> numbers;
    for (std::size_t cell = first; cell < row.cells.size(); ++cell)
        numbers.push_back(row.Number(cell));
    return numbers;
}

QPixmap LoadPicture(HINSTANCE module, int id)
{
    const Resource& steps = NeededResource(module, "picture", id);
    if (steps.empty())
        return {};
    if (steps.front().Text(0) != "size")
        steps.front().Reject("a picture starts with its size");

    // A nominal 16 by 16 makes 32 by 32 pixels. With the pixel ratio set, the steps still draw in
    // units from 0 to 16.
    QPixmap picture(QSize(steps.front().Number(1), steps.front().Number(2)) * kPictureResolution);
    picture.setDevicePixelRatio(kPictureResolution);
    // A new pixmap holds undefined pixels until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ResourceRow& step : steps)
        DrawStep(painter, step);
    return picture;
}
