#include "printing/pictures.h"

#include "host/company/external_files.h"

#include <map>

namespace {

constexpr std::size_t kPicturesWorthKeeping = 8;

struct DecodedPicture
{
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    HBITMAP picture;
};

std::map<std::filesystem::path, DecodedPicture>& Decoded()
{
    static std::map<std::filesystem::path, DecodedPicture> pictures;
    return pictures;
}

} // namespace

HBITMAP FindPicture(std::string_view name)
{
    const std::optional<std::filesystem::path> path = PicturePath(name);
    if (!path)
        return nullptr;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(*path, error);
    const auto size = std::filesystem::file_size(*path, error);
    if (error)
        return nullptr;

    DecodedPicture& known = Decoded()[*path];
    if (known.written != written || known.size != size)
        known = {written, size, Image::Load(*path)};
    return known.picture;
}

void TrimPictures()
{
    if (Decoded().size() > kPicturesWorthKeeping)
        Decoded().clear();
}
