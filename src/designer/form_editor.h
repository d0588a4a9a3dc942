#pragma once

#include "core/fields/print_res_info.h"
#include "designer/designer_ids.h"
#include "designer/grid_snap.h"
#include "designer/layout.h"
#include "designer/ruler.h"
#include "designer/scroll_state.h"
#include "designer/undo_manager.h"
#include "host/base/log.h"
#include "host/printing/print_types.h"
#include "host/windows/form_events.h"
#include "host/windows/menu.h"

#include <optional>
#include <span>

class CFormStyle;
class FontManager;
class MouseCapture;
struct EntryPair;

/// Opens the layout designer on a template; true when the user recorded changes, which the template then holds.
bool DoFormEditor(HWND parent, CFormStyle& style);

/// Which part of a control's place is to be painted again.
enum class Repaint {
    Inside,
    /// The rectangle and the band around it in which the handles lie.
    WithHandles,
    /// That band alone.
    HandlesOnly,
};

/// The layout designer's window. It owns the page's controls, the selection, the view and the history; the template is
/// written to only when the window is closed with its changes recorded. Rectangles and points are in page pixels unless
/// they are said to be the window's.
class CFormEditor
{
public:
    CFormEditor() = default;
    CFormEditor(const CFormEditor&) = delete;
    CFormEditor& operator=(const CFormEditor&) = delete;
    /// Forgets the history before the controls that it holds go.
    ~CFormEditor();

    /// Runs the modal window; true when it was closed with OK after changes. Only one can be open.
    bool Run(HWND parent, CFormStyle& style);

    /// Shows nothing: the designer's own troubles go to the operations log only.
    static void DebugInfoMsg(DesignerText entry, LogLevel level, SourceContext source = {});
    /// Shows nothing.
    static void DebugDisplayMousePos(POINT, bool, bool, bool) {}

    /// The template being laid out, its fonts, its page's controls, and the designer's window.
    CFormStyle& GetFormStyle() const { return *m_Style; }
    FontManager* GetFontMgr() const;
    Layout& GetLayout() { return m_Layout; }
    FormWinTag* GetHFormWin() const { return m_Window; }
    /// The window's handle, for capture, cursors and the parent of a dialog.
    HWND GetWindow() const;
    /// The draw job that paints the fields.
    PrintJobNumber GetJobNo() const { return m_JobNo; }
    /// The grid and how controls snap to it.
    const GridSnap& GetGridSnap() const { return m_GridSnap; }
    /// The grid's step.
    int GetGrid() const { return m_GridSnap.GetStep(); }
    /// The paper in page pixels.
    const RECT& GetPaper() const { return m_Paper; }
    /// The paper without its margins.
    const RECT& GetPlayArea() const { return m_PlayArea; }
    /// The client area of the drawing pane, in window pixels.
    const RECT& GetScrollRect() const { return m_ScrollRect; }
    /// The part of that area which shows the page, in window pixels.
    const RECT& GetClipRect() const { return m_ClipRect; }
    /// The selected controls, in the order in which they were selected.
    const CtrlList& GetSelection() const { return m_Selection; }
    int GetNumSelected() const { return static_cast<int>(m_Selection.size()); }
    /// Whether each control that gets selected takes the format that was picked up.
    bool IsCopyStyleAvailable() const { return m_CopiedStyle.has_value(); }
    /// Whether there is something to record.
    bool IsChanged() const { return m_Changed; }

    // ---- For the controls, their trackers and the undo tasks ----

    /// A context that draws on the visible page at once.
    DeviceContext GetPageDC() const;
    /// Has the place of a control painted again.
    void InvalidateRect(const RECT& rect, Repaint part);
    /// Paints what awaits painting.
    void UpdateWindow();
    /// Shows place and size of the rectangle, or of the paper for null, and what is selected, in the open designer.
    static void UpdateStatus(const RECT* rect, bool refresh);
    /// Moves the rulers' markers to the rectangle, or takes them away.
    void UpdateRuler(const RECT* rect, bool force);
    /// Enables the buttons of the open designer whose commands can be given.
    static void UpdateToolbar();

    /// Where the mouse is, kept within the visible paper.
    POINT GetMousePos() const;
    /// Snap within a bound, if snapping is on or forced.
    void SnapToGrid(POINT& point, const RECT& bound, bool force) const { m_GridSnap.Snap(point, bound, force); }
    void SnapToGrid(RECT& rect, const RECT& bound, bool force) const { m_GridSnap.Snap(rect, bound, force); }

    /// Hears that a control has selected itself, and what that means for the others.
    void NotifySelected(SelectMode mode, BaseCtrl& ctrl, bool newlySelected);
    /// Hears that something which lay at `old` has changed, and now lies at `now`.
    void NotifyChange(const RECT& old, const RECT& now);
    void ClearSelection();
    /// Makes these controls the selection; without an anchor, the first is it.
    void SelectCtrls(const CtrlList& ctrls, BaseCtrl* anchor);
    /// Selects one more control, and makes it the anchor when it is to be.
    void AddToSelection(BaseCtrl& ctrl, bool anchor);
    /// Gives a control the format that was picked up.
    void DoCopyStyle(FldCtrl& ctrl);
    /// Gives it to each selected control that can take it.
    void DoCopyStyle();

