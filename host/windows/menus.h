#pragma once

#include "host/windows/menu.h"

#include <QPoint>

#include <vector>

class QWidget;

/// Shows a menu at a point of the screen, and sends the window the command that is chosen.
void RunMenu(FormWinTag& window, MenuInfo& menu, QPoint where);

/// A bar of these menus in the window's dialog, which owns it.
QWidget* MakeMenuBar(FormWinTag& window, const std::vector<int>& menuIds);
