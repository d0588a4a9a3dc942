// Zooming, scrolling, sizing and painting the drawing pane.
#include "designer/form_editor.h"

#include "core/form_style.h"
#include "core/gfx_functions.h"
#include "host/company/stored_values.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "host/windows/palette.h"
#include "host/windows/surface.h"
#include "host/windows/system_metrics.h"

namespace {

struct ZoomRange
{
    int minimum;
    int start;
    int maximum;
    // In pixels; DrawGrid thins out the grid until its dots are at least this far apart.
    int minDotSpacing;
};

/// By display mode.
constexpr ZoomRange kZoomRanges[] = {{1, 3, 6, 3}, {1, 4, 6, 3}, {2, 5, 7, 5}};
constexpr int kPercentPerZoomStep = 25;

/// Where the sender and the addressee show through a window envelope, in page units.
constexpr D_RECT kEnvelopeWindows[] = {{9000, 15750, 135000, 49500}, {29250, 74250, 155250, 112500}};
constexpr std::string_view kShowEnvelopeKey = "FSG.EnvWindowCheckState";
constexpr int kEnvelopeCorner = 20;
constexpr COLORREF kEnvelopeColor = MakeColor(225, 247, 242);
// With MixMode::And a bit stays set only where pen and page both have it, so black print under the
// frame stays black and white paper takes the pen's colour.
constexpr Pen kEnvelopePen{.color = MakeColor(156, 226, 210), .style = PenStyle::Dashed, .mix = MixMode::And};
constexpr Pen kMarginPen{.color = MakeColor(0, 0, 128), .style = PenStyle::Dotted};
constexpr std::string_view kFirstPageNumber = "Page 1";

/// How far the view has to move along the axis to bring in a rectangle that lies wholly beside it.
int DistanceOutside(const RECT& view, const RECT& rect, const Axis& axis)
{
    // The nearer edge is brought in, so the view moves no further than needed. A view of 0 to 100
    // and a rectangle of 130 to 150 give 50; a view of 50 to 150 and a rectangle of 10 to 30 give
    // -40. Where the two overlap on this axis the result is 0.
    if (rect.*axis.start >= view.*axis.end)
        return rect.*axis.end - view.*axis.end;
    return rect.*axis.end <= view.*axis.start ? rect.*axis.start - view.*axis.start : 0;
}

} // namespace

FormObjTag* CFormEditor::Pane() const
{
    return FormWinGetObjHandle(m_Window, EditorControl::kPane);
}

void CFormEditor::ChooseZoomRange()
{
    // The display mode is the index, so the table needs a row for each mode, in the order of the
    // enumeration.
    const ZoomRange& range = kZoomRanges[static_cast<int>(VTGetSystemMetrics().displayMode)];
    m_MinZoom = range.minimum;
    m_MaxZoom = range.maximum;
    m_MinDotSpacing = range.minDotSpacing;
    SetZoomLevel(range.start);
}

// A level that the drawing engine refuses leaves m_Zoom, the buttons and the status text as they
// were.
void CFormEditor::SetZoomLevel(int level)
{
    if (!GfxSetZoomLevel(m_JobNo, level)) {
        DebugInfoMsg(DesignerText::ZoomRefused, LogLevel::Failure);
        return;
    }
    m_Zoom = std::clamp(level, m_MinZoom, m_MaxZoom);
    FormWinEnableObj(m_Window, EditorControl::kZoomIn, m_Zoom < m_MaxZoom);
    FormWinEnableObj(m_Window, EditorControl::kZoomOut, m_Zoom > m_MinZoom);
    // At either limit one of the two buttons has just been disabled, so the selection goes to the
    // one that still works.
    if (m_Zoom == m_MaxZoom || m_Zoom == m_MinZoom)
        FormWinSelectObj(m_Window, m_Zoom == m_MaxZoom ? EditorControl::kZoomOut : EditorControl::kZoomIn);

    // The percentage counts steps from the minimum of the current range, not from zero. Level 3 in
    // a range that starts at 1 shows 75, and level 5 in a range that starts at 2 shows 100.
    const int percent = (m_Zoom - m_MinZoom + 1) * kPercentPerZoomStep;
    FormWinSetObjTitle(m_Window, EditorControl::kZoomStatus,
                       Util::Substitute(LoadDesignerText(DesignerText::Zoom), {std::to_string(percent)}));
}

// The new scale has to be in place before anything is measured with it: CalcZoomParms sets up
// Coord, then the layout and the grid follow, and the selection's bounds are joined from the
// controls' rectangles after that.
void CFormEditor::ZoomBy(int steps)
{
    SetZoomLevel(m_Zoom + steps);
    CalcZoomParms();
    m_Layout.ZoomParmChanged();
    m_GridSnap.UpdateStep();
    UpdateSelBound();
    FormWinInvalObj(m_Window, EditorControl::kPane);
}

