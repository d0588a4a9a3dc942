// The designer's buttons and menu items.
#include "designer/form_editor.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "designer/field_ctrl.h"
#include "designer/grid_dialog.h"
#include "designer/margin_dialogs.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

namespace {

// Pictures for the copy-format button. DoCreateStyle shows this one while no format is held and
// the next one while a click would end the copying.
constexpr int kCopyFormatPicture = 2065;
constexpr int kEndFormatPicture = 2066;

/// The layer that many steps further to the front; any other than the user's three stays.
CF_LAYER ShiftedLayer(CF_LAYER layer, int steps)
{
    // Ordered from back to front, so that a positive step means further forward. kMiddle with +1
    // goes from place 1 to 2, which is kFront; kFront with +1 is clamped at 2 and stays.
    constexpr std::array kLayers{Layer::kBack, Layer::kMiddle, Layer::kFront};
    constexpr int kCount = kLayers.size();
    const int place = static_cast<int>(std::find(kLayers.begin(), kLayers.end(), layer) - kLayers.begin());
    // A layer that is not in the list is found at the end, place 3, and is handed back before the
    // clamp could turn it into one of the three.
    return place == kCount ? layer : kLayers[std::clamp(place + steps, 0, kCount - 1)];
}

/// The sides that a size button gives the selected controls: those of the anchor.
unsigned SidesOf(short button)
{
    // A button that is not listed gives no sides, so SizedLike then returns each rectangle as it
    // was and DoSize records nothing.
    switch (button) {
    case EditorControl::kSameHeight:
        return TrackMode::kHeight;
    case EditorControl::kSameWidth:
        return TrackMode::kWidth;
    case EditorControl::kSameSize:
        return TrackMode::kFree;
    default:
        return 0;
    }
}

/// The control's rectangle with those of the model's sides that are asked for and that it lets be changed; the
/// top-left corner stays. No control gets smaller than its least size: a table lower than its title row would leave
/// its data cells ending above where they start.
RECT SizedLike(const BaseCtrl& ctrl, const RECT& model, unsigned sides)
{
    RECT rect = ctrl.Rect();
    for (const Axis& axis : {kHorizontal, kVertical}) {
        const unsigned side = axis.IsHorizontal() ? TrackMode::kWidth : TrackMode::kHeight;
        // A side changes only if the button asks for it and the control's track mode allows it. A
        // side that already has the model's length is skipped, so a control that matches the model
        // is not stretched to its least size either.
        if ((sides & ctrl.GetTrackMode() & side) != 0 && axis.Length(rect) != axis.Length(model))
            rect.*axis.end = rect.*axis.start + std::max(axis.Length(model), ctrl.GetMinSize().*axis.coordinate);
    }
    return rect;
}

} // namespace

