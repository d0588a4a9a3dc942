/*
 * Holds the state that the controls of a form share and carries it to a Qt widget or, for a
 * control without one, to the form's canvas. Setters store a value and then call Place, ShowTitle
 * or UpdateFont, while Reset returns to what the item describes. Edits travel the other way,
 * through Commit to the form. MakeControl picks the class for an item's kind. A derived class
 * makes the widget, so the code here must also work while there is none.
 */
#include "windows/control.h"

#include "windows/controls/buttons.h"
#include "windows/controls/choices.h"
#include "windows/controls/decorations.h"
#include "windows/controls/edits.h"
#include "windows/controls/pages.h"
#include "windows/controls/panes.h"
#include "windows/controls/table_control.h"
#include "windows/form.h"
#include "windows/window.h"

#include <QFocusEvent>
#include <QScrollArea>
#include <QTimer>

// The item is kept by reference, so the form's description must outlive the control. Its place,
// title and state are applied by Reset, not here.
FormObjTag::FormObjTag(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : m_Form(form), m_Item(item), m_Binding(std::move(binding))
{}

FormObjTag::~FormObjTag() = default;

// Writes the fields directly and calls Place once at the end, where the setters would place the
// control several times and lay out the form's rows. The bold flag must be set before SetStyle,
// whose UpdateFont reads it.
void FormObjTag::Reset()
{
    m_Visible = !m_Item.Has(ItemFlag::Hidden);
    m_Enabled = !m_Item.Has(ItemFlag::Disabled);
    m_Bold = m_Item.Has(ItemFlag::Bold);
    m_Rect = m_Item.rect;
    SetStyle(m_Item.Has(ItemFlag::Caption) ? FormObjStyle::kCaption : 0);
    SetTitle(m_Item.text);
    Place();
}

void FormObjTag::SetRect(const RECT& rect)
{
    // The exchange stores the new place and yields the old one, so an unchanged rectangle costs
    // nothing.
    if (std::exchange(m_Rect, rect) != rect)
        Place();
}

void FormObjTag::SetVisible(bool visible)
{
    if (std::exchange(m_Visible, visible) == visible)
        return;
    // The control is placed first; then the form lays out its rows, which depends on what is
    // visible.
    Place();
    m_Form.LayOutRows();
}

// Changes the control's own flag only. IsEnabled also asks IsUnbound, so a control that lacks its
// value stays disabled whatever is passed here.
void FormObjTag::SetEnabled(bool enabled)
{
    if (std::exchange(m_Enabled, enabled) != enabled)
        Place();
}

void FormObjTag::SetTitle(std::string_view title)
{
    m_Title = title;
    ShowTitle();
}

void FormObjTag::SetStyle(unsigned style)
{
    m_Style = style;
    UpdateFont();
}

void FormObjTag::SetBold(bool bold)
{
    m_Bold = bold;
    UpdateFont();
}

bool FormObjTag::IsUnbound() const
{
    // Only these kinds need a source. A label, button or table without one is not counted as
    // unbound and can be enabled.
    const auto kind = BindingKindOf(m_Item.kind);
    const bool editsValue = kind == BindingKind::Check || kind == BindingKind::Radio || kind == BindingKind::Edit ||
                            kind == BindingKind::Choice;
    return editsValue && !Source();
}

void FormObjTag::Focus()
{
    if (!m_Widget || !m_Visible || !IsEnabled())
        return;
    m_Widget->setFocus(Qt::TabFocusReason);
    // Walks up through every parent, because a page that scrolls may lie inside another, and each
    // has to bring the widget into view.
    for (QWidget* outer = Canvas(); outer; outer = outer->parentWidget()) {
        if (auto* page = qobject_cast<QScrollArea*>(outer))
            page->ensureWidgetVisible(m_Widget.get());
    }
}

// The control's own widget comes before those of the page inside it, which gives the Tab key its
// order.
void FormObjTag::CollectTabStops(std::vector<QWidget*>& stops) const
{
    if (m_Widget && (m_Widget->focusPolicy() & Qt::TabFocus) != 0)
        stops.push_back(m_Widget.get());
    if (const FormMgrTag* inner = InnerForm())
        inner->CollectTabStops(stops);
}

void FormObjTag::CommitOnLeaving(QWidget& widget)
{
    new EventHook(widget, Context(), [this](QObject&, QEvent& event) {
        if (event.type() != QEvent::FocusOut)
            return false;
        // The edit may bring up a message, which must not open in the middle of a change of focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        // Opening a popup or switching to another window is not leaving the control, so the typing
        // stays pending. Otherwise the commit waits for the event loop, and with Context() as its
        // receiver it is dropped if the control goes first.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            QTimer::singleShot(0, Context(), [this] { CommitTyping(); });
        // The event is not consumed: the widget still has to handle its loss of focus.
        return false;
    });
}

bool FormObjTag::Commit(const std::optional<ControlValue>& value)
{
    return m_Form.Commit(*this, value);
}

void FormObjTag::Place()
{
    if (!m_Widget) {
        // A painted control may have left its old place, so the whole canvas is redrawn and not
        // just the new rectangle.
        Canvas()->update();
        return;
    }
    m_Widget->setGeometry(ToQRect(m_Rect));
    // Asks IsEnabled and not the bare flag, so that an unbound control is greyed out.
    m_Widget->setEnabled(IsEnabled());
    m_Widget->setVisible(m_Visible);
}

QWidget* FormObjTag::Canvas() const
{
    return &m_Form.Widget();
}

void FormObjTag::UpdateFont()
{
    if (!m_Widget)
        return;
    // The caption style changes the size only for kinds that have no binding; Large outranks it
    // below.
    const bool caption = (m_Style & FormObjStyle::kCaption) != 0 && !BindingKindOf(m_Item.kind);
    // Starts afresh from the canvas's font, so repeated calls do not build on each other.
    QFont font = Canvas()->font();
    font.setBold(m_Bold);
    font.setPixelSize(m_Item.Has(ItemFlag::Large) ? Look::kLargePixels
                      : caption                   ? Look::kCaptionPixels
                                                  : Look::kFontPixels);
    m_Widget->setFont(font);
}

std::unique_ptr<FormObjTag> MakeControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
{
    // Moves the binding into the new control, so it may run only once per call; each case returns
    // at once.
    const auto make = [&]<typename Control>(std::type_identity<Control>) -> std::unique_ptr<FormObjTag> {
        return std::make_unique<Control>(form, item, std::move(binding));
    };
    switch (item.kind) {
    case ItemKind::Label:
    case ItemKind::RichText:
    case ItemKind::Picture:
        return make(std::type_identity<LabelControl>());
    case ItemKind::Group:
    case ItemKind::Line:
        return make(std::type_identity<FrameControl>());
    case ItemKind::Area:
    case ItemKind::Pane:
        return make(std::type_identity<PaneControl>());
    case ItemKind::Button:
    case ItemKind::ToolButton:
    case ItemKind::MenuButton:
    case ItemKind::ColorButton:
    case ItemKind::Link:
        return make(std::type_identity<ButtonControl>());
    case ItemKind::Check:
    case ItemKind::Radio:
        return make(std::type_identity<ToggleControl>());
    case ItemKind::Edit:
    case ItemKind::Password:
        return make(std::type_identity<EditControl>());
    case ItemKind::TextArea:
        return make(std::type_identity<TextAreaControl>());
    case ItemKind::DropDown:
    case ItemKind::Combo:
        return make(std::type_identity<DropDownControl>());
    case ItemKind::List:
        return make(std::type_identity<ListControl>());
    case ItemKind::Tabs:
        return make(std::type_identity<SubTabTag>());
    case ItemKind::Table:
        return make(std::type_identity<ZoritTableTag>());
    case ItemKind::SubForm:
        break;
    }
    // Sub-forms arrive here, and so would a kind that has no case above: a new kind needs its own
    // case.
    return make(std::type_identity<SubFormControl>());
}