    /// Record the state of controls (for null, the selected ones) just before and just after an action.
    void SetupUndo(UndoAction action, const CtrlList* ctrls = nullptr);
    void SetupRedo(UndoAction action, const CtrlList* ctrls = nullptr);
    /// Makes a change of the selected controls one action of the history.
    template <typename Change>
    void Record(UndoAction action, Change change)
    {
        SetupUndo(action);
        change();
        SetupRedo(action);
    }
    /// Takes back what IsChanged answered at some point of the history.
    void RestoreChanged(bool changed);

protected:
    // The window's events, which the window procedure hands on. A window made from this one in another library
    // relies on their order in the table of virtual operations, so it is an interface: new ones go at the end.

    /// Places the window, which is about to show, and selects the first control.
    virtual std::int32_t OnFirstTimeSetup(FormWinTag* window);
    /// Lays the page out and makes its controls; false keeps the window from showing.
    virtual bool OnCreate(FormWinTag* window);
    virtual ClickResult OnObjClick(short id);
    /// Paints the drawing pane.
    virtual void OnEnhanceBkgnd(short id, GDrawDevice& device);
    /// Keeps the window between the smallest size and the size it opened with; answers false.
    virtual bool OnGetMinMaxInfo(SIZE& minimum, SIZE& maximum) const;
    virtual void OnResize(int width, int height);
    virtual bool OnBeforeKey(FormKey key);
    /// A press of the left button in the drawing pane, followed until it is released.
    virtual void OnClick(short id, const PaneClick& click);
    /// The window always has something to lose.
    virtual bool OnIsFormDirty() { return true; }
    virtual FormQueryCloseActionType OnQueryClose(bool ask);
    virtual MenuInfo* OnGetContextMenu(short id);
    virtual void OnFreeContextMenu(MenuInfo* menu);
    virtual void OnSetMenuState(const MenuState& state) const;
    virtual bool OnDoMenuCommand(short command);

    /// Brings the window's state to that of a designer that has not opened yet.
    void InitData();
    bool InitDrawEngine();
    bool ResetDrawEngine();
    void UpdateWindowTitle();
    /// Asks whether to record the changes, when the close box was pressed.
    FormQueryCloseActionType AskToSaveChanges() const;
    bool OkToCancel() const;
    bool ValidateLayout();

private:
    /// A command with its button and its menu item, where it has them.
    struct Command
    {
        short button;
        short menuItem;
        /// Null for one that can always be given.
        bool (CFormEditor::*can)() const;
        void (*run)(CFormEditor&);
    };

    enum class DragScroll {
        /// The mouse is at an edge, and the next step is not due yet.
        Waiting,
        Scrolled,
        None,
    };

    // ---- The window ----

