/*
 * Runs one form: it builds the controls from an item list, lays them out, moves values between
 * them and their sources, and gathers the redraws of its surface. Events reach the form's handler
 * through Send, which turns an exception into a refusal and does nothing once the form is
 * detached. A handler may detach the form during such a call, so code that goes on afterwards has
 * to check again. Controls and described items share their indexes, on which layout, rows and tab
 * order rely.
 */
#include "windows/form.h"

#include "host/base/log.h"
#include "host/base/scope.h"
#include "windows/control_values.h"
#include "windows/controls/panes.h"
#include "windows/input_queue.h"
#include "windows/window.h"

#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace {

/// Invalidations that come within this time are redrawn together.
constexpr int kRedrawDelayMs = 10;
constexpr int kBottomMargin = 8;

void ExplainRefusal(const FormObjTag& control)
{
    if (QWidget* widget = control.Widget(); widget && widget->isVisible())
        QToolTip::showText(widget->mapToGlobal(widget->rect().bottomLeft()), "That value is not allowed here.", widget);
}

// The answer that stands in when the handler throws. For most events 1 refuses, but as a row count
// or a menu it would be taken as real, so those get 0, and a closing window stays open.
long long RefusalOf(FormEvent event)
{
    switch (event) {
    case FormEvent::GetContextMenu:
    case FormEvent::GetRowCount:
        return 0;
    case FormEvent::QueryClose:
        return ToAnswer(FormQueryCloseActionType::StayOpen);
    default:
        return 1;
    }
}

} // namespace

/// Paints the controls that have no widget, and hands the mouse of a window's own form to the input queue.
class FormMgrTag::Canvas : public QWidget
{
public:
    // With tracking on, mouse moves arrive even while no button is down.
    Canvas(FormMgrTag& form, QWidget* parent) : QWidget(parent), m_Form(form) { setMouseTracking(true); }

private:
    bool IsWindowForm() const { return &m_Form == &m_Form.Window().Form(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Controls are painted in list order, so a later one covers an earlier one.
        for (const auto& control : m_Form.GetControls()) {
            if (control->IsVisible())
                control->PaintOn(painter);
        }
    }

    void resizeEvent(QResizeEvent*) override
    {
        // An inner form takes its size from its widget; the window's own form is not resized from
        // here.
        if (!IsWindowForm())
            m_Form.SetSize({width(), height()});
    }

    // Qt passes a double click here too, since mouseDoubleClickEvent is not overridden. Post tells
    // the two apart by the event's type.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            Post(InputType::LeftDown, *event);
        else if (event->button() == Qt::RightButton)
            Post(InputType::RightDown, *event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            Post(InputType::LeftUp, *event);
    }

    void mouseMoveEvent(QMouseEvent* event) override { Post(InputType::MouseMove, *event); }

    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint point = event->position().toPoint();
        auto* pane = dynamic_cast<PaneControl*>(m_Form.PaneAt({point.x(), point.y()}));
        // A wheel event that is not accepted goes on to the parent widget. That happens outside a
        // pane, on one without scroll bars, and while a loop is polling the mouse.
        event->setAccepted(pane && !InputQueue::IsPolling() && pane->Wheel(*event));
    }

    void Post(InputType type, const QMouseEvent& event)
    {
        // Pages and footers have a canvas too, but the input queue takes the mouse from the
        // window's own form.
        if (!IsWindowForm())
            return;
        InputQueue::PostFromUser({.type = type,
                                  .window = &m_Form.Window(),
                                  .point = {event.pos().x(), event.pos().y()},
                                  .shift = event.modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier),
                                  .doubleClick = event.type() == QEvent::MouseButtonDblClick});
    }

    FormMgrTag& m_Form;
};

FormMgrTag::FormMgrTag(FormWinTag& window, QWidget* parent, Handler handler)
    : m_Window(window), m_Handler(std::move(handler)), m_Canvas(std::make_unique<Canvas>(*this, parent))
{
    m_Surface.SetListener([this](const RECT& rect) { OnSurfaceTouched(rect); });
    m_RedrawTimer.setSingleShot(true);
    m_RedrawTimer.callOnTimeout([this] {
        // A loop that follows the mouse has outlines on the surface, and redraws when it wants to.
        if (InputQueue::IsPolling())
            m_RedrawTimer.start(kRedrawDelayMs);
        else
            Redraw();
    });
}

