#pragma once

#include "host/graphics/image.h"

#include <string_view>

/// The picture of this name in the company's pictures folder; null when there is none.
/// A file is decoded once for as long as it does not change, so that a PDF stores it once too.
HBITMAP FindPicture(std::string_view name);

/// Forgets the decoded pictures when many have piled up.
void TrimPictures();
