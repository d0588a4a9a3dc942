#pragma once

#include "designer/grid_snap.h"
#include "host/windows/dialog.h"

/// The "Grid and Snap Settings" dialog.
class GridSnapDlg final : public CFormIF
{
public:
    /// Runs the dialog; `changed` tells whether OK gave the grid other settings.
    GridSnapDlg(HWND parent, GridSnap& grid, bool& changed);

    /// Whether the dialog's settings differ from the grid's.
    bool DataHasChanged() const { return m_Edited != m_Grid.GetSettings(); }

private:
    /// Places the dialog over its parent, centred across and a third of the way down.
    bool OnCreate() override;

    HWND m_Parent;
    GridSettings m_Edited;
    GridSnap& m_Grid;
};
