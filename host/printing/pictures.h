#pragma once

#include "host/graphics/image.h"

#include <optional>
#include <string_view>

/// The file of this name in the company's pictures folder; nothing when the name leaves the folder.
std::optional<std::filesystem::path> PicturePath(std::string_view name);

/// The picture of that file; null when there is none.
/// A file is decoded once for as long as it does not change, so that a PDF stores it once too.
HBITMAP FindPicture(std::string_view name);

/// Forgets the decoded pictures when many have piled up.
void TrimPictures();