// The one table behind the buttons, the menu items and the toolbar's state. A row holds the
// button, the menu item, the test for whether the command can be given, and the action. A null
// test means that the command can always be given. A command reached by two menu items, such as
// Undo, needs a second row, as a row has room for one.
std::span<const CFormEditor::Command> CFormEditor::Commands()
{
    namespace Button = EditorControl;
    namespace Item = EditorCommand;
    using Editor = CFormEditor;
    using Type = BaseCtrl::FldType;
    // Static, because the span that is returned points into this array and has to stay valid after
    // the call.
    static constexpr Command kCommands[] = {
        {Button::kUndo, Item::kUndo, &Editor::CanUndo, [](Editor& e) { e.DoUndo(); }},
        {Button::kRedo, Item::kRedo, &Editor::CanRedo, [](Editor& e) { e.DoRedo(); }},
        {kNoControl, FormCommand::kUndo, &Editor::CanUndo, [](Editor& e) { e.DoUndo(); }},
        {kNoControl, FormCommand::kRedo, &Editor::CanRedo, [](Editor& e) { e.DoRedo(); }},
        {kNoControl, Item::kAddText, nullptr, [](Editor& e) { e.DoAdd(Type::Text); }},
        {kNoControl, Item::kAddDataField, nullptr, [](Editor& e) { e.DoAdd(Type::Data); }},
        {kNoControl, Item::kAddImage, nullptr, [](Editor& e) { e.DoAdd(Type::Image); }},
        {Button::kCopy, Item::kCopy, &Editor::CanDuplicate, [](Editor& e) { e.DoDuplicate(); }},
        {Button::kRemove, Item::kRemove, &Editor::CanRemove, [](Editor& e) { e.DoRemove(); }},
        {kNoControl, Item::kBringForward, &Editor::CanMoveForward, [](Editor& e) { e.DoMoveForward(); }},
        {kNoControl, Item::kSendBackward, &Editor::CanMoveBackward, [](Editor& e) { e.DoMoveBackward(); }},
        {Button::kProperties, Item::kProperties, &Editor::CanChangeProperties,
         [](Editor& e) { e.DoChangeProperties(); }},
        {Button::kSameHeight, Item::kNone, &Editor::CanSize, [](Editor& e) { e.DoSize(Button::kSameHeight); }},
        {Button::kSameWidth, Item::kNone, &Editor::CanSize, [](Editor& e) { e.DoSize(Button::kSameWidth); }},
        {Button::kSameSize, Item::kNone, &Editor::CanSize, [](Editor& e) { e.DoSize(Button::kSameSize); }},
        {Button::kCenter, Item::kNone, &Editor::CanCenter, [](Editor& e) { e.DoCenter(Button::kCenter); }},
        {Button::kCopyFormat, Item::kNone, &Editor::CanCopyStyle, [](Editor& e) { e.DoCreateStyle(); }},
        {Button::kZoomIn, Item::kNone, nullptr, [](Editor& e) { e.ZoomBy(+1); }},
        {Button::kZoomOut, Item::kNone, nullptr, [](Editor& e) { e.ZoomBy(-1); }},
        {Button::kMargins, Item::kNone, nullptr, [](Editor& e) { e.DoMargins(); }},
        {Button::kGrid, Item::kNone, nullptr, [](Editor& e) { e.DoGrid(); }},
        {Button::kShowEnvelope, Item::kNone, nullptr, [](Editor& e) { e.OnShowEnvelope(); }},
    };
    return kCommands;
}

// Looks for the first row whose given member, button or menuItem, equals the value. True means
// that the number is known, even when the command was held back because it could not be given.
bool CFormEditor::Execute(short Command::*number, short value)
{
    for (const Command& command : Commands()) {
        if (command.*number != value)
            continue;
        // The host's own Undo and Redo are given only when there is something to do; the others check for themselves.
        const bool hostCommand =
            number == &Command::menuItem && (value == FormCommand::kUndo || value == FormCommand::kRedo);
        if (!hostCommand || IsEnabled(command))
            command.run(*this);
        return true;
    }
    return false;
}

ClickResult CFormEditor::OnObjClick(short id)
{
    // Cancel is the one click that can be refused here. All others get the default result, whether
    // or not a command was found for them.
    if (id == FormButton::kCancel)
        return OkToCancel() ? ClickResult::Default : ClickResult::Refuse;
    // The rows without a button hold kNoControl too. Without this test such an id would match the
    // first of them and run Undo.
    if (id != kNoControl)
        Execute(&Command::button, id);
    return ClickResult::Default;
}

bool CFormEditor::OnDoMenuCommand(short command)
{
    // The rows without a menu item hold kNone, so a search for it would find the first of them and
    // resize the selection to the same height.
    return command != EditorCommand::kNone && Execute(&Command::menuItem, command);
}

MenuInfo* CFormEditor::OnGetContextMenu(short)
{
    // The editor owns the menu and the caller gets a pointer into m_ContextMenu. It holds until
    // OnFreeContextMenu empties the member or the next request replaces the menu.
    return &m_ContextMenu.emplace(GetStyleInstance(), EditorMenu::kContext);
}

void CFormEditor::OnFreeContextMenu(MenuInfo*)
{
    m_ContextMenu.reset();
}