void CFormEditor::CalcZoomParms()
{
    {
        const DeviceContext dc = GetDC(m_Window);
        // SetPlayArea, CreateGuides and SetScrollBarPositions below all convert through Coord, so
        // the scale and origin are set first. The origin is the corner of m_ClipRect, which
        // MeasurePane must have filled in.
        Coord::Init(&dc, m_Zoom);
        Coord::SetOrigin(m_ClipRect.TopLeft());
    }
    SetPlayArea();
    CreateGuides();
    SetScrollBarPositions();
}

void CFormEditor::SetPlayArea()
{
    const SIZE paper = m_Style->GetPageInfo()->GetMetrics().extent;
    m_Paper = Coord::ToPixels({0, 0, paper.cx, paper.cy});
    // Margins are taken off in page units, before the conversion to pixels. A paper 1000 wide with
    // margins of 50 on the left and 70 on the right has a play area from 50 to 930.
    m_PlayArea =
        Coord::ToPixels({m_Margins.left, m_Margins.top, paper.cx - m_Margins.right, paper.cy - m_Margins.bottom});
}

bool CFormEditor::CreateGuides()
{
    // The guides are kept in pixels, so each change of zoom builds them anew.
    m_Guides.clear();
    for (const D_RECT& guide : kEnvelopeWindows)
        m_Guides.push_back(Coord::ToPixels(guide));
    return true;
}

void CFormEditor::SetScrollBarPositions()
{
    // Twice the inset, for the strip of desk on both sides of the paper.
    const int desk = Coord::ToPixels(2 * Coord::kLayoutInset);
    m_HScroll.Fit(m_Paper.Width() + desk, m_ClipRect.Width());
    m_VScroll.Fit(m_Paper.Height() + desk, m_ClipRect.Height());
    ScrollBarSetRange(FormObjGetScrollBar(Pane(), ScrollAxis::Horizontal), m_HScroll.range);
    ScrollBarSetRange(FormObjGetScrollBar(Pane(), ScrollAxis::Vertical), m_VScroll.range);
    PublishScrollPosition();
}

// Three places have to agree on the scroll position: the bars, Coord and the drawing engine. The
// bars take it in pixels, Coord takes it negated, so that position 40 shifts the page by -40, and
// the engine takes that offset in page units.
void CFormEditor::PublishScrollPosition()
{
    ScrollBarSetPos(FormObjGetScrollBar(Pane(), ScrollAxis::Horizontal), m_HScroll.position);
    ScrollBarSetPos(FormObjGetScrollBar(Pane(), ScrollAxis::Vertical), m_VScroll.position);
    Coord::SetScrollOffset({-m_HScroll.position, -m_VScroll.position});
    const POINT origin = Coord::ToUnits(Coord::ScrollOffset());
    GfxSetScrollOrigin(m_JobNo, origin.x, origin.y);
}

bool CFormEditor::Scroll(ScrollMessage horizontal, ScrollMessage vertical, POINT target)
{
    const bool canGoAcross = ScrollState::CanGo(horizontal, target.x, "xPos > -1");
    const bool canGoDown = ScrollState::CanGo(vertical, target.y, "yPos > -1");
    // One axis that cannot go stops the other as well, before either position has changed.
    if (!canGoAcross || !canGoDown)
        return false;
    // Old minus new, which is the way the picture moves: going from 100 to 130 gives -30, so the
    // picture shifts 30 pixels back and the subtraction below makes the position 130.
    const int dx = m_HScroll.position - m_HScroll.PositionAfter(horizontal, target.x);
    const int dy = m_VScroll.position - m_VScroll.PositionAfter(vertical, target.y);
    if (dx == 0 && dy == 0)
        return false;
    m_HScroll.position -= dx;
    m_VScroll.position -= dy;
    // The new offset is published before the pixels are shifted, so that the strip this uncovers
    // is painted at the new position.
    PublishScrollPosition();

    DeviceContext dc = GetDC(m_Window);
    dc.Scroll(m_ClipRect, dx, dy);
    // Each ruler follows its own axis and stands still when the page moves along the other.
    dc.Scroll(m_HRuler, dx, 0);
    dc.Scroll(m_VRuler, 0, dy);
    return true;
}

void CFormEditor::HScrollRectProc(ScrollBarTag* bar, ScrollMessage message, int position)
{
    if (CFormEditor* editor = bar ? OpenEditor() : nullptr)
        editor->Scroll(message, ScrollMessage::None, {position, -1});
}

void CFormEditor::VScrollRectProc(ScrollBarTag* bar, ScrollMessage message, int position)
{
    if (CFormEditor* editor = bar ? OpenEditor() : nullptr)
        editor->Scroll(ScrollMessage::None, message, {-1, position});
}

