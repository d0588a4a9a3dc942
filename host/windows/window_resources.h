#pragma once

#include "host/base/resources.h"

#include <QPixmap>

/// A resource that a window cannot do without; empty, and logged, when the module lacks it.
const Resource& NeededResource(HINSTANCE module, std::string_view type, int id);

/// The cells of a row from `first` on, as numbers.
std::vector<int> NumbersFrom(const ResourceRow& row, std::size_t first);

/// Draws a picture resource, at twice its nominal resolution; null when there is none.
QPixmap LoadPicture(HINSTANCE module, int id);
