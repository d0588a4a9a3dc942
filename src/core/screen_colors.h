// Colours of the module's own windows that follow the system's.
#pragma once

#include "host/base/color.h"

/// The ground of a preview on a page: the system's button face a shade lighter. Each channel rises by a sixteenth of
/// its range, and one that would pass the top stays at the top.
GlueColorTag LightButtonFace();
