/*
 * Finds a window's navigation bar and counts its update requests.
 */
#include "host/windows/nav_bar.h"

#include "windows/window.h"

CVTNavBar* CVTNavBar::GetNavBarFromHWND(HWND window)
{
    return window ? window->NavBar() : nullptr;
}

void CVTNavBar::UpdateWindow()
{
    ++m_Updates;
}
