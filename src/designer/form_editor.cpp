/*
 * Runs the layout designer from opening to saving. Run opens a drawing job for the style and then
 * creates the window, and the button that closed it comes back as the result. Meanwhile FormProc
 * hands each window event to the editor stored with the window. OnCreate measures the pane, fixes
 * the zoom and builds the layout; OnQueryClose writes controls and margins back to the style. The
 * static window handle marks the open designer: it keeps a second one from starting, and callbacks
 * that get no editor find theirs through it.
 */
#include "designer/form_editor.h"

#include "core/form_style.h"
#include "core/gfx_functions.h"
#include "core/style_registry.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "host/windows/input.h"
#include "host/windows/palette.h"
#include "host/windows/system_metrics.h"

namespace {

constexpr SIZE kSmallestWindow{400, 400};
/// What the drawing pane needs beside the paper: ruler, scroll bar and some desk.
constexpr int kPaneAllowance = 60;
// Counted in bytes, not characters, as UpdateWindowTitle cuts with CutToBytes.
constexpr std::size_t kLongestTitle = 60;
/// The zoom and its limits until the screen's display mode has chosen them.
constexpr int kFirstZoom = 3;
constexpr int kSmallestZoom = 1;
constexpr int kLargestZoom = 6;

} // namespace

// The editor is a temporary that lives for just this call, so nothing of it, undo steps included,
// outlasts the window.
bool DoFormEditor(HWND parent, CFormStyle& style)
{
    return CFormEditor().Run(parent, style);
}

bool CFormStyle::RunLayoutDesigner(HWND parent)
{
    return DoFormEditor(parent, *this);
}

CFormEditor* CFormEditor::OpenEditor()
{
    return FormWinGetRefCon<CFormEditor>(s_FormEditorHFormWin);
}

CFormEditor::~CFormEditor()
{
    m_UndoMgr.EndTask();
}

HWND CFormEditor::GetWindow() const
{
    return FormWinGetWindow(GetHFormWin());
}

FontManager* CFormEditor::GetFontMgr() const
{
    return m_Style->GetFontManager();
}

void CFormEditor::DebugInfoMsg(DesignerText entry, LogLevel level, SourceContext source)
{
    Log(level, LoadDesignerText(entry), source);
}

bool CFormEditor::Run(HWND parent, CFormStyle& style)
{
    // A mouse procedure that is already set also refuses the start, since there is room for one
    // and leaving the designer sets it to null.
    if (s_FormEditorHFormWin || GetMouseMoveProc()) {
        DebugInfoMsg(DesignerText::AlreadyRunning, LogLevel::Warning);
        return false;
    }
    m_Style = &style;
    m_Parent = parent;
    InitData();
    if (!InitDrawEngine())
        return false;
    SetMouseMoveProc(MouseMoveProc);
    // Undoes the set-up on every way out from here on, so that the next Run is not refused.
    const ScopeExit leave([&] {
        ResetDrawEngine();
        s_FormEditorHFormWin = nullptr;
        SetMouseMoveProc(nullptr);
    });

    const short result = FormWinMultiPosCreate(
        {.module = GetStyleInstance(),
         .itemList = DesignerWindow::kEditor,
         .proc = FormProc,
         .refCon = this,
         .parent = parent,
         .bindings = {Bind::ScrollPane(GetZoritColor(ZoritColor::Black), GetZoritColor(ZoritColor::White),
                                       HScrollRectProc, VScrollRectProc),
                      Bind::Check(&m_ShowEnvelope)}});
    // True only if the user chose OK and something was changed, so a caller can tell whether the
    // style has new contents.
    return result == FormButton::kOk && m_Changed;
}

// Provisional values for the time before the window exists; ChooseZoomRange replaces the zoom and
// its limits in OnCreate.
void CFormEditor::InitData()
{
    m_Zoom = kFirstZoom;
    m_MaxZoom = kLargestZoom;
    m_MinZoom = kSmallestZoom;
    Coord::Reset();
    LoadShowEnvelope();
    // A new window's status bar is blank, whatever the last one showed.
    s_LastStatusRect.reset();
}

