// Which controls are selected, and what the status bar says about them.
#include "designer/form_editor.h"

#include "host/windows/form_window.h"
#include "host/windows/input.h"

#include <utility>

namespace {

// The cast comes before the division, so fractions survive: half of kUnitsPerInch gives 0.5, not
// 0.
double Inches(int units)
{
    return static_cast<double>(units) / kUnitsPerInch;
}

} // namespace

void CFormEditor::NotifySelected(SelectMode mode, BaseCtrl& ctrl, bool newlySelected)
{
    // The window has the mouse while a rubber band selects what it covers.
    const bool byClick = GetCapture() != m_Window;
    // Of all the cases, just a click in Extend mode on a control that was already selected takes
    // it out. Every other case makes the control the anchor.
    if (byClick && mode == SelectMode::Extend && !newlySelected) {
        Util::Ops::Verify(m_Anchor != nullptr, "m_Anchor != NULL");
        Deselect(ctrl);
    } else {
        if (newlySelected) {
            // The old selection goes before push_back, or the new control would be cleared with
            // it. A rubber band does not clear here, because it reports its controls one by one
            // and each would throw out the one before.
            if (byClick && mode == SelectMode::Replace)
                ClearSelection();
            m_Selection.push_back(&ctrl);
        }
        SetAnchor(&ctrl);
    }
    UpdateSelBound();
    // Even the control that a shift-click has just taken out of the selection takes the format.
    if (IsCopyStyleAvailable())
        ctrl.CopyStyle();
}

void CFormEditor::NotifyChange(const RECT& old, const RECT& now)
{
    // The old place is repainted with its handles too, or they would stay behind on the page.
    InvalidateRect(old, Repaint::WithHandles);
    InvalidateRect(now, Repaint::WithHandles);
    m_Changed = true;
    UpdateSelBound();
}

void CFormEditor::SetAnchor(BaseCtrl* anchor)
{
    if (anchor == m_Anchor)
        return;
    // The exchange stores the new anchor and yields the old one. Going from A to B, the loop tells
    // A false and then B true; a null on either side is skipped.
    for (BaseCtrl* ctrl : {std::exchange(m_Anchor, anchor), anchor}) {
        if (ctrl) {
            ctrl->SetAnchor(ctrl == anchor);
            InvalidateRect(*ctrl, Repaint::HandlesOnly);
        }
    }
}

void CFormEditor::Deselect(BaseCtrl& ctrl)
{
    if (m_Anchor == &ctrl)
        SetAnchor(nullptr);
    ctrl.SetSelected(false);
    InvalidateRect(ctrl, Repaint::HandlesOnly);
    std::erase(m_Selection, &ctrl);
    // A selection that is not empty keeps an anchor, which UpdateStatus relies on. With A, B and C
    // selected and B as anchor, deselecting B leaves A and C and makes A the anchor.
    if (!m_Anchor && !m_Selection.empty())
        SetAnchor(m_Selection.front());
    UpdateSelBound();
}

// Leaves m_SelBound as it was, so the caller has to run UpdateSelBound once the new selection
// stands.
void CFormEditor::ClearSelection()
{
    for (BaseCtrl* ctrl : m_Selection) {
        ctrl->SetSelected(false);
        InvalidateRect(*ctrl, Repaint::HandlesOnly);
    }
    m_Selection.clear();
    m_Anchor = nullptr;
}

void CFormEditor::SelectCtrls(const CtrlList& ctrls, BaseCtrl* anchor)
{
    // The list passed in must not be m_Selection itself, which is emptied here before the copy.
    ClearSelection();
    m_Selection = ctrls;
    for (BaseCtrl* ctrl : m_Selection) {
        ctrl->SetSelected(true);
        InvalidateRect(*ctrl, Repaint::HandlesOnly);
    }
    if (!m_Selection.empty())
        SetAnchor(anchor ? anchor : m_Selection.front());
    UpdateSelBound();
}

void CFormEditor::ShowSelection(bool show)
{
    for (const BaseCtrl* ctrl : m_Selection)
        InvalidateRect(*ctrl, Repaint::HandlesOnly);
    // Set before UpdateWindow, because OnEnhanceBkgnd reads the flag while it paints.
    m_SelectionShown = show;
    UpdateWindow();
}

void CFormEditor::UpdateSelBound()
{
    m_SelBound = {};
    for (const BaseCtrl* ctrl : m_Selection)
        m_SelBound = UnionRect(m_SelBound, *ctrl);
}

// Without a rectangle, the position and size of the paper are shown.
void CFormEditor::UpdateStatus(const RECT* rect, bool refresh)
{
    if (!Util::Ops::Verify(s_FormEditorHFormWin != nullptr, "_FormEditorHFormWin != NULL"))
        return;
    CFormEditor& editor = *OpenEditor();
    const RECT shown = rect ? *rect : editor.m_Paper;
    const D_RECT units = Coord::ToUnits(shown);
    // Only what differs from the last rectangle shown, in any designer, is written again.
    const std::optional<RECT> last = std::exchange(s_LastStatusRect, shown);
    // Position and size are compared separately, so moving a control without resizing it rewrites
    // the position alone.
    if (!last || shown.left != last->left || shown.top != last->top) {
        FormWinSetObjTitle(editor.m_Window, EditorControl::kPositionStatus,
                           Util::Format("%2.2f, %2.2f", Inches(units.left), Inches(units.top)));
        if (refresh)
            editor.UpdateWindow();
    }
    if (!last || shown.Width() != last->Width() || shown.Height() != last->Height()) {
        FormWinSetObjTitle(editor.m_Window, EditorControl::kSizeStatus,
                           Util::Format("%2.2f x %2.2f", Inches(units.Width()), Inches(units.Height())));
        if (refresh)
            editor.UpdateWindow();
    }
    const bool one =
        editor.GetNumSelected() == 1 && Util::Ops::Verify(editor.m_Anchor != nullptr, "s->m_Anchor != NULL");
    FormWinSetObjTitle(editor.m_Window, EditorControl::kStatusLine, one ? editor.m_Anchor->GetDescription() : "");
}