FormMgrTag::~FormMgrTag()
{
    // From here on the handler is not called, whatever the controls do as they go.
    Detach();
    // A widget that goes may have the canvas paint, or move the focus, while the list is being taken apart.
    m_Canvas->hide();
    while (!m_Controls.empty()) {
        // A control leaves the list before it is destroyed, so code that runs meanwhile finds none
        // that is half gone.
        const auto control = std::move(m_Controls.back());
        m_Controls.pop_back();
    }
}

bool FormMgrTag::Build(HINSTANCE module, int itemList, int layout, BindingList bindings)
{
    // A form is built once; with controls already there it is left alone and the answer is false.
    auto description = m_Controls.empty() ? LoadFormDescription(module, itemList, layout) : std::nullopt;
    if (!description)
        return false;
    // The module and the description are set before the controls are made, because a control may
    // ask for them in its constructor, as a table does for its columns.
    m_Module = module;
    m_Description = std::move(*description);
    if (!BindControls(std::move(bindings))) {
        Log(LogLevel::Failure, "The bindings do not fit item list " + std::to_string(itemList) + ".");
        // A failed BindControls has made no controls, so clearing the description leaves the form
        // free to be built again.
        m_Description = {};
        return false;
    }
    m_Id = itemList;
    // This reads the controls' sources, so it follows BindControls. The layout in Reset then
    // closes up rows without a visible control.
    HideUnboundRows();
    Reset();
    return true;
}

// Deals the bindings out in order to the items that can take one, and passes over the others.
// Bindings Edit, Check fit items Edit, Check but not Check, Edit. Too few bindings leave the last
// items unbound; one too many fails.
bool FormMgrTag::BindControls(BindingList bindings)
{
    std::vector<Binding> bindingOfItem(m_Description.items.size());
    auto next = bindings.begin();
    for (std::size_t i = 0; i < bindingOfItem.size() && next != bindings.end(); ++i) {
        const auto kind = BindingKindOf(m_Description.items[i].kind);
        if (!kind)
            continue;
        if (next->kind != *kind)
            return false;
        bindingOfItem[i] = std::move(*next++);
    }
    if (next != bindings.end())
        return false;
    // Controls are made after everything has matched, one for each item, which gives them the
    // items' indexes.
    for (std::size_t i = 0; i < bindingOfItem.size(); ++i)
        m_Controls.push_back(MakeControl(*this, m_Description.items[i], std::move(bindingOfItem[i])));
    return true;
}

void FormMgrTag::HideUnboundRows()
{
    for (const RowTable& table : m_Description.rowTables) {
        for (const RowTable::Row& row : table.rows) {
            // A row stays if it is a note or if at least one of its items has a source.
            if (row.isNote ||
                std::ranges::any_of(row.items, [this](std::size_t i) { return bool(m_Controls[i]->Source()); }))
                continue;
            for (const std::size_t i : row.items)
                m_Description.items[i].flags.insert(ItemFlag::Hidden);
        }
    }
}

FormObjTag* FormMgrTag::Find(int id) const
{
    const auto control = std::ranges::find(m_Controls, id, &FormObjTag::Id);
    // kNoControl finds nothing, even if a control carries that id.
    return id == kNoControl || control == m_Controls.end() ? nullptr : control->get();
}

FormObjTag* FormMgrTag::PaneAt(POINT point) const
{
    // Searched from the back, because later controls lie on top.
    const auto pane = std::find_if(m_Controls.rbegin(), m_Controls.rend(), [point](const auto& control) {
        return control->Item().kind == ItemKind::Pane && control->IsVisible() && control->ClientRect().Contains(point);
    });
    return pane == m_Controls.rend() ? nullptr : pane->get();
}

long long FormMgrTag::Send(FormEvent event, FormObjTag* object, long long value1, long long value2)
{
    if (IsDetached())
        return 0;
    const FormWinTag::Busy busy(m_Window);
    // The procedure may detach the form.
    const Handler handler = m_Handler;
    try {
        return handler(event, object, object ? object->Id() : short{0}, value1, value2);
    } catch (const std::exception& failure) {
        // It cannot pass through Qt's event loop, and the user's edits are worth more than a quick exit.
        Log(LogLevel::Failure, failure.what());
        m_Window.WarnLater(*this, kNoControl, NoticeMessage(MessageKind::Warning, failure.what()));
        return RefusalOf(event);
    }
}

void FormMgrTag::Detach()
{
    m_Handler = nullptr;
    m_RedrawTimer.stop();
    for (const auto& control : m_Controls) {
        // Inner forms have handlers and timers of their own, which have to stop as well.
        if (FormMgrTag* inner = control->InnerForm())
            inner->Detach();
    }
}