// Scrolls only when nothing of the rectangle or its handles is in view; one that is partly visible
// stays where it is. The result tells whether a scroll was asked for.
bool CFormEditor::ScrollToView(const RECT& rect)
{
    const RECT wanted = rect.Inflated(RectTracker::kHandleSize, RectTracker::kHandleSize);
    const RECT view = Coord::ToPage(m_ClipRect);
    if (Overlaps(wanted, view))
        return false;
    Scroll(ScrollMessage::ToPosition, ScrollMessage::ToPosition,
           {m_HScroll.position + DistanceOutside(view, wanted, kHorizontal),
            m_VScroll.position + DistanceOutside(view, wanted, kVertical)});
    return true;
}

void CFormEditor::ResizeWindow(int width, int height)
{
    using namespace EditorControl;
    FormMgrTag* form = FormWinGetMgrHandle(m_Window);
    // Both differences are taken from the present size, so they have to be worked out before
    // FMSetSize changes it.
    const int dx = width - FormWinGetSize(m_Window).cx;
    const int dy = height - FormWinGetSize(m_Window).cy;
    // The closing buttons never move left, where they would run into the others.
    const int buttonsDx = std::max(width - m_ButtonsPlacedFor, 0);
    // Holds the greatest width the buttons have been moved for. Placed for 600, a width of 700
    // moves them by 100, going back to 650 moves them by 0, and 720 then moves them by 20.
    m_ButtonsPlacedFor += buttonsDx;

    for (const short id : {kMargins, kGrid, kShowEnvelope, kStatusLine})
        FMOffsetObjRect(form, id, 0, dy);
    for (const short id : {FormButton::kOk, FormButton::kCancel, FormButton::kHelp})
        FMOffsetObjRect(form, id, buttonsDx, dy);
    for (const short id : {kZoomStatus, kPositionStatus, kSizeStatus})
        FMOffsetObjRect(form, id, dx, dy);
    for (const short id : {kPane, kPaneGroup})
        FMResizeObjRect(form, id, dx, dy);
    FMResizeObjRect(form, kStatusLine, dx, 0);

    // The pane has its new size by now. It is measured before the scroll bars are set, since their
    // ranges depend on m_ClipRect.
    MeasurePane();
    SetScrollBarPositions();
    FMSetSize(form, width, height);
    FormMgrInval(form);
}

void CFormEditor::MeasurePane()
{
    // m_ScrollRect keeps the whole pane with the rulers, while m_ClipRect loses the ruler strips
    // and is where the page shows.
    m_ClipRect = m_ScrollRect = FormObjGetClientRect(Pane());
    m_ClipRect.left += Ruler::kThickness;
    m_ClipRect.top += Ruler::kThickness;
    m_HRuler.Resize(m_ScrollRect);
    m_VRuler.Resize(m_ScrollRect);
}

DeviceContext CFormEditor::OnPage(DeviceContext dc) const
{
    // m_ClipRect is in window coordinates, so it is applied before the origin moves to the paper's
    // corner. Afterwards the point (0, 0) is the corner of the paper.
    dc.IntersectClipRgn(m_ClipRect);
    dc.SetViewportOrg(Coord::PaperCorner());
    return dc;
}

DeviceContext CFormEditor::GetPageDC() const
{
    return OnPage(GetDC(m_Window));
}

void CFormEditor::OnEnhanceBkgnd(short id, GDrawDevice& device)
{
    if (id != EditorControl::kPane)
        return;
    // The rulers are drawn in window coordinates, everything after them in page coordinates. The
    // order is that of the layers: grid, page number, controls, handles of the selection, and the
    // guides on top.
    DrawRuler(device);
    const RECT toPaint = Coord::ToPage(device.GetPaintRect());
    DeviceContext page = OnPage(device);

    GfxBeginEditorPaint(m_JobNo, &device, m_ClipRect);
    GfxEditorPaintStep(m_JobNo);
    DrawGrid(page, toPaint);
    DrawPageNumber();
    m_Layout.Draw(page, toPaint);
    if (m_SelectionShown)
        Layout::DrawSelection(page, m_Selection);
    DrawGuides(page);
    GfxEndEditorPaint(m_JobNo);
}

void CFormEditor::DrawRuler(GDrawDevice& device)
{
    const RECT corner{m_ScrollRect.left, m_ScrollRect.top, m_ClipRect.left, m_ClipRect.top};
    device.FillRect(corner, Ruler::kColor);
    device.VLine(corner.right - 1, corner.top, corner.bottom, {});
    device.HLine(corner.left, corner.right, corner.bottom - 1, {});

    for (Ruler* ruler : {&m_HRuler, &m_VRuler}) {
        if (!Overlaps(device.GetPaintRect(), *ruler))
            continue;
        ruler->Draw(device, device.GetPaintRect());
        // Old markers must go even where nothing else is being painted.
        ruler->UpdateMarkers(GetDC(m_Window), AnchorRect(), true);
    }
}

