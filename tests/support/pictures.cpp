#include "support/pictures.h"

#include "host/company/external_files.h"

#include <QBuffer>
#include <QImage>

std::filesystem::path WritePicture(std::string_view name, int width, int height, int dotsPerInch)
{
    constexpr double kInchesPerMeter = 1000 / 25.4;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.setDotsPerMeterX(qRound(dotsPerInch * kInchesPerMeter));
    picture.setDotsPerMeterY(picture.dotsPerMeterX());

    const std::string path = CExternalFiles::MakeDirectory().append(name);
    if (!picture.save(QString::fromStdString(path)))
        throw std::runtime_error("The picture " + path + " cannot be written.");
    return path;
}

std::string OneColourPalettePng(int width, int height, unsigned color)
{
    QImage picture(width, height, QImage::Format_Mono);
    picture.setColorTable({QColor(color).rgb()});
    picture.fill(0);
    QBuffer file;
    if (!picture.save(&file, "PNG"))
        throw std::runtime_error("A one-colour picture cannot be written.");
    return file.data().toStdString();
}
