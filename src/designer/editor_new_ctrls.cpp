// Adding and duplicating controls.
#include "designer/form_editor.h"

#include "core/form_style.h"
#include "designer/add_field_dialog.h"
#include "designer/field_ctrl.h"
#include "host/base/messages.h"
#include "print/default_entries.h"

#include <utility>

namespace {

using FldType = BaseCtrl::FldType;

/// The most labels of one field that the page may hold, and the most of its other controls.
constexpr int kMostCtrlsOfAKind = 32;
constexpr int kTooManyToCopy = 1394;
constexpr int kTooManyToAdd = 1395;
constexpr int kNoPrintResourceError = 1126;
constexpr int kNoPrintResourceMessage = 388;

// Multiplied before it is divided, as 3 / 16 on its own would be zero in whole numbers.
constexpr int kDuplicateOffset = kUnitsPerInch * 3 / 16;

void Move(CPrintResInfo& attributes, int dx, int dy)
{
    attributes.SetRect(attributes.GetRect().Moved(dx, dy));
}

} // namespace

void CFormEditor::DoAdd(FldType type)
{
    // Null means that there is no field to add, for example when none was chosen in the dialog,
    // and the command ends without a message.
    FormField* field = FieldToAdd(type);
    if (!field)
        return;
    // Either count at the limit refuses the whole command, before any control has been made.
    if (m_Layout.CountFieldCtrls(field->GetID()) >= kMostCtrlsOfAKind ||
        m_Layout.CountLabelCtrls(field->GetID()) >= kMostCtrlsOfAKind) {
        VTWarnMsgO3(kTooManyToAdd);
        return;
    }

    const auto [label, data] = CentredDefaults(*field);
    CtrlList added;
    // A field can give a data control, a label or both. The label is also left out if the style
    // hides it.
    if (field->UsesData())
        added.push_back(MakeCtrl(*field, type, data, field->GetDefaultTitle()));
    if (field->UsesLabel() && !IsLabelHidden(*m_Style, *field))
        added.push_back(MakeCtrl(*field, FldType::Label, label, field->GetDefaultTitle()));
    RecordNewCtrls(UA_ADD, added, nullptr);

    // A text box or a picture is nothing until its properties say what it shows.
    if (type != FldType::Data && !m_Anchor->OnDblClick()) {
        // The selection is dropped before the undo takes the new controls away, so that it does
        // not go on naming them.
        ClearSelection();
        m_SelBound = {};
        DoUndo();
    }
    Refresh();
}

FormField* CFormEditor::FieldToAdd(FldType type)
{
    const FormFieldManager& fields = m_Style->GetFieldManager();
    if (type == FldType::Data)
        return CAddFieldDialog(m_Layout, fields).Choose(m_Window);
    return fields.GetFieldByID(type == FldType::Text ? m_Style->GetTextFieldID() : m_Style->GetImageFieldID());
}

/// Gives the field's default look, with its data in the middle of the visible paper and its label alongside.
EntryPair CFormEditor::CentredDefaults(FormField& field) const
{
    std::optional<EntryPair> entries = ReadDefaultResObjectsForField(*m_Style, field);
    if (!entries) {
        ErrorHandler(kNoPrintResourceError, kNoPrintResourceMessage, AbortType::Operation);
        return {};
    }
    const SIZE paper = m_Style->GetPageInfo()->GetMetrics().extent;
    // The pane's clip rectangle is turned from window to page coordinates and then to units, and
    // cut down to the paper, so the middle is that of the part in view.
    const D_RECT visible = IntersectRect(Coord::ToUnits(Coord::ToPage(m_ClipRect)), {0, 0, paper.cx, paper.cy});
    const D_RECT rect = entries->data.GetRect();
    // With the visible part from 100 and 500 wide, and data from 40 and 200 wide, dx is 100 + 150
    // - 40 = 210, and the data starts at 250. The label gets the same shift, which keeps its place
    // beside the data.
    const int dx = visible.left + (visible.Width() - rect.Width()) / 2 - rect.left;
    const int dy = visible.top + (visible.Height() - rect.Height()) / 2 - rect.top;
    Move(entries->data, dx, dy);
    Move(entries->label, dx, dy);
    return *entries;
}

void CFormEditor::DoDuplicate()
{
    if (!Util::Ops::Verify(CanDuplicate(), "CanDuplicate()"))
        return;
    const SIZE paper = m_Style->GetPageInfo()->GetMetrics().extent;
    CtrlList copies;
    BaseCtrl* anchor = nullptr;
    bool warned = false;
    for (auto selected = m_Selection.rbegin(); selected != m_Selection.rend(); ++selected) {
        const auto& original = dynamic_cast<const FldCtrl&>(**selected);
        // Counted anew for each control, because the copies made so far are in the layout too.
        // With 31 of a kind on the page and two of them selected, the first is copied and the
        // second refused.
        if (m_Layout.CountCtrlsOfKind(original.GetField().GetID(), original.GetFldType()) >= kMostCtrlsOfAKind) {
            // Once for the command, however many controls are refused.
            if (!std::exchange(warned, true))
                VTWarnMsgO3(kTooManyToCopy);
            continue;
        }
        CPrintResInfo attributes = *original.GetPrintResInfo();
        const D_RECT rect = attributes.GetRect();
        // Each direction is decided by itself: a control too close to the right edge is copied
        // straight down, and one too close to both edges gets its copy exactly on top of it.
        Move(attributes, rect.right + kDuplicateOffset <= paper.cx ? kDuplicateOffset : 0,
             rect.bottom + kDuplicateOffset <= paper.cy ? kDuplicateOffset : 0);
        copies.push_back(MakeCtrl(original.GetField(), original.GetFldType(), attributes, original.GetText()));
        // The copy of the anchor becomes the new anchor. If that copy was refused, null is passed
        // on instead.
        if (&original == m_Anchor)
            anchor = copies.back();
    }

    // If every copy was refused there is nothing to record, and the selection stays on the
    // originals.
    if (!copies.empty()) {
        RecordNewCtrls(UA_DUPLICATE, copies, anchor);
        ScrollToSelection();
        Refresh();
    }
}

BaseCtrl* CFormEditor::MakeCtrl(FormField& field, FldType type, const CPrintResInfo& attributes,
                                const Util::TString& text)
{
    FldCtrl* ctrl = m_Layout.AddCtrl(field, type, attributes, text);
    ctrl->Create(*this);
    return ctrl;
}

// Expects controls that MakeCtrl has already put into the layout. They are sorted in and selected
// before SetupRedo, which has to come last so that it follows the finished change.
void CFormEditor::RecordNewCtrls(UndoAction action, const CtrlList& ctrls, BaseCtrl* anchor)
{
    // The undo task is made first, so that it remembers whether the layout was changed before these controls came.
    SetupUndo(action, &ctrls);
    m_Layout.Sort();
    for (const BaseCtrl* ctrl : ctrls)
        NotifyChange(*ctrl, *ctrl);
    SelectCtrls(ctrls, anchor);
    SetupRedo(action);
}