void CFormEditor::UpdateRuler(const RECT* rect, bool force)
{
    const DeviceContext dc = GetDC(m_Window);
    m_HRuler.UpdateMarkers(dc, rect, force);
    m_VRuler.UpdateMarkers(dc, rect, force);
}

void CFormEditor::DrawGrid(DeviceContext& page, const RECT& rect) const
{
    if (!m_GridSnap.GetSettings().show)
        return;
    const int right = std::min(m_Paper.right, rect.right);
    const int bottom = std::min(m_Paper.bottom, rect.bottom);
    POINT start = rect.TopLeft();
    SnapToGrid(start, m_Paper, true);

    // Too fine a grid shows every second or third line, so that its dots stay apart.
    const int stepsPerDot = (m_MinDotSpacing + GetGrid() - 1) / GetGrid();
    const int step = stepsPerDot * GetGrid();
    for (const Axis& axis : {kHorizontal, kVertical}) {
        std::int32_t& coordinate = start.*axis.coordinate;
        // The start moves to a multiple of the step, whatever part is being painted, so the dots
        // of separate paints line up. With a step of 4, a start of 7 becomes 8 and one of 6
        // becomes 4.
        const int remainder = coordinate % step;
        coordinate += remainder > step / 2 ? step - remainder : -remainder;
    }
    page.FillDots({start.x, start.y, right, bottom}, step, GlueColorToColorRef(GetZoritColor(ZoritColor::Grey)));
}

void CFormEditor::DrawGuides(DeviceContext& page) const
{
    page.FrameRect(WithFarEdges(m_PlayArea), kMarginPen);
    if (!m_ShowEnvelope)
        return;
    for (const RECT& guide : m_Guides)
        page.RoundRect(guide, kEnvelopeCorner, kEnvelopePen, kEnvelopeColor);
}

/// The number goes where the page prints it: centred across the printable width, below the printable area.
void CFormEditor::DrawPageNumber() const
{
    const CPageInfo& pageInfo = *m_Style->GetPageInfo();
    if (!pageInfo.GetPrintPageNumbers())
        return;
    const PR_PAGEMETRIC_EX metrics = pageInfo.GetMetrics();
    // In page units. With a printable area from 50 that is 900 high, a page of 1000 and a least
    // bottom margin of 20, the number gets a box from 950 that is 30 high.
    const std::int32_t top = metrics.page.top + metrics.page.height;
    GfxDrawField(m_JobNo,
                 {.x = metrics.page.left,
                  .y = top,
                  .width = metrics.page.width,
                  .height = metrics.extent.cy - metrics.minimumMargins.bottom - top,
                  .hJust = HJUST::Center,
                  .vJust = VJUST::Center,
                  .dataType = CF_DATA_TYPE::Text},
                 kFirstPageNumber);
}

void CFormEditor::LoadShowEnvelope()
{
    // Only a stored "0" hides the envelope windows; any other text shows them.
    m_ShowEnvelope = CPersistentAggregateValueManager::GetValue(kShowEnvelopeKey) != "0";
}

// The check box is bound to m_ShowEnvelope, so the flag is read here and not set. The guides are
// repainted either way, since switching them off has to wipe them from the page.
void CFormEditor::OnShowEnvelope()
{
    for (const RECT& guide : m_Guides)
        InvalidateRect(guide, Repaint::Inside);
    ScrollToView(m_Guides.back());
    UpdateWindow();
    CPersistentAggregateValueManager::SetValue(kShowEnvelopeKey, m_ShowEnvelope ? "1" : "0");
}

// Takes page pixels and moves them to window coordinates at the end. HandlesOnly leaves a ring
// around the rectangle, which spares the control itself a repaint. Cutting with m_ClipRect keeps
// the rulers out of it.
void CFormEditor::InvalidateRect(const RECT& rect, Repaint part)
{
    const RECT inside = WithFarEdges(rect);
    Region area = part == Repaint::Inside ? inside : rect.Inflated(RectTracker::kHandleSize, RectTracker::kHandleSize);
    if (part == Repaint::HandlesOnly)
        area -= inside;
    InvalidateRgn(m_Window, area.Moved(Coord::PaperCorner().x, Coord::PaperCorner().y) & m_ClipRect);
}

// Paints at once what the InvalidateRect calls have gathered, instead of waiting for the next
// paint message.
void CFormEditor::UpdateWindow()
{
    ::UpdateWindow(m_Window);
}