// Stores a value the user entered and shows the result. An empty value means that the input could
// not be read.
bool FormMgrTag::Commit(FormObjTag& control, const std::optional<ControlValue>& value)
{
    if (IsDetached())
        return false;
    const FormWinTag::Busy busy(m_Window);
    if (!value)
        ExplainRefusal(control);
    const bool stored = value && m_Window.AllowsEdit() && Store(control, *value);
    // Storing sends events, and one of them may have detached the form; its controls are then left
    // alone.
    if (IsDetached())
        return stored;
    // The control is loaded again even after a refusal, so that it shows what the source holds. A
    // radio button reloads the whole form, since the others have to change with it.
    if (control.Item().kind == ItemKind::Radio)
        Load();
    else
        control.Load();
    return stored;
}

// Validates, sets the source, reports the click of a check or radio, and last reports the change,
// which the handler can still refuse.
bool FormMgrTag::Store(FormObjTag& control, const ControlValue& value)
{
    const Binding& binding = control.GetBinding();
    // The handler validates whole numbers typed into an edit; other values go straight to the
    // source.
    const bool wholeNumber = binding.kind == BindingKind::Edit && std::holds_alternative<long long>(value);
    if (wholeNumber && Send(FormEvent::ValidateField, &control, AsNumber(value)) != 0)
        return false;

    const ControlValue before = binding.source.Get();
    if (!binding.source.Set(value)) {
        ExplainRefusal(control);
        return false;
    }
    if (binding.kind == BindingKind::Check || binding.kind == BindingKind::Radio)
        Send(FormEvent::Click, &control);
    // Once the form is detached Send answers 0, so a value that was set stays.
    if (Send(FormEvent::DataChanged, &control) == 0)
        return true;
    // If 5 became 9 and the handler refuses, the source holds 5 again, and no second event is
    // sent.
    binding.source.Set(before);
    return false;
}

bool FormMgrTag::CommitTyping()
{
    // Stops at the first control that refuses, and later ones are not asked. An inner form follows
    // the control that holds it.
    return IsDetached() || std::ranges::all_of(m_Controls, [](const auto& control) {
               return control->CommitTyping() && (!control->InnerForm() || control->InnerForm()->CommitTyping());
           });
}

void FormMgrTag::Load()
{
    if (IsDetached())
        return;
    for (const auto& control : m_Controls)
        control->Load();
}

void FormMgrTag::Reset()
{
    for (const auto& control : m_Controls)
        control->Reset();
    // SetSize moves controls by the difference from m_Size, so that must be the designed size once
    // the controls are back in their designed places.
    m_Size = m_Description.size;
    const bool isPage = this != &m_Window.Form();
    SetSize(isPage ? SIZE{m_Canvas->width(), m_Canvas->height()} : m_Size);
}

void FormMgrTag::SetSize(SIZE size)
{
    const bool designed = m_Description.size != SIZE{};
    // The difference is taken from the last size, not the designed one. Going from 300 to 340 wide
    // moves a following control 40 to the right and makes a growing one 40 wider. A form without a
    // designed size moves nothing.
    const int dx = designed ? size.cx - m_Size.cx : 0;
    const int dy = designed ? size.cy - m_Size.cy : 0;
    m_Size = size;
    for (const auto& control : m_Controls) {
        const ItemDescription& item = control->Item();
        RECT rect = control->Rect().Moved(item.follow.x ? dx : 0, item.follow.y ? dy : 0);
        rect.right += item.grow.x ? dx : 0;
        rect.bottom += item.grow.y ? dy : 0;
        control->SetRect(rect);
    }
    LayOutRows();
    if (m_Surface.Bounds() != RECT{0, 0, size.cx, size.cy})
        m_Surface.Resize(size);
}

void FormMgrTag::LayOutRows()
{
    for (const RowTable& table : m_Description.rowTables) {
        for (const std::size_t i : table.stretched) {
            RECT rect = m_Controls[i]->Rect();
            // The right edge stops at the left one, so a narrow form does not give a negative
            // width.
            rect.right = std::max(m_Size.cx - table.margin, rect.left);
            m_Controls[i]->SetRect(rect);
        }
        if (table.fixed)
            continue;
        int closedUp = 0;
        for (const RowTable::Row& row : table.rows) {
            for (const std::size_t i : row.items) {
                FormObjTag& control = *m_Controls[i];
                // The place is worked out from the designed top, so laying out twice does not move
                // a row twice. With rows 20 high at 10, 30 and 50 and the second one hidden, the
                // third goes to 30.
                control.SetRect(control.Rect().Moved(0, control.Item().rect.top - closedUp - control.Rect().top));
            }
            if (std::ranges::none_of(row.items, [this](std::size_t i) { return m_Controls[i]->IsVisible(); }))
                closedUp += row.height;
        }
    }
    if (m_HeightListener)
        m_HeightListener(ContentHeight());
}

