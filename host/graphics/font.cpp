#include "graphics/qt_font.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QIODevice>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace {

constexpr int kDefaultPoints = 10;
constexpr int kMaxPoints = 999;

enum StyleBit : std::uint8_t { kItalic = 1, kUnderline = 2, kStrikeOut = 4 };

using FaceBuffer = std::array<char, LOGFONTA::kMaxFaceName + 1>;

/// The usual office faces, and the free ones that have their metrics.
constexpr std::pair<const char*, const char*> kStandIns[] = {{"Arial", "Liberation Sans"},
                                                             {"Helvetica", "Liberation Sans"},
                                                             {"Arial Narrow", "Liberation Sans Narrow"},
                                                             {"Times New Roman", "Liberation Serif"},
                                                             {"Courier New", "Liberation Mono"}};

/// The family itself, then what stands in for it.
QStringList FamiliesOf(std::string_view faceName)
{
    QStringList families{QString::fromUtf8(faceName.data(), static_cast<qsizetype>(faceName.size()))};
    for (const auto& [face, standIn] : kStandIns) {
        if (faceName == face)
            families << standIn;
    }
    return families;
}

/// The first of the family and its stand-ins that is installed, or all of them when none is: each family that is
/// asked for and missing costs a search of the whole font database.
QStringList InstalledFamiliesOf(std::string_view faceName)
{
    static std::unordered_map<std::string, QStringList> s_known;
    const auto known = s_known.find(std::string(faceName));
    if (known != s_known.end())
        return known->second;
    const QStringList wanted = FamiliesOf(faceName);
    const QStringList installed = QFontDatabase::families();
    QStringList chosen = wanted;
    for (const QString& family : wanted) {
        if (installed.contains(family)) {
            chosen = {family};
            break;
        }
    }
    return s_known.emplace(std::string(faceName), chosen).first->second;
}

} // namespace

DiskFont FontToDisk(const VTFontTAG& font)
{
    const LOGFONTA& face = font.lfFont;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    for (const std::int32_t number : {face.height, face.width, face.escapement, face.orientation, face.weight})
        out << static_cast<qint16>(number);
    out << static_cast<quint8>((face.italic ? kItalic : 0) | (face.underline ? kUnderline : 0) |
                               (face.strikeOut ? kStrikeOut : 0));
    out << face.charSet << face.outPrecision << face.clipPrecision << face.quality << face.pitchAndFamily;
    FaceBuffer name{};
    CopyToBuffer(name, face.faceName);
    out.writeRawData(name.data(), name.size());
    out << font.color.red << font.color.green << font.color.blue;

    DiskFont stored{};
    std::copy_n(bytes.cbegin(), stored.size(), stored.begin());
    return stored;
}

VTFontTAG FontFromDisk(std::span<const std::uint8_t, kDiskFontSize> stored)
{
    QDataStream in(QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), kDiskFontSize));
    in.setByteOrder(QDataStream::LittleEndian);

    VTFontTAG font;
    LOGFONTA& face = font.lfFont;
    for (std::int32_t* number : {&face.height, &face.width, &face.escapement, &face.orientation, &face.weight}) {
        qint16 value = 0;
        in >> value;
        *number = value;
    }
    quint8 style = 0;
    in >> style >> face.charSet >> face.outPrecision >> face.clipPrecision >> face.quality >> face.pitchAndFamily;
    face.italic = (style & kItalic) != 0;
    face.underline = (style & kUnderline) != 0;
    face.strikeOut = (style & kStrikeOut) != 0;
    FaceBuffer name{};
    in.readRawData(name.data(), name.size());
    face.faceName = Util::CutToBytes(TextOfBuffer(name), LOGFONTA::kMaxFaceName);
    in >> font.color.red >> font.color.green >> font.color.blue;
    return font;
}

bool IsFontFamilyInstalled(std::string_view faceName)
{
    const QStringList installed = QFontDatabase::families();
    const QStringList wanted = FamiliesOf(faceName);
    // A family that several foundries make is listed as "Family [Foundry]".
    return std::ranges::any_of(installed,
                               [&](const QString& family) { return wanted.contains(family.section(" [", 0, 0)); });
}

int PointSizeOf(const LOGFONTA& font)
{
    return font.height == 0 ? kDefaultPoints : std::abs(std::clamp(font.height, -kMaxPoints, kMaxPoints));
}

QFont ToQFont(const LOGFONTA& font)
{
    constexpr std::int32_t kSemiboldWeight = 600;

    QFont result(InstalledFamiliesOf(font.faceName), PointSizeOf(font));
    result.setStyleHint(QFont::SansSerif);
    result.setBold(font.weight >= kSemiboldWeight);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}
