// The picture of the printed form in a customization window.
#pragma once

#include "host/graphics/device_context.h"
#include "host/windows/form_events.h"

#include <optional>

/// Has the window's preview drawn again; nothing for a window without one.
void InvalidatePreview(FormWinTag* window);

/// The preview's rectangle, of which a landscape page takes only the top; empty for a window without one.
RECT PreviewArea(FormWinTag* window, bool landscape);

/// Paints `area` white and answers a context for drawing the form on it; nothing when none of it needs painting.
std::optional<DeviceContext> BeginPreviewPaint(FormWinTag* window, const RECT& area, const PaintInfo& paint);