bool CFormEditor::InitDrawEngine()
{
    m_JobNo = GfxOpenDrawJob(m_Style->GetPrinterType(),
                             {m_Style->GetDocType(), m_Style->GetSubDocType(), m_Style->GetPageInfo()->GetMetrics()});
    if (!IsRunningJob(m_JobNo)) {
        DebugInfoMsg(DesignerText::JobNotOpened, LogLevel::Failure);
        return false;
    }
    if (!GfxInitDrawJob(m_JobNo)) {
        DebugInfoMsg(DesignerText::JobNotReady, LogLevel::Failure);
        ResetDrawEngine();
    }
    // Needs the job's number, so it has to wait until the job is open.
    m_Style->SetFontPrinterIndexes(m_JobNo);
    return true;
}

bool CFormEditor::ResetDrawEngine()
{
    return GfxResetDrawJob(m_JobNo);
}

long long CFormEditor::FormProc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long value1,
                                long long value2)
{
    auto* editor = FormWinGetRefCon<CFormEditor>(window);
    // An event can come for a window that has no editor attached; it is answered with 0.
    if (!editor)
        return 0;
    switch (event) {
    case FormEvent::Create:
        // Negated: success is answered with 0, and a failed OnCreate with 1.
        return !editor->OnCreate(window);
    case FormEvent::FirstShow:
        return editor->OnFirstTimeSetup(window);
    case FormEvent::Click:
        return ToAnswer(editor->OnObjClick(id));
    case FormEvent::IsDirty:
        return editor->OnIsFormDirty();
    case FormEvent::QueryClose:
        return ToAnswer(editor->OnQueryClose(value2 != 0));
    case FormEvent::BeforeKey:
        return editor->OnBeforeKey(FormValueAs<KeyInfo>(value1)->key);
    case FormEvent::Resize:
        editor->OnResize(static_cast<int>(value1), static_cast<int>(value2));
        return 0;
    case FormEvent::GetMinMaxInfo:
        return editor->OnGetMinMaxInfo(*FormValueAs<SIZE>(value1), *FormValueAs<SIZE>(value2));
    case FormEvent::DrawPane:
        editor->OnEnhanceBkgnd(id, *FormValueAs<GDrawDevice>(value1));
        return 0;
    case FormEvent::PaneClick:
        editor->OnClick(id, *FormValueAs<PaneClick>(value1));
        return 0;
    case FormEvent::GetContextMenu:
        return ToFormValue(editor->OnGetContextMenu(id));
    case FormEvent::FreeContextMenu:
        editor->OnFreeContextMenu(FormValueAs<MenuInfo>(value1));
        return 0;
    case FormEvent::SetMenuState:
        editor->OnSetMenuState(*FormValueAs<MenuState>(value1));
        return 0;
    case FormEvent::Command:
        return editor->OnDoMenuCommand(static_cast<short>(value1));
    default:
        return 0;
    }
}

void CFormEditor::MouseMoveProc(HWND window, POINT)
{
    const CFormEditor* editor = OpenEditor();
    // Leaves the cursor alone over other windows and while a click is being tracked.
    if (editor && window == editor->m_Window && !editor->m_TrackingClick)
        editor->OnSetCursor();
}

bool CFormEditor::OnCreate(FormWinTag* window)
{
    // The order below matters. The handle comes first because the other steps look up their
    // objects through it. SetPlayArea, within CalcZoomParms, needs the margins, the zoom level and
    // the clip rectangle, and ChooseWindowSize needs the paper in pixels that results. The layout
    // is created once the scale is settled.
    m_Window = s_FormEditorHFormWin = window;
    UpdateWindowTitle();
    m_Margins = m_Style->GetPageInfo()->GetMargins();
    m_HRuler.Create(m_ScrollRect, Ruler::rulerHorz);
    m_VRuler.Create(m_ScrollRect, Ruler::rulerVert);
    MeasurePane();
    ChooseZoomRange();
    CalcZoomParms();
    m_GridSnap.UpdateStep();
    ChooseWindowSize();

    m_Layout.Construct(*m_Style);
    m_Layout.Create(*this);
    return ValidateLayout();
}

void CFormEditor::UpdateWindowTitle()
{
    const Util::TString title = LoadDesignerText(DesignerText::Title) + " - " + m_Style->m_GetStyleName();
    FormWinSetTitle(m_Window, Util::CutToBytes(title, kLongestTitle));
}

