/*
 * Puts the company's logo into the folder for pictures and returns its file name there, or an
 * empty name if the company has none. A "logo" that is a text names a picture file, which is
 * checked and copied. Otherwise it is an object whose "shapes" are painted one by one on a white
 * square and saved as PNG.
 */
#include "company/data_entry.h"

#include "host/company/company_file.h"
#include "host/company/external_files.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <sstream>

namespace {

constexpr const char* kDrawnLogoName = "Logo.png";
/// A drawing is this many units wide and high, and prints one inch wide.
constexpr double kDrawingUnits = 100;
constexpr int kDrawingPixels = 400;
constexpr double kMetersPerInch = 0.0254;

/// Reads "M x y", "L x y", "Q x y x y", "C x y x y x y" and "Z", one after the other.
QPainterPath ReadPath(DataEntry& shape)
{
    // Each segment needs its own command letter: in "L 10 0 20 0" the second pair is not taken as
    // another line, because the "2" is read as a command and rejected.
    std::istringstream words(shape.Require<Util::TString>("path"));
    const auto points = [&](std::size_t count) {
        std::vector<QPointF> read(count);
        for (QPointF& point : read) {
            if (!(words >> point.rx() >> point.ry()))
                shape.Reject("the \"path\" lacks a number");
        }
        return read;
    };

    QPainterPath path;
    for (char command = 0; words >> command;) {
        if (command == 'M') {
            path.moveTo(points(1)[0]);
        } else if (command == 'L') {
            path.lineTo(points(1)[0]);
        } else if (command == 'Q') {
            const auto curve = points(2);
            path.quadTo(curve[0], curve[1]);
        } else if (command == 'C') {
            const auto curve = points(3);
            path.cubicTo(curve[0], curve[1], curve[2]);
        } else if (command == 'Z') {
            path.closeSubpath();
        } else {
            shape.Reject("the \"path\" can only have the commands M, L, Q, C and Z");
        }
    }
    return path;
}

void DrawShape(DataEntry& shape, QPainter& painter)
{
    const QColor color(shape.Require<Util::TString>("color").c_str());
    if (!color.isValid())
        shape.Reject("\"color\" must be a color such as \"#2f5d46\"");
    // The width is in drawing units and is scaled with the shape, so a stroke of 2 becomes 7.2
    // pixels wide. Without "stroke" the shape is filled instead.
    if (BalType width; shape.Read("stroke", width))
        painter.strokePath(ReadPath(shape), QPen(color, Bal2Double(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.fillPath(ReadPath(shape), color);
}

QImage Draw(DataEntry& logo)
{
    QImage image(kDrawingPixels, kDrawingPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 400 / 0.0254 gives 15748 dots per meter, which makes the 400 pixels one inch.
    image.setDotsPerMeterX(qRound(kDrawingPixels / kMetersPerInch));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Forms put the company's name right beside the logo, so the drawing keeps some room of its own.
    constexpr double kDrawnShare = 0.9;
    // The factor is 0.9 * 400 / 100 = 3.6 pixels per unit. Scaling starts at the top left corner,
    // so the point 100, 100 lands on pixel 360 and the free room lies at the right and the bottom.
    painter.scale(kDrawnShare * kDrawingPixels / kDrawingUnits, kDrawnShare * kDrawingPixels / kDrawingUnits);
    // Shapes are painted in the order of the file, so later ones cover earlier ones.
    logo.ForEach("shapes", "shape", [&](DataEntry& shape) { DrawShape(shape, painter); });
    painter.end();
    return image;
}

} // namespace

Util::TString ReadLogo(DataEntry& company, const std::filesystem::path& folder)
{
    const QJsonValue* logo = company.Take("logo");
    if (!logo)
        return {};

    const std::filesystem::path pictures = CExternalFiles::GetDirectory();
    if (const WriteOutcome made = MakeFolder(pictures.parent_path()); !made)
        throw CompanyError(WhyNotWritten(made));
    Util::TString name = kDrawnLogoName;
    WriteOutcome written;
    if (logo->isString()) {
        const Util::TString given = company.TextOf("logo", *logo);
        const std::filesystem::path file = folder / given;
        if (!GFileExists(file) || !QImageReader(file.c_str()).canRead())
            company.Reject("the logo " + Util::Quoted(given) + " is missing or is no picture");
        // Only the last part of the path is kept: "art/shop.jpg" is stored as "shop.jpg".
        name = file.filename();
        written = Util::VTCopyFile(file, pictures / name, WrittenFile::Picture);
    } else {
        company.WithObject("logo", [&](DataEntry& drawing) {
            QBuffer png;
            Draw(drawing).save(&png, "PNG");
            written = WriteWholeFile(pictures / name, png.data().toStdString(), WrittenFile::Picture);
        });
    }
    if (!written)
        throw CompanyError(WhyNotWritten(written));
    return name;
}
