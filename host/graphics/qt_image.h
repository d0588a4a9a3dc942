#pragma once

#include "host/graphics/image.h"

#include <QImage>

struct Image::Pixels
{
    QImage image;
};

/// A picture of these pixels. Those that are transparent let the page show through.
HBITMAP MakeBitmap(QImage image);
