#pragma once

#include "host/printing/custom_form.h"

/// The layers that the user, or a design, can put an entry in.
namespace Layer {
constexpr CF_LAYER kBack = 0x3FFFFFFF;
constexpr CF_LAYER kMiddle = kDefaultLayer;
constexpr CF_LAYER kFront = 0xBFFFFFFF;
} // namespace Layer
