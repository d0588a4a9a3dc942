#pragma once

#include "host/base/geometry.h"
#include "host/base/handles.h"

#include <filesystem>
#include <memory>

/// A decoded picture, which never changes.
class Image
{
public:
    /// The host's own pixels.
    struct Pixels;

    explicit Image(std::shared_ptr<const Pixels> pixels) : m_Pixels(std::move(pixels)) {}

    /// Decodes a picture file; null when it is missing or holds no picture.
    static std::unique_ptr<Image> Load(const std::filesystem::path& path);

    /// The size in pixels, at least 1 by 1.
    int Width() const;
    int Height() const;

    /// Pixels per inch; 96 when the file does not say.
    double HorizontalResolution() const;
    double VerticalResolution() const;

    /// Draws the whole picture, scaled to fill the rectangle.
    void Draw(HDC dc, const RECT& area) const;

    /// A rectangle in fractions of pixels.
    struct Area
    {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };
    /// Draws the part `source` of the picture, in its pixels, scaled into `destination`. Where `source` reaches beyond
    /// the picture nothing is drawn. Nothing at all into an empty destination.
    void Draw(HDC dc, const Area& destination, const Area& source) const;

    /// The picture's pixels.
    const Pixels& GetPixels() const { return *m_Pixels; }

private:
    std::shared_ptr<const Pixels> m_Pixels;
};

/// A piece of art, such as a stamp; null for none. It lives as long as somebody holds it.
using HBITMAP = std::shared_ptr<const Image>;

/// The module's stamp with this id; null when it has none such.
HBITMAP LoadBitmapA(HINSTANCE module, int id);
