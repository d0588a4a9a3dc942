/*
 * Makes pictures for tests, as a file on disk or as PNG bytes in memory. PaddedPng starts from the
 * bytes of OneColourPalettePng and splices one more chunk in. ChunkCrc and BigEndian give that
 * chunk the check sum and byte order that PNG demands.
 */
#include "support/pictures.h"

#include "host/company/external_files.h"

#include <QBuffer>
#include <QImage>

#include <array>
#include <cstdint>

namespace {

/// The check sum of a PNG chunk, over its type and its data.
std::uint32_t ChunkCrc(std::string_view bytes)
{
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    // PNG starts the register with all bits set and inverts it at the end; bits leave at the low
    // end, which suits the reflected polynomial.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPolynomial : 0);
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

} // namespace

std::filesystem::path WritePicture(std::string_view name, int width, int height, int dotsPerInch)
{
    constexpr double kInchesPerMeter = 1000 / 25.4;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // Qt stores the resolution per metre as a whole number: 96 dots per inch become 3779.53,
    // rounded to 3780.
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
    // The table's one entry is index 0, so filling with 0 gives the whole picture that colour.
    picture.setColorTable({QColor(color).rgb()});
    picture.fill(0);
    QBuffer file;
    if (!picture.save(&file, "PNG"))
        throw std::runtime_error("A one-colour picture cannot be written.");
    return file.data().toStdString();
}

std::string PaddedPng(std::size_t bytes, unsigned color)
{
    // Ancillary, private, safe to copy: a reader that does not know it leaves it.
    constexpr std::string_view kFillerChunk = "flLr";
    constexpr std::string_view kEndChunk = "IEND";
    constexpr int kSide = 8;
    constexpr std::size_t kLengthSize = 4;
    std::string file = OneColourPalettePng(kSide, kSide, color);
    // The check sum covers type and data, the length counts the data alone. With `bytes` at 1000
    // the file grows by 1012: 4 for the length, 4 for the type, 4 for the check sum.
    const std::string chunk = std::string(kFillerChunk) + std::string(bytes, 'x');
    // The end chunk, with its length in front of its type, closes the file.
    file.insert(file.rfind(kEndChunk) - kLengthSize,
                BigEndian(static_cast<std::uint32_t>(bytes)) + chunk + BigEndian(ChunkCrc(chunk)));
    return file;
}