void CFormEditor::OnSetMenuState(const MenuState& state) const
{
    namespace Item = EditorCommand;
    MenuInfo& menu = state.menu;
    // Each menu opens with all its items enabled, then loses those whose commands cannot be given.
    const auto enableAll = [&](std::initializer_list<int> items) {
        for (const int item : items)
            menu.ChangeEnabledStatus(item, true);
    };
    const auto disableUnless = [&](int item, bool can) {
        if (!can)
            menu.ChangeEnabledStatus(item, false);
    };
    // The context menu and its two submenus come here under their own ids, so the order items are
    // dealt with both in the context menu and in the submenu.
    switch (state.menuId) {
    case EditorMenu::kContext:
        enableAll({Item::kUndo, Item::kRedo, EditorMenu::kAdd, Item::kCopy, Item::kRemove, EditorMenu::kOrder,
                   Item::kProperties});
        disableUnless(Item::kUndo, CanUndo());
        disableUnless(Item::kRedo, CanRedo());
        disableUnless(Item::kCopy, CanDuplicate());
        disableUnless(Item::kRemove, CanRemove());
        // With no move possible in either direction the whole submenu is closed off. If one is
        // possible the submenu stays open and only the other item is disabled.
        if (!CanMoveForward() && !CanMoveBackward()) {
            menu.ChangeEnabledStatus(EditorMenu::kOrder, false);
        } else {
            disableUnless(Item::kBringForward, CanMoveForward());
            disableUnless(Item::kSendBackward, CanMoveBackward());
        }
        disableUnless(Item::kProperties, CanChangeProperties());
        break;
    case EditorMenu::kAdd:
        enableAll({Item::kAddText, Item::kAddDataField, Item::kAddImage});
        break;
    case EditorMenu::kOrder:
        enableAll({Item::kBringForward, Item::kSendBackward});
        disableUnless(Item::kBringForward, CanMoveForward());
        disableUnless(Item::kSendBackward, CanMoveBackward());
        break;
    default:
        break;
    }
}

// Brings a button to the wanted state and answers whether that changed anything. A button that is
// already in that state is not touched.
bool CFormEditor::TBarEnableBtn(short button, bool enable)
{
    if (FormObjIsEnabled(FormWinGetObjHandle(m_Window, button)) == enable)
        return false;
    if (enable)
        FormWinEnableObj(m_Window, button);
    else
        FormWinDisableObj(m_Window, button);
    return true;
}

void CFormEditor::UpdateToolbar()
{
    if (!Util::Ops::Verify(s_FormEditorHFormWin != nullptr, "_FormEditorHFormWin != NULL"))
        return;
    // The work is done on the editor that OpenEditor gives, and only once the form window is known
    // to exist.
    CFormEditor& editor = *OpenEditor();
    editor.TBarEnableBtn(EditorControl::kAdd, true);
    for (const Command& command : Commands()) {
        // Rows without a test are passed over, so their buttons keep the state they have.
        if (command.can)
            editor.TBarEnableBtn(command.button, editor.IsEnabled(command));
    }
}

void CFormEditor::Refresh()
{
    UpdateToolbar();
    UpdateWindow();
    UpdateStatus(AnchorRect(), true);
    UpdateRuler(AnchorRect(), true);
}

void CFormEditor::ScrollToSelection()
{
    if (m_Anchor)
        ScrollToView(m_SelBound);
}

bool CFormEditor::AllSelected(bool (BaseCtrl::*can)() const) const
{
    // An empty selection has to be ruled out first, as all_of is true for an empty range and would
    // enable commands with nothing to act on.
    return !m_Selection.empty() &&
           std::all_of(m_Selection.begin(), m_Selection.end(), [&](const BaseCtrl* ctrl) { return (ctrl->*can)(); });
}

bool CFormEditor::CanCopyStyle() const
{
    // While a format is held the command stays available whatever is selected, because the same
    // button is what ends the copying.
    return IsCopyStyleAvailable() || (GetNumSelected() == 1 && AllSelected(&BaseCtrl::CanCopyStyle));
}

