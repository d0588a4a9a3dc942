// Every window keeps the pixels of its panes and areas. A device context draws straight into them at any time, and
// what it draws stays until that part is invalidated and redrawn: background, FormEvent::DrawPane, FormEvent::Paint.
#pragma once

#include "host/base/handles.h"
#include "host/graphics/device_context.h"
#include "host/graphics/region.h"

/// An unclipped context on the pixels of an open window. It needs no giving back.
DeviceContext GetDC(HWND window);

/// Has a rectangle redrawn soon.
void InvalidateRect(HWND window, const RECT& rect);
/// Has a region redrawn soon.
void InvalidateRgn(HWND window, const Region& region);
/// Redraws what is invalid, and nothing else, before it returns.
void UpdateWindow(HWND window);