void CFormEditor::ChooseWindowSize()
{
    const SystemMetricsTag metrics = VTGetSystemMetrics();
    const RECT workArea = GetWorkArea();
    const int designedWidth = FormWinGetSize(m_Window).cx;
    // Swaps the pane's designed width for what the paper needs. A window of 700 with a pane of 500
    // and a paper of 600 gives 700 - 500 + 600 + 60 = 860.
    const int widthForPaper = designedWidth - FormObjGetRect(Pane()).Width() + m_Paper.Width() + kPaneAllowance;

    // However narrow the paper, the toolbar and the buttons need the width that they were designed for.
    m_WindowSize.cx = std::min(std::max(widthForPaper, designedWidth), workArea.Width() - 8 * metrics.frameWidth);
    m_WindowSize.cy = workArea.Height() - 6 * metrics.frameHeight - metrics.captionHeight;
    // On a narrow screen the buttons move left to stay inside: designed for 700 with 608
    // available, they shift by -92. In a wider window they keep their place here, and ResizeWindow
    // moves them on from this width.
    m_ButtonsPlacedFor = std::min(designedWidth, m_WindowSize.cx);
    for (const short button : {FormButton::kOk, FormButton::kCancel, FormButton::kHelp})
        FMOffsetObjRect(FormWinGetMgrHandle(m_Window), button, m_ButtonsPlacedFor - designedWidth, 0);
    FormMgrSize(FormWinGetMgrHandle(m_Window), m_WindowSize.cx, m_WindowSize.cy);
}

bool CFormEditor::ValidateLayout()
{
    // The question is put only when something lies off the page. Answering no makes OnCreate fail,
    // and clearing m_Changed ensures that Run reports no change.
    if (m_Layout.ValidateBound(m_Paper) ||
        ConfirmMsgO(LoadDesignerText(DesignerText::WarningTitle), LoadDesignerText(DesignerText::OffThePage)))
        return true;
    m_Changed = false;
    return false;
}

std::int32_t CFormEditor::OnFirstTimeSetup(FormWinTag* window)
{
    // Centred on the parent's width: a parent of 1000 and a window of 860 give 70.
    GlueSetWindowSizePos(window, {(GlueGetWindowSize(m_Parent).cx - m_WindowSize.cx) / 2, 0}, m_WindowSize);
    FormWinSelectObj(window, FormButton::kOk);
    // A control is selected before ScrollToSelection, which brings it into view.
    m_Layout.SelectNextCtrl(nullptr, false);
    ScrollToSelection();
    Refresh();
    return 0;
}

bool CFormEditor::OnGetMinMaxInfo(SIZE& minimum, SIZE& maximum) const
{
    // Both sizes are zero until ChooseWindowSize has run, and until then the limits stay as they
    // came in. Afterwards the window cannot grow beyond the size it opened with.
    if (m_WindowSize.cx != 0 && m_WindowSize.cy != 0) {
        minimum = kSmallestWindow;
        maximum = m_WindowSize;
    }
    return false;
}

void CFormEditor::OnResize(int width, int height)
{
    ResizeWindow(width, height);
}

FormQueryCloseActionType CFormEditor::OnQueryClose(bool ask)
{
    // With no change the window closes and nothing is written to the style.
    if (!m_Changed)
        return FormQueryCloseActionType::Accept;
    // Without asking, changes are saved straight away. Discard and StayOpen both return before the
    // style has been touched.
    if (ask) {
        if (const FormQueryCloseActionType answer = AskToSaveChanges(); answer != FormQueryCloseActionType::Accept)
            return answer;
    }
    // The margins are kept by the editor and not by a control, so they are written separately from
    // the layout.
    m_Layout.UpdateChanges();
    m_Style->GetPageInfo()->SetMargins(m_Margins);
    return FormQueryCloseActionType::Accept;
}

FormQueryCloseActionType CFormEditor::AskToSaveChanges() const
{
    switch (YesNoCancelMsgO(LoadDesignerText(DesignerText::Title), LoadDesignerText(DesignerText::RecordChanges))) {
    case Answer::No:
        return FormQueryCloseActionType::Discard;
    case Answer::Cancel:
        return FormQueryCloseActionType::StayOpen;
    // Stands for yes: OnQueryClose goes on to save.
    default:
        return FormQueryCloseActionType::Accept;
    }
}

bool CFormEditor::OkToCancel() const
{
    // The question appears only if there are changes to lose.
    return !m_Changed ||
           YesNoMsgO(LoadDesignerText(DesignerText::Title), LoadDesignerText(DesignerText::ConfirmCancel));
}

// Changed margins count whatever state is being restored: with false passed in and
// m_MarginsChanged true, the form still counts as changed.
void CFormEditor::RestoreChanged(bool changed)
{
    m_Changed = changed || m_MarginsChanged;
}