void CFormEditor::DoRemove()
{
    if (!Util::Ops::Verify(CanRemove(), "CanRemove()"))
        return;
    // The undo state is set up before the layout is touched and the redo state after it, so the
    // two calls must stay on either side of the removal.
    SetupUndo(UA_REMOVE);
    // A copy, since the selection is cleared before the loop runs and SetupRedo still needs the
    // list afterwards.
    const CtrlList removed = m_Selection;
    ClearSelection();
    for (BaseCtrl* ctrl : removed) {
        m_Layout.RemoveCtrl(*ctrl);
        // The control is still used after RemoveCtrl, so taking it out of the layout must not
        // destroy it.
        NotifyChange(*ctrl, *ctrl);
    }
    SetupRedo(UA_REMOVE, &removed);
    Refresh();
}

void CFormEditor::DoCenter(short button)
{
    if (!Util::Ops::Verify(CanCenter(), "CanCenter()"))
        return;
    // The offset below is measured from m_SelBound, so the bound has to be up to date first.
    UpdateSelBound();
    if (button == EditorControl::kCenter)
        MoveSelection({m_PlayArea.left + (m_PlayArea.Width() - m_SelBound.Width()) / 2 - m_SelBound.left, 0});
    ScrollToSelection();
    Refresh();
}

void CFormEditor::DoSize(short button)
{
    if (!Util::Ops::Verify(CanSize(), "CanSize()") || !Util::Ops::Verify(m_Anchor != nullptr, "m_Anchor != NULL"))
        return;
    const unsigned sides = SidesOf(button);
    // Copied before the loop, so that all the controls are measured against the same rectangle
    // while they are being resized.
    const RECT model = m_Anchor->Rect();
    const auto changes = [&](const BaseCtrl* ctrl) { return SizedLike(*ctrl, model, sides) != ctrl->Rect(); };
    // Tried out first, so that a click that would change no rectangle leaves no step to undo.
    if (std::any_of(m_Selection.begin(), m_Selection.end(), changes)) {
        Record(UA_SIZE, [&] {
            for (BaseCtrl* ctrl : m_Selection)
                ctrl->ResizeRect(SizedLike(*ctrl, model, sides));
        });
    }
    ScrollToSelection();
    Refresh();
}

// Moves the selected controls by whole layers, forward for positive steps and backward otherwise;
// the sign also picks the check that has to hold. The controls must be FldCtrl objects, as the
// cast to a reference throws for anything else.
void CFormEditor::ChangeLayers(int steps)
{
    if (!(steps > 0 ? Util::Ops::Verify(CanMoveForward(), "CanMoveForward()")
                    : Util::Ops::Verify(CanMoveBackward(), "CanMoveBackward()")))
        return;
    Record(UA_MOVE, [&] {
        for (BaseCtrl* ctrl : m_Selection) {
            auto& entry = dynamic_cast<FldCtrl&>(*ctrl);
            // The attributes are changed in a copy and handed back through SetPrintResInfo,
            // followed by the change notice.
            CPrintResInfo attributes = *entry.GetPrintResInfo();
            attributes.SetLayer(ShiftedLayer(attributes.GetLayer(), steps));
            entry.SetPrintResInfo(attributes);
            NotifyChange(entry, entry);
        }
        // Sorted once all the controls have their new layers, and inside the recorded step, so
        // that the new order belongs to it.
        m_Layout.Sort();
    });
    UpdateToolbar();
    UpdateWindow();
    UpdateStatus(AnchorRect(), true);
}

void CFormEditor::DoChangeProperties()
{
    // OnDblClick opens the properties and answers whether they were accepted; if not, nothing
    // needs to be shown anew.
    if (!Util::Ops::Verify(m_Anchor != nullptr, "m_Anchor != NULL") || !m_Anchor->OnDblClick())
        return;
    UpdateStatus(AnchorRect(), false);
    UpdateToolbar();
    UpdateWindow();
}

