/*
 * Shows areas that a procedure draws, with optional scroll bars. Redraw fills the pane's part of
 * the form's surface and lets the form's procedure draw on it; PaintOn later copies that part to
 * the screen and adds the frame. The bars, and wheel turns passed on to them, call the bound
 * scroll procedures, which decide the new position.
 */
#include "windows/controls/panes.h"

#include "windows/window.h"

#include <QWheelEvent>

namespace {

constexpr int kScrollBarWidth = 12;

ScrollMessage MessageOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollMessage::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollMessage::LineForward;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollMessage::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollMessage::PageForward;
    // Drags and jumps to either end come here, and the position passed along says where to.
    default:
        return ScrollMessage::ToPosition;
    }
}

// Uses up whole wheel steps and leaves the rest in the counter for the next event: 300 at 120 a
// step makes two steps back and keeps 60.
void TurnWheel(int& turn, QScrollBar& bar)
{
    for (; turn >= QWheelEvent::DefaultDeltasPerStep; turn -= QWheelEvent::DefaultDeltasPerStep)
        bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    for (; turn <= -QWheelEvent::DefaultDeltasPerStep; turn += QWheelEvent::DefaultDeltasPerStep)
        bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

} // namespace

ScrollBarTag::ScrollBarTag(Qt::Orientation orientation, ScrollBarProc proc, FormMgrTag& form)
    : QScrollBar(orientation, &form.Widget())
{
    setRange(0, 0);
    setCursor(Qt::ArrowCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Qt raises this signal before the value changes, so sliderPosition() is the place asked for
    // and value() still the old one.
    connect(this, &QAbstractSlider::actionTriggered, this, [this, proc, &form](int action) {
        if (form.IsDetached())
            return;
        const FormWinTag::Busy busy(form.Window());
        proc(this, MessageOf(action), sliderPosition());
        // Takes the slider to the value the procedure has settled on. If it has set none, the bar
        // stays where it was.
        setSliderPosition(value());
        // The strip that was laid bare is drawn before the shifted pixels reach the screen.
        form.Redraw();
    });
}

PaneControl::PaneControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Fill(item.kind == ItemKind::Area ? Look::kDesk : QColor())
{
    const Binding& bound = GetBinding();
    if (bound.fillColor)
        m_Fill = ToQColor(*bound.fillColor);
    // There are either two bars or none, so the other methods test only the vertical one.
    if (bound.horizontalProc && bound.verticalProc) {
        m_Horizontal = std::make_unique<ScrollBarTag>(Qt::Horizontal, bound.horizontalProc, form);
        m_Vertical = std::make_unique<ScrollBarTag>(Qt::Vertical, bound.verticalProc, form);
    }
}

ScrollBarTag* PaneControl::ScrollBar(ScrollAxis axis) const
{
    return (axis == ScrollAxis::Horizontal ? m_Horizontal : m_Vertical).get();
}

bool PaneControl::Wheel(const QWheelEvent& event)
{
    if (!m_Vertical)
        return false;
    // Shift swaps the axes, so an ordinary wheel scrolls sideways. Small turns add up here until
    // they make a step.
    m_WheelTurn += event.modifiers().testFlag(Qt::ShiftModifier) ? event.angleDelta().transposed() : event.angleDelta();
    TurnWheel(m_WheelTurn.rx(), *m_Horizontal);
    TurnWheel(m_WheelTurn.ry(), *m_Vertical);
    return true;
}

RECT PaneControl::InsideFrame() const
{
    return GetBinding().frameColor ? Rect().Inflated(-1, -1) : Rect();
}

// What is left for drawing inside the frame and the bars: a framed pane of 200 by 100 with bars
// has 186 by 86.
RECT PaneControl::ClientRect() const
{
    RECT client = InsideFrame();
    if (m_Vertical) {
        client.right -= kScrollBarWidth;
        client.bottom -= kScrollBarWidth;
    }
    return client;
}

void PaneControl::SetColor(const GlueColorTag& color)
{
    m_Fill = ToQColor(color);
    Form().GetSurface().Invalidate(Rect());
}

void PaneControl::PaintOn(QPainter& painter) const
{
    const QRect client = ToQRect(ClientRect());
    // The surface shares the form's coordinates, so source and target are the same rectangle.
    painter.drawImage(client, Form().GetSurface().Image(), client);

    const bool area = Item().kind == ItemKind::Area;
    if (!area && !GetBinding().frameColor)
        return;
    // Frames are drawn softer than they are asked for, to go with those of the other controls.
    QColor frame = area ? Look::kRule.darker(115) : ToQColor(*GetBinding().frameColor);
    if (frame == Qt::black)
        frame = Look::kRule.darker(130);
    painter.setPen(frame);
    // An area's frame lies one pixel outside it, a pane's on its outermost pixels. One is taken
    // off because drawRect reaches a pixel beyond the given width and height.
    painter.drawRect(ToQRect(area ? Rect().Inflated(1, 1) : Rect()).adjusted(0, 0, -1, -1));
}

void PaneControl::Redraw(const Region& invalid)
{
    // Cut to the client part, so the frame and the bars are not drawn over; if nothing is left,
    // the procedure is not called.
    const Region toPaint = invalid & ClientRect();
    if (toPaint.IsEmpty())
        return;
    GDrawDevice device(Form().GetSurface(), toPaint);
    // The background goes first, since the procedure draws on top of it. The device lives only for
    // this call.
    const QColor fill = m_Fill.isValid() ? m_Fill : Canvas()->palette().color(Canvas()->backgroundRole());
    device.FillRect(ClientRect(), MakeColor(fill.red(), fill.green(), fill.blue()));
    if (Item().kind == ItemKind::Pane)
        Form().Send(FormEvent::DrawPane, this, ToFormValue(&device));
}

void PaneControl::Place()
{
    FormObjTag::Place();
    Form().Invalidate();
    if (!m_Vertical)
        return;
    const RECT client = ClientRect();
    // The bars fill the strips that ClientRect leaves free; a page step is what can be seen at
    // once.
    m_Horizontal->setGeometry(client.left, client.bottom, client.Width(), kScrollBarWidth);
    m_Horizontal->setPageStep(client.Width());
    m_Vertical->setGeometry(client.right, client.top, kScrollBarWidth, client.Height());
    m_Vertical->setPageStep(client.Height());
    // The bars are children of the form's widget, so they have to be shown and hidden along with
    // the pane here.
    for (ScrollBarTag* bar : {m_Horizontal.get(), m_Vertical.get()})
        bar->setVisible(IsVisible());
}
