#include "graphics/qt_image.h"
#include "graphics/surface.h"
#include "host/base/file_reading.h"

#include <QFile>
#include <QImageReader>

#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// libpng writes of a damaged file to standard error by itself; what a failed load means is for the caller to say.
class StandardErrorSilenced
{
public:
    StandardErrorSilenced() : m_Saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
    {
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_Saved >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

    ~StandardErrorSilenced()
    {
        std::fflush(stderr);
        if (m_Saved >= 0) {
            dup2(m_Saved, STDERR_FILENO);
            close(m_Saved);
        }
    }

private:
    int m_Saved;
};

constexpr double kInchesPerMeter = 1 / 0.0254;
constexpr double kDefaultResolution = 96;

/// Files hold whole dots per metre, which stand for whole dots per inch.
double ResolutionOf(int dotsPerMeter)
{
    const double resolution = std::round(dotsPerMeter / kInchesPerMeter);
    return resolution > 0 ? resolution : kDefaultResolution;
}

} // namespace

std::unique_ptr<Image> Image::Load(const std::filesystem::path& path)
{
    RegularFile file(path);
    QFile device;
    if (!file.IsOpen() || !device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return nullptr;
    const StandardErrorSilenced silenced;
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);

    // A new image takes the screen's resolution. One that is handed to the reader keeps its own unless the file has
    // one.
    QImage image(reader.size(), reader.imageFormat());
    image.setDotsPerMeterX(1);
    image.setDotsPerMeterY(1);
    if (!reader.read(&image))
        return nullptr;
    // A picture over a palette, such as one of one colour at one bit a pixel, is held in its colours: reduced for a
    // screen it would otherwise keep its bits and lose its colours.
    if (image.colorCount() > 0)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return std::make_unique<Image>(std::make_shared<Pixels>(Pixels{std::move(image)}));
}

int Image::Width() const
{
    return m_Pixels->image.width();
}

int Image::Height() const
{
    return m_Pixels->image.height();
}

double Image::HorizontalResolution() const
{
    return ResolutionOf(m_Pixels->image.dotsPerMeterX());
}

double Image::VerticalResolution() const
{
    return ResolutionOf(m_Pixels->image.dotsPerMeterY());
}

void Image::Draw(HDC dc, const Area& destination, const Area& source) const
{
    if (!(destination.width > 0 && destination.height > 0 && source.width > 0 && source.height > 0))
        return;
    SurfacePainter painter(*dc);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(destination.left, destination.top, destination.width, destination.height), m_Pixels->image,
                      QRectF(source.left, source.top, source.width, source.height));
}

void Image::Draw(HDC dc, const RECT& area) const
{
    if (area.IsEmpty())
        return;
    SurfacePainter painter(*dc);
    painter.drawImage(
        area.left, area.top,
        m_Pixels->image.scaled(area.Width(), area.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