// Works as a switch: with a format held it drops it, otherwise it takes one from the selection. If
// no selected control has a format, the button and the cursor are left as they are.
void CFormEditor::DoCreateStyle()
{
    if (IsCopyStyleAvailable()) {
        m_CopiedStyle.reset();
    } else {
        // The first selected control that has a format gives it.
        for (auto ctrl = m_Selection.begin(); ctrl != m_Selection.end() && !IsCopyStyleAvailable(); ++ctrl) {
            if (const CPrintResInfo* attributes = (*ctrl)->GetPrintResInfo())
                m_CopiedStyle = *attributes;
        }
        if (!IsCopyStyleAvailable())
            return;
    }

    const bool copying = IsCopyStyleAvailable();
    FormObjTag* button = FormWinGetObjHandle(m_Window, EditorControl::kCopyFormat);
    FormObjSetPicture(button, copying ? kEndFormatPicture : kCopyFormatPicture);
    FormObjSetTitle(button, LoadDesignerText(copying ? DesignerText::EndFormat : DesignerText::CopyFormat));
    ShowIdleCursor();
    if (!copying)
        TBarEnableBtn(EditorControl::kCopyFormat, CanCopyStyle());
}

void CFormEditor::DoCopyStyle(FldCtrl& ctrl)
{
    // Does nothing unless a format is held and something is selected. Each call records its own
    // step, for the one control it is given.
    if (!m_CopiedStyle || m_Selection.empty())
        return;
    Record(UA_STYLE, [&] {
        CPrintResInfo attributes = *ctrl.GetPrintResInfo();
        CFormStyle::CopyStyle(attributes, *m_CopiedStyle);
        ctrl.SetPrintResInfo(attributes);
        NotifyChange(ctrl, ctrl);
    });
    UpdateWindow();
}

void CFormEditor::DoCopyStyle()
{
    for (BaseCtrl* ctrl : m_Selection) {
        if (ctrl->CanCopyStyle())
            ctrl->CopyStyle();
    }
}

void CFormEditor::DoUndo()
{
    if (!Util::Ops::Verify(CanUndo(), "CanUndo()"))
        return;
    m_UndoMgr.Undo();
    UpdateToolbar();
    if (!CanUndo())
        FormWinSelectObj(m_Window, EditorControl::kRedo);
    ScrollToSelection();
    UpdateWindow();
    UpdateStatus(AnchorRect(), true);
    UpdateRuler(AnchorRect(), true);
}

void CFormEditor::DoRedo()
{
    if (!Util::Ops::Verify(CanRedo(), "CanRedo()"))
        return;
    m_UndoMgr.Redo();
    UpdateToolbar();
    if (!CanRedo())
        FormWinSelectObj(m_Window, EditorControl::kUndo);
    ScrollToSelection();
    UpdateWindow();
    UpdateStatus(AnchorRect(), true);
    UpdateRuler(AnchorRect(), true);
}

void CFormEditor::DoMargins()
{
    bool changed = false;
    // The dialog does its work while it is being constructed, and `changed` holds the outcome as
    // soon as this line is done.
    const CMarginDlg dialog(m_Window, changed, m_Margins, *m_Style->GetPageInfo(), true);
    if (!changed)
        return;
    // Kept from before SetPlayArea, so that the change notice covers both the old and the new
    // area.
    const RECT old = m_PlayArea;
    SetPlayArea();
    NotifyChange(old, m_PlayArea);
    m_MarginsChanged = true;
}

void CFormEditor::DoGrid()
{
    // A copy, because the dialog works on m_GridSnap itself and the old values are needed for the
    // comparison.
    const GridSettings old = m_GridSnap.GetSettings();
    bool changed = false;
    const GridSnapDlg dialog(m_Window, m_GridSnap, changed);
    const GridSettings& now = m_GridSnap.GetSettings();
    // The pane is redrawn only if the grid's visibility or spacing differs; a change to any other
    // setting leaves it as it is.
    if (changed && (now.show != old.show || now.spacing != old.spacing))
        FormWinInvalObj(m_Window, EditorControl::kPane);
}