int FormMgrTag::ContentHeight() const
{
    int bottom = 0;
    for (const auto& control : m_Controls) {
        const ItemDescription& item = control->Item();
        // A control that follows or grows with the height counts with its designed bottom. Its
        // present bottom depends on the form's height, and would keep the answer from getting
        // smaller.
        if (control->IsVisible())
            bottom = std::max(bottom, item.follow.y || item.grow.y ? item.rect.bottom : control->Rect().bottom);
    }
    return bottom + kBottomMargin;
}

void FormMgrTag::OnContentHeight(std::function<void(int)> listener)
{
    m_HeightListener = std::move(listener);
}

void FormMgrTag::LimitWidth(FormObjTag& control, int minimum, int maximum)
{
    // The maximum is raised to the minimum if need be, since std::clamp needs its bounds in order.
    // An entry here also makes the control part of the bar that SpreadGreyBar lays out.
    m_WidthLimits[&control] = {minimum, std::max(minimum, maximum)};
}

void FormMgrTag::SpreadGreyBar(int width)
{
    std::vector<std::size_t> bar;
    int designedWidths = 0;
    for (std::size_t i = 0; i < m_Controls.size(); ++i) {
        if (m_WidthLimits.contains(m_Controls[i].get())) {
            bar.push_back(i);
            designedWidths += m_Description.items[i].rect.Width();
        }
    }
    // The shift adds up from left to right, so the controls have to be taken in that order.
    std::ranges::sort(bar, {}, [this](std::size_t i) { return m_Description.items[i].rect.left; });

    int shift = 0;
    for (const std::size_t i : bar) {
        // A label listed just before a control belongs to it and moves along.
        if (i > 0 && m_Description.items[i - 1].kind == ItemKind::Label)
            m_Controls[i - 1]->SetRect(m_Description.items[i - 1].rect.Moved(shift, 0));
        const RECT& designed = m_Description.items[i].rect;
        const auto [minimum, maximum] = m_WidthLimits.at(m_Controls[i].get());
        // Extra width is shared in proportion to the designed widths: 100 more for controls of 50
        // and 150 gives 25 and 75. What the limits cut off is not given to the others. The 1
        // avoids a division by zero.
        const int share = (width - m_Description.size.cx) * designed.Width() / std::max(designedWidths, 1);
        RECT rect = designed.Moved(shift, 0);
        rect.right = rect.left + std::clamp(designed.Width() + share, minimum, maximum);
        m_Controls[i]->SetRect(rect);
        shift += rect.Width() - designed.Width();
    }
}

void FormMgrTag::CollectTabStops(std::vector<QWidget*>& stops) const
{
    for (const std::size_t item : TabOrder(m_Description))
        m_Controls[item]->CollectTabStops(stops);
}

void FormMgrTag::Invalidate()
{
    m_Surface.Invalidate(m_Surface.Bounds());
}

void FormMgrTag::OnSurfaceTouched(const RECT& rect)
{
    m_Canvas->update(ToQRect(rect));
    // A running timer is not started again, so steady changes cannot keep putting the redraw off.
    if (!m_Surface.Invalid().IsEmpty() && !m_RedrawTimer.isActive() && !IsDetached())
        m_RedrawTimer.start(kRedrawDelayMs);
}

void FormMgrTag::Redraw()
{
    // Returning before TakeInvalid keeps the invalid region for a later redraw.
    if (m_Redrawing || IsDetached() || !m_Window.IsShown())
        return;
    const FormWinTag::Busy busy(m_Window);
    const ScopedValue redrawing(m_Redrawing, true);
    // Taken before anything is drawn, so what is invalidated during the drawing is kept for the
    // next round.
    const Region invalid = m_Surface.TakeInvalid();
    for (const auto& control : m_Controls) {
        if (control->IsVisible() && invalid.Intersects(control->Rect()))
            control->Redraw(invalid);
        // An inner form has a surface of its own, and is redrawn even when nothing here is
        // invalid.
        if (FormMgrTag* inner = control->InnerForm())
            inner->Redraw();
    }
    // The handler's Paint comes after the controls, and just for the window's own form.
    if (!invalid.IsEmpty() && this == &m_Window.Form()) {
        const PaintInfo paint{invalid.Bounds()};
        Send(FormEvent::Paint, nullptr, ToFormValue(&paint));
    }
}
