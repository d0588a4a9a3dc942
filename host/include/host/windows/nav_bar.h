#pragma once

#include "host/base/handles.h"

/// The bar along the upper edge of a transaction's window, with which the user goes from one transaction to the next.
/// This application draws none: the bar of each window keeps count of the times that it was brought up to date.
class CVTNavBar
{
public:
    /// The bar of a window that shows a transaction; null for any other window.
    static CVTNavBar* GetNavBarFromHWND(HWND window);

    /// Lays the bar out again for its window as the window now is.
    void UpdateWindow();
    /// How many times the bar has been brought up to date.
    int GetUpdateCount() const { return m_Updates; }

private:
    int m_Updates = 0;
};
