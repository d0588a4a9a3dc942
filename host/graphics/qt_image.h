#pragma once

#include "host/graphics/image.h"

#include <QImage>
#include <QPainterPath>

struct Image::Pixels
{
    QImage image;
    /// What a picture of one ink was drawn from, in its pixels. Unless it is empty, pages get this in their place.
    QPainterPath shape{};
    QColor ink{};
};

/// A picture of these pixels. Those that are transparent let the page show through.
HBITMAP MakeBitmap(QImage image);
