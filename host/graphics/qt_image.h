#pragma once

#include "host/graphics/image.h"

#include <QImage>
#include <QPainterPath>

struct Image::Pixels
{
    QImage image;
    /// The colour of a picture that can be written on, and what pages show written over it, in its pixels.
    QColor ink{};
    QPainterPath writing{};
    /// The image at the size at which a screen last showed it.
    mutable QImage reduced{};
};
