#pragma once

#include "host/graphics/font.h"

#include <QFont>

/// The size of a font in points.
int PointSizeOf(const LOGFONTA& font);

/// The font for Qt, with its size in points.
QFont ToQFont(const LOGFONTA& font);
