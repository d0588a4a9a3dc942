/*
 * Keeps a control's value list, narrows it through filters each time it is asked for, and shows it
 * in a drop-down or a list box. Load turns the offered items into texts and hands them to
 * ShowItems with the text of the source's value; a pick comes back as an index through Pick, and
 * typed text through CommitText. Indexes refer to the filtered list, so the widget has to be
 * reloaded whenever the items or the filters change.
 */
#include "windows/controls/choices.h"

#include "host/base/scope.h"
#include "windows/control_values.h"
#include "windows/window.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

// Works on its own copy, so the caller's list stays whole. An item must pass each filter; the
// order is kept, and without filters the list comes back unchanged.
ValueList FilterChoices(ValueList items, const std::vector<ChoiceFilter>& filters)
{
    for (const ChoiceFilter& filter : filters)
        std::erase_if(items, std::not_fn(filter));
    return items;
}

ChoiceControl::ChoiceControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)),
      m_Items(GetBinding().choices ? *GetBinding().choices : LoadValueList(form.GetModule(), item.valueList))
{}

void ChoiceControl::SetItems(ValueList items)
{
    m_Items = std::move(items);
    ItemsChanged();
}

void ChoiceControl::DeleteItem(long long value)
{
    if (std::erase_if(m_Items, [value](const ChoiceItem& item) { return item.value == value; }) != 0)
        ItemsChanged();
}

void ChoiceControl::AddFilter(ChoiceFilter filter)
{
    m_Filters.push_back(std::move(filter));
    ItemsChanged();
}

// A detached form is not touched; the new items wait there for the next Load.
void ChoiceControl::ItemsChanged()
{
    if (!Form().IsDetached())
        Load();
}

void ChoiceControl::Load()
{
    QStringList texts;
    for (const ChoiceItem& item : Offered())
        texts << ToQString(item.text);
    // The text is looked up in all items, not just the offered ones, so a value whose item is
    // filtered out still shows its text.
    ShowItems(texts, Source() ? ToQString(TextOfChoice(Source().Get(), m_Items)) : QString());
}

void ChoiceControl::Pick(int index)
{
    const FormWinTag::Busy busy(Form().Window());
    const ValueList offered = Offered();
    if (index < 0 || index >= std::ssize(offered))
        return;
    const ControlValue present = Source().Get();
    const ChoiceItem& item = offered[static_cast<std::size_t>(index)];
    // A source that holds a string takes the item's text, any other its number.
    const auto picked =
        std::holds_alternative<std::string>(present) ? ControlValue(item.text) : ControlValue(item.value);
    // Typing that is still open in the window is committed before the pick. If that is refused, or
    // the pick changes nothing, the reload puts the widget back to what the source holds.
    if (picked != present && Form().Window().Form().CommitTyping())
        Commit(picked);
    else
        ItemsChanged();
}

// Text that already stands for the source's value succeeds without a commit. Other text is turned
// into a value among the offered items only.
bool ChoiceControl::CommitText(const std::string& text)
{
    return text == TextOfChoice(Source().Get(), m_Items) || Commit(ValueOfChoice(text, Offered(), Source()));
}

DropDownControl::DropDownControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : ChoiceControl(form, item, std::move(binding)), m_Box(MakeWidget<QComboBox>())
{
    constexpr int kVisibleItems = 16;
    m_Box.setMaxVisibleItems(kVisibleItems);
    m_Box.setFocusPolicy(Qt::StrongFocus);
    // Only the user's choice raises this signal, so ShowItems needs no guard here. The flag is
    // cleared first because Pick may commit the window's typing, and the box's text must not count
    // as typed then.
    QObject::connect(&m_Box, &QComboBox::activated, Context(), [this](int index) {
        m_Typed = false;
        Pick(index);
    });
    // Scrolling a page must not change the choices that pass under the mouse.
    new EventHook(m_Box, Context(), [this](QObject&, QEvent& event) {
        const bool passing = event.type() == QEvent::Wheel && !m_Box.hasFocus();
        if (passing)
            event.ignore();
        return passing;
    });
    if (item.kind != ItemKind::Combo)
        return;
    m_Box.setEditable(true);
    // Otherwise Return would add the typed text to the box, and its rows would no longer match the
    // offered items.
    m_Box.setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(m_Box.lineEdit(), &QLineEdit::textEdited, Context(), [this] { m_Typed = true; });
    CommitOnLeaving(m_Box);
}

// The flag is cleared before the commit, so a call that comes back here meanwhile finds nothing to
// store.
bool DropDownControl::CommitTyping()
{
    return !std::exchange(m_Typed, false) || CommitText(m_Box.currentText().toStdString());
}

void DropDownControl::ShowItems(const QStringList& items, const QString& chosen)
{
    m_Typed = false;
    if (std::exchange(m_Shown, items) != items) {
        m_Box.clear();
        m_Box.addItems(items);
    }
    // A text that is not among the items gives -1, which selects no row; an editable box then
    // shows it as its edit text, a plain one as its placeholder.
    m_Box.setCurrentIndex(static_cast<int>(items.indexOf(chosen)));
    if (m_Box.isEditable()) {
        m_Box.setEditText(chosen);
        m_Box.lineEdit()->setCursorPosition(0);
    } else if (m_Box.currentIndex() < 0) {
        m_Box.setPlaceholderText(chosen);
    }
}

ListControl::ListControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : ChoiceControl(form, item, std::move(binding)), m_List(MakeWidget<QListWidget>())
{
    m_List.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Unlike the signal of the drop-down, this one also comes when code changes the row, so
    // m_Loading keeps ShowItems from being taken for a pick.
    QObject::connect(&m_List, &QListWidget::currentRowChanged, Context(), [this](int row) {
        if (!m_Loading)
            Pick(row);
    });
}

void ListControl::ShowItems(const QStringList& items, const QString& chosen)
{
    constexpr int kRowHeight = 20;
    const ScopedValue loading(m_Loading, true);
    if (std::exchange(m_Shown, items) != items) {
        m_List.clear();
        for (const QString& text : items)
            (new QListWidgetItem(text, &m_List))->setSizeHint({0, kRowHeight});
    }
    m_List.setCurrentRow(static_cast<int>(items.indexOf(chosen)));
}
