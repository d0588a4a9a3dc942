#pragma once

#include "host/windows/form_window.h"

/// Places a dialog that is being made over its parent window, at the size it has: centred across and a third of the
/// way down.
inline void PlaceOverParent(FormWinTag* dialog, HWND parent)
{
    const HWND window = FormWinGetWindow(dialog);
    const SIZE size = GlueGetWindowSize(window);
    const SIZE room = GlueGetWindowSize(parent);
    GlueSetWindowSizePos(window, {(room.cx - size.cx) / 2, (room.cy - size.cy) / 3}, size);
}