    static long long FormProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2);
    static void MouseMoveProc(HWND window, POINT point);
    /// The editor of the open window, or null.
    static CFormEditor* OpenEditor();
    void ChooseWindowSize();

    // ---- The view ----

    static void HScrollRectProc(ScrollBarTag* bar, ScrollMessage message, int position);
    static void VScrollRectProc(ScrollBarTag* bar, ScrollMessage message, int position);
    FormObjTag* Pane() const;
    void ChooseZoomRange();
    void SetZoomLevel(int level);
    void ZoomBy(int steps);
    void CalcZoomParms();
    void SetPlayArea();
    /// Places the envelope's windows at the current zoom; always true.
    bool CreateGuides();
    void SetScrollBarPositions();
    void PublishScrollPosition();
    bool Scroll(ScrollMessage horizontal, ScrollMessage vertical, POINT target = {});
    bool ScrollToView(const RECT& rect);
    void ResizeWindow(int width, int height);
    void MeasurePane();
    DeviceContext OnPage(DeviceContext dc) const;
    void DrawRuler(GDrawDevice& device);
    void DrawGrid(DeviceContext& page, const RECT& rect) const;
    void DrawGuides(DeviceContext& page) const;
    void DrawPageNumber() const;
    void LoadShowEnvelope();
    void OnShowEnvelope();

    // ---- Mouse and keyboard ----

    bool OnPressSelected(POINT point, bool doubleClick);
    void OnMouseMove(const MouseCapture& capture, POINT point);
    POINT AutoScroll(const MouseCapture& capture);
    DragScroll OnDragScroll(POINT point);
    void OnLMouseUp(SelectMode mode, POINT point);
    void OnSetCursor() const;
    void ShowIdleCursor() const;
    POINT ConstrainXY(POINT window) const;
    POINT ConstrainRect(POINT start, POINT point, const RECT& rect) const;
    POINT DrawMovingRect(POINT start, POINT point);
    void DrawRubberBand(POINT a, POINT b) const;
    bool HandleKey(FormKey key);
    void MoveSelection(POINT offset);

    // ---- The selection ----

    const RECT* AnchorRect() const { return m_Anchor; }
    void SetAnchor(BaseCtrl* anchor);
    void Deselect(BaseCtrl& ctrl);
    void ShowSelection(bool show);
    void UpdateSelBound();

    // ---- Commands ----

    static std::span<const Command> Commands();
    bool IsEnabled(const Command& command) const { return !command.can || (this->*command.can)(); }
    /// Runs the command that has this number, if it can be given; false when none has it.
    bool Execute(short Command::*number, short value);
    /// Enables or disables a button; false when it was so already.
    bool TBarEnableBtn(short button, bool enable);
    /// Brings toolbar, page, status bar and rulers up to date.
    void Refresh();
    void ScrollToSelection();
    void SetupTask(UndoAction action, Task::Mode mode, const CtrlList& ctrls);

    bool AllSelected(bool (BaseCtrl::*can)() const) const;
    bool CanCenter() const { return !m_Selection.empty(); }
    bool CanSize() const { return GetNumSelected() >= 2; }
    bool CanChangeProperties() const { return GetNumSelected() == 1 && AllSelected(&BaseCtrl::HasProperties); }
    bool CanDuplicate() const { return AllSelected(&BaseCtrl::CanDuplicate); }
    bool CanRemove() const { return AllSelected(&BaseCtrl::CanRemove); }
    bool CanMoveForward() const { return AllSelected(&BaseCtrl::CanMoveForward); }
    bool CanMoveBackward() const { return AllSelected(&BaseCtrl::CanMoveBackward); }
    bool CanCopyStyle() const;
    bool CanUndo() const { return m_UndoMgr.CanUndo(); }
    bool CanRedo() const { return m_UndoMgr.CanRedo(); }

    void DoAdd(BaseCtrl::FldType type);
    FormField* FieldToAdd(BaseCtrl::FldType type);
    EntryPair CentredDefaults(FormField& field) const;
    BaseCtrl* MakeCtrl(FormField& field, BaseCtrl::FldType type, const CPrintResInfo& attributes,
                       const Util::TString& text);
    void RecordNewCtrls(UndoAction action, const CtrlList& ctrls, BaseCtrl* anchor);
    void DoDuplicate();
    void DoRemove();
    void DoCenter(short button);
    void DoSize(short button);
    void DoMoveForward() { ChangeLayers(+1); }
    void DoMoveBackward() { ChangeLayers(-1); }
    /// Moves each selected control that many layers to the front.
    void ChangeLayers(int steps);
    void DoChangeProperties();
    void DoCreateStyle();
    void DoUndo();
    void DoRedo();
    void DoMargins();
    void DoGrid();

    static inline FormWinTag* s_FormEditorHFormWin = nullptr;
    /// The rectangle that the status bar shows; none until a window has shown one.
    static inline std::optional<RECT> s_LastStatusRect;

    CFormStyle* m_Style = nullptr;
    HWND m_Parent = nullptr;
    FormWinTag* m_Window = nullptr;
    PrintJobNumber m_JobNo = kNoJob;
    /// The size that the window opens with, which is also its largest.
    SIZE m_WindowSize;
    /// The width for which OK, Cancel and Help are placed: the widest so far.
    int m_ButtonsPlacedFor = 0;
    std::optional<MenuInfo> m_ContextMenu;

    Layout m_Layout;
    /// After the layout, so that the tasks, which name its controls, go first.
    UndoMgr m_UndoMgr;
    /// In page units.
    D_RECT m_Margins;
    bool m_Changed = false;
    /// New margins are no part of the history, so no undo takes them back.
    bool m_MarginsChanged = false;

    int m_Zoom = 0;
    int m_MinZoom = 0;
    int m_MaxZoom = 0;
    /// The grid is thinned out so that its dots are at least this far apart.
    int m_MinDotSpacing = 0;
    RECT m_ScrollRect;
    RECT m_ClipRect;
    RECT m_Paper;
    RECT m_PlayArea;
    ScrollState m_HScroll;
    ScrollState m_VScroll;
    Ruler m_HRuler;
    Ruler m_VRuler;
    GridSnap m_GridSnap;
    bool m_ShowEnvelope = true;
    /// Where the envelope's windows are, in page pixels.
    UList<RECT> m_Guides;

    CtrlList m_Selection;
    /// The selected control that the status bar, the rulers and the size commands go by.
    BaseCtrl* m_Anchor = nullptr;
    RECT m_SelBound;
    bool m_SelectionShown = true;
    std::optional<CPrintResInfo> m_CopiedStyle;

    bool m_TrackingClick = false;
    bool m_Moving = false;
    POINT m_DragStart;
    POINT m_LastDragPoint;
    /// When the view last scrolled by itself; 0 while the mouse is away from the edges.
    std::uint32_t m_DragScrollTime = 0;
};
