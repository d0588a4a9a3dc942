/*
 * Edits a copy of the grid's settings, so that Cancel leaves the grid alone; the constructor
 * itself runs the dialog.
 */
#include "designer/grid_dialog.h"

#include "core/style_registry.h"
#include "designer/designer_ids.h"
#include "designer/dialog_placement.h"

GridSnapDlg::GridSnapDlg(HWND parent, GridSnap& grid, bool& changed)
    : m_Parent(parent), m_Edited(grid.GetSettings()), m_Grid(grid)
{
    const short result =
        Run(GetStyleInstance(), DesignerWindow::kGrid, parent,
            {Bind::Check(&m_Edited.show), Bind::Check(&m_Edited.snap), Bind::Choice(&m_Edited.spacing)});
    // OK with nothing altered counts as no change.
    changed = result == FormButton::kOk && DataHasChanged();
    if (changed)
        m_Grid.SetSettings(m_Edited);
}

bool GridSnapDlg::OnCreate()
{
    PlaceOverParent(GetHFormWin(), m_Parent);
    return true;
}
