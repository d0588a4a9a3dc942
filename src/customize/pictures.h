#pragma once

#include "host/graphics/image.h"

/// Draws a picture in the middle of an area, made smaller where it must be and never larger.
void DrawPictureFitted(HDC dc, const Image& picture, const RECT& area);
