/*
 * Drives a form window as a person would and reads back what it shows. An action first goes
 * through Ready or Usable, which activate the window, let events run and record a test failure if
 * the window or control cannot be worked; it then acts on the Qt widget and calls Settle so that
 * the consequences are in place before the next step. MouseScript only collects input steps, which
 * Play hands to InputQueue. Queries find controls by id, inner forms included, through the same
 * helpers.
 */
#include "support/scripted_user.h"

#include "support/widget_texts.h"
#include "windows/controls/panes.h"
#include "windows/controls/table_control.h"
#include "windows/input_queue.h"
#include "windows/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace {

// Searches a whole level before it descends, so a control of the outer form wins over one with the
// same id in an inner form. Gives null when nothing matches.
FormObjTag* FindControl(const FormMgrTag& form, const std::function<bool(const FormObjTag&)>& wanted)
{
    for (const auto& control : form.GetControls()) {
        if (wanted(*control))
            return control.get();
    }
    for (const auto& control : form.GetControls()) {
        if (FormObjTag* inner = control->InnerForm() ? FindControl(*control->InnerForm(), wanted) : nullptr)
            return inner;
    }
    return nullptr;
}

FormObjTag* Find(const ScriptedForm& user, int id)
{
    const FormWinTag* window = user.Window();
    return window ? FindControl(window->Form(), [id](const FormObjTag& control) { return control.Id() == id; })
                  : nullptr;
}

// Unlike Find, this records a failure for a missing control; callers for which absence is a valid
// result use Find.
FormObjTag* Existing(const ScriptedForm& user, int id)
{
    FormObjTag* control = Find(user, id);
    if (!control)
        ADD_FAILURE() << "The window has no control " << id;
    return control;
}

/// Lets the window catch up, as it would between two things that a person does.
void Settle(const ScriptedForm& user)
{
    // The second round takes the layout requests that the first has caused.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Asked after the events have run, since one of them may have closed the window.
    if (user.IsOpen())
        user.Window()->Form().Redraw();
}

/// The window, ready for input; null, and a failure, when it has closed.
FormWinTag* Ready(const ScriptedForm& user)
{
    // Qt gives keyboard focus to widgets of the active window, so activation comes before the
    // events are processed and before any caller moves the focus.
    if (user.IsOpen() && !user.Window()->Dialog().isActiveWindow())
        user.Window()->Dialog().activateWindow();
    Settle(user);
    if (!user.IsOpen())
        ADD_FAILURE() << "The window has closed";
    return user.IsOpen() ? user.Window() : nullptr;
}

/// The control, if a person could work it; else null, and a failure.
template <typename Control = FormObjTag>
Control* Usable(const ScriptedForm& user, int id)
{
    // Ready and Existing have already recorded their failure when this is null, so the function
    // returns without a second one.
    FormObjTag* control = Ready(user) ? Existing(user, id) : nullptr;
    if (!control)
        return nullptr;
    auto* typed = dynamic_cast<Control*>(control);
    if (typed && control->IsVisible() && control->IsEnabled())
        return typed;
    ADD_FAILURE() << "Control " << id << " is "
                  << (!typed                  ? "of another kind"
                      : !control->IsVisible() ? "hidden"
                                              : "disabled");
    return nullptr;
}

/// Moves the focus to a widget as a click on it would, and lets the control that had it store its text.
void Enter(const ScriptedForm& user, QWidget& widget)
{
    // A widget that takes no focus by click leaves it where it is, so the control that has it does
    // not store its text yet.
    if ((widget.focusPolicy() & Qt::ClickFocus) == 0)
        return;
    widget.setFocus(Qt::MouseFocusReason);
    Settle(user);
}

void TypeInto(QWidget& widget, const QString& text)
{
    auto* box = qobject_cast<QComboBox*>(&widget);
    // A combo box that is not editable has no line edit and ends in the failure below. Selecting
    // all first makes insert() replace the old text, and insert() lets a validator refuse the new
    // one.
    if (QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(&widget); edit && !edit->isReadOnly()) {
        edit->selectAll();
        edit->insert(text);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(&widget); area && !area->isReadOnly()) {
        area->selectAll();
        area->textCursor().removeSelectedText();
        area->insertPlainText(text);
    } else {
        ADD_FAILURE() << "The control takes no typing";
    }
}

SubTabTag* TabControl(const ScriptedForm& user)
{
    const auto isTabs = [](const FormObjTag& control) { return control.Item().kind == ItemKind::Tabs; };
    // The cast rests on isTabs having checked the item's kind.
    auto* tabs = static_cast<SubTabTag*>(user.Window() ? FindControl(user.Window()->Form(), isTabs) : nullptr);
    if (!tabs)
        ADD_FAILURE() << "The window has no tabs";
    return tabs;
}

ZoritTableTag* Table(const ScriptedForm& user, int id)
{
    auto* table = dynamic_cast<ZoritTableTag*>(Find(user, id));
    if (!table)
        ADD_FAILURE() << "The window has no table " << id;
    return table;
}

QModelIndex CellOf(ZoritTableTag* table, int row, int column)
{
    // Takes the table's own column number, which IndexOf turns into a model index. A null table
    // gives an invalid cell without a further failure, as the lookup has reported it; a cell in a
    // hidden column counts as missing.
    const QModelIndex cell = table ? table->Model().index(row, table->Model().IndexOf(column)) : QModelIndex();
    if (table && (!cell.isValid() || table->View().isColumnHidden(cell.column()))) {
        ADD_FAILURE() << "The table shows no cell in row " << row << ", column " << column;
        return {};
    }
    return cell;
}

std::vector<std::string> TextsOf(const ValueList& items)
{
    std::vector<std::string> texts;
    std::ranges::transform(items, std::back_inserter(texts), &ChoiceItem::text);
    return texts;
}

} // namespace

MouseScript& MouseScript::Add(InputMessage step)
{
    // Stamps the step with the last position given to MoveTo, so releases, keys and idle steps
    // happen where the pointer was left.
    step.point = m_Point;
    m_Steps.push_back(step);
    return *this;
}

MouseScript& MouseScript::MoveTo(POINT point)
{
    m_Point = point;
    return Add({.type = InputType::MouseMove});
}

MouseScript& MouseScript::Press(POINT point, bool shift)
{
    return MoveTo(point).Add({.type = InputType::LeftDown, .shift = shift});
}

MouseScript& MouseScript::Release()
{
    return Add({.type = InputType::LeftUp});
}

MouseScript& MouseScript::Click(POINT point, bool shift)
{
    return Press(point, shift).Release();
}

MouseScript& MouseScript::DoubleClick(POINT point)
{
    // Gives five steps: move, down, up, down marked as double, up.
    return Click(point).Add({.type = InputType::LeftDown, .doubleClick = true}).Release();
}

MouseScript& MouseScript::Drag(POINT from, POINT to, bool shift)
{
    // The stop halfway makes the drag pass through a point between its ends: from (10, 10) to (30,
    // 20) it moves over (20, 15).
    return Press(from, shift).MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2}).MoveTo(to).Release();
}

MouseScript& MouseScript::RightClick(POINT point)
{
    return MoveTo(point).Add({.type = InputType::RightDown});
}

MouseScript& MouseScript::Key(FormKey key)
{
    return Add({.type = InputType::KeyDown, .key = key});
}

MouseScript& MouseScript::Wait(int milliseconds)
{
    // Rounds up to whole idle steps: one and a half times kIdleStepMs adds two, and zero adds
    // none.
    for (int waited = 0; waited < milliseconds; waited += InputQueue::kIdleStepMs)
        Add({.type = InputType::Idle});
    return *this;
}

ScriptedForm::ScriptedForm(FormWinTag* window) : m_Window(window)
{
    // The weak pointer tells whether the window object still exists; Window() checks it before it
    // gives out the raw pointer. A null window leaves it expired, and Ready then records a
    // failure.
    if (window)
        m_Alive = window->weak_from_this();
    Ready(*this);
}

FormWinTag* ScriptedForm::Window() const
{
    return m_Alive.expired() ? nullptr : m_Window;
}

bool ScriptedForm::IsOpen() const
{
    // A window can be closed while its object lives on. WindowTitle and the lookups by id still
    // work then, whereas Ready refuses.
    return Window() && m_Window->IsOpen();
}

std::string ScriptedForm::WindowTitle() const
{
    return Window() ? m_Window->Dialog().windowTitle().toStdString() : std::string();
}

void ScriptedForm::Click(int id)
{
    const FormObjTag* control = Usable(*this, id);
    if (!control)
        return;
    auto* button = qobject_cast<QAbstractButton*>(control->Widget());
    ASSERT_NE(button, nullptr) << "Control " << id << " is no button";
    // The focus moves before the click, so that a field typed into has stored its text by the time
    // the button acts.
    Enter(*this, *button);
    button->click();
    Settle(*this);
}

void ScriptedForm::SetChecked(int id, bool checked)
{
    if (IsChecked(id) != checked)
        Click(id);
}

void ScriptedForm::Type(int id, const std::string& text)
{
    // Typing may close the window or remove the control, so it is looked up afresh before it loses
    // the focus. Losing the focus is what lets it store the text.
    TypeWithoutLeaving(id, text);
    if (const FormObjTag* control = Find(*this, id); control && control->Widget())
        control->Widget()->clearFocus();
    Settle(*this);
}

void ScriptedForm::TypeWithoutLeaving(int id, const std::string& text)
{
    const FormObjTag* control = Usable(*this, id);
    if (!control)
        return;
    ASSERT_NE(control->Widget(), nullptr) << "Control " << id << " takes no typing";
    Enter(*this, *control->Widget());
    TypeInto(*control->Widget(), ToQString(text));
}

void ScriptedForm::Choose(int id, const std::string& item)
{
    const FormObjTag* control = Usable(*this, id);
    if (!control)
        return;
    const std::vector<std::string> items = Items(id);
    // A text that is not offered gives an index equal to the number of items, which the assertion
    // catches. Among equal texts the first is chosen.
    const auto index = static_cast<int>(std::ranges::find(items, item) - items.begin());
    ASSERT_LT(index, std::ssize(items)) << "Control " << id << " does not offer \"" << item << "\" but "
                                        << testing::PrintToString(items);
    Enter(*this, *control->Widget());
    if (auto* box = qobject_cast<QComboBox*>(control->Widget())) {
        // Qt emits activated() for a choice by the user but not for setCurrentIndex(), so it is
        // emitted by hand, after the new index is in place.
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    } else {
        static_cast<QListWidget*>(control->Widget())->setCurrentRow(index);
    }
    Settle(*this);
}

void ScriptedForm::SelectTab(int tabId)
{
    const SubTabTag* tabs = Ready(*this) ? TabControl(*this) : nullptr;
    if (!tabs)
        return;
    // Tabs() lists the visible tabs, so a hidden one fails here. The index below counts hidden
    // tabs too, as QTabWidget does: with tabs 5, 6 and 7 and 6 hidden, tab 7 has index 2.
    ASSERT_EQ(std::ranges::count(Tabs(), tabId), 1) << "There is no tab " << tabId << " to click";
    const auto& ids = tabs->Item().tabs;
    static_cast<QTabWidget*>(tabs->Widget())
        ->setCurrentIndex(static_cast<int>(std::ranges::find(ids, tabId) - ids.begin()));
    Settle(*this);
}

void ScriptedForm::PressKey(FormKey key)
{
    Play(MouseScript().Key(key));
}

void ScriptedForm::PressMnemonic(char letter)
{
    FormWinTag* window = Ready(*this);
    if (!window)
        return;
    QTest::keyClick(&window->Dialog(), letter, Qt::AltModifier);
    // A button shows itself pressed for a moment before it acts.
    const auto pressed = [this] {
        // The button's action may close the window, so IsOpen is asked before the dialog is
        // touched in each round.
        return IsOpen() &&
               std::ranges::any_of(m_Window->Dialog().findChildren<QAbstractButton*>(), &QAbstractButton::isDown);
    };
    while (pressed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle(*this);
}

void ScriptedForm::ChooseFromMenuBar(const std::string& menu, const std::string& item)
{
    const FormWinTag* window = Ready(*this);
    const QMenuBar* bar = window ? window->Dialog().findChild<QMenuBar*>() : nullptr;
    ASSERT_NE(bar, nullptr) << "The window has no menu bar";
    const QList<QAction*> menus = bar->actions();
    const auto named = std::ranges::find(menus, menu, [](const QAction* each) { return SeenText(each->text()); });
    ASSERT_TRUE(named != menus.end()) << "There is no menu \"" << menu << "\"";
    QMenu& opened = *QMenu::menuInAction(*named);
    // Code that fills or updates a menu as it opens runs on this signal, so it has to come before
    // the choice.
    Q_EMIT opened.aboutToShow();
    ScriptedMenu(opened).Choose(item);
    Settle(*this);
}

void ScriptedForm::Close()
{
    if (FormWinTag* window = Ready(*this)) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QCloseEvent closeBox;
        QApplication::sendEvent(&window->Dialog(), &closeBox);
    }
    Settle(*this);
}

void ScriptedForm::Resize(int width, int height)
{
    // The size meant is the form's; what lies above it in the dialog is added. With the form at y
    // = 24, a height of 400 makes the dialog 424 high.
    if (FormWinTag* window = Ready(*this))
        window->Dialog().resize(width, height + window->Form().Widget().y());
    Settle(*this);
}

void ScriptedForm::Scroll(int paneId, bool vertical, ScrollMessage message, int position)
{
    const auto* pane = Usable<PaneControl>(*this, paneId);
    QScrollBar* bar = pane ? pane->ScrollBar(vertical ? ScrollAxis::Vertical : ScrollAxis::Horizontal) : nullptr;
    ASSERT_NE(bar, nullptr) << "Control " << paneId << " has no scroll bars";
    static const std::map<ScrollMessage, QScrollBar::SliderAction> kActions{
        {ScrollMessage::LineBack, QScrollBar::SliderSingleStepSub},
        {ScrollMessage::LineForward, QScrollBar::SliderSingleStepAdd},
        {ScrollMessage::PageBack, QScrollBar::SliderPageStepSub},
        {ScrollMessage::PageForward, QScrollBar::SliderPageStepAdd}};
    // The four line and page messages move the bar by its own step sizes and ignore `position`;
    // any other message sets the slider to it.
    if (const auto action = kActions.find(message); action != kActions.end())
        bar->triggerAction(action->second);
    else
        bar->setSliderPosition(position);
    Settle(*this);
}

void ScriptedForm::Play(const MouseScript& script)
{
    if (FormWinTag* window = Ready(*this))
        InputQueue::PlayScript(window, script.Steps());
    Settle(*this);
}

bool ScriptedForm::Has(int id) const
{
    return Find(*this, id) != nullptr;
}

bool ScriptedForm::IsVisible(int id) const
{
    // Uses Find, so a missing control is no failure here, unlike in IsEnabled.
    return FormObjIsVisible(Find(*this, id));
}

bool ScriptedForm::IsEnabled(int id) const
{
    return FormObjIsEnabled(Existing(*this, id));
}

bool ScriptedForm::IsChecked(int id) const
{
    const FormObjTag* control = Existing(*this, id);
    const auto* button = control ? qobject_cast<QAbstractButton*>(control->Widget()) : nullptr;
    return button && button->isChecked();
}

std::string ScriptedForm::Text(int id) const
{
    const FormObjTag* control = Existing(*this, id);
    if (!control)
        return {};
    const QWidget* widget = control->Widget();
    // displayText() gives what is seen on screen, so a field that masks its input yields the mask
    // characters.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->displayText().toStdString();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
        return area->toPlainText().toStdString();
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->currentText().toStdString();
    if (const auto* list = qobject_cast<const QListWidget*>(widget))
        return list->currentItem() ? list->currentItem()->text().toStdString() : std::string();
    if (control->Item().kind == ItemKind::RichText)
        return QTextDocumentFragment::fromHtml(ToQString(control->Title())).toPlainText().toStdString();
    const auto* label = qobject_cast<const QLabel*>(widget);
    // In a label, Qt treats an ampersand as the mark of a mnemonic only if the label has a buddy;
    // without one it is plain text, so the title is returned as it stands.
    return label && !label->buddy() ? control->Title() : SeenText(ToQString(control->Title()));
}

std::vector<std::string> ScriptedForm::Items(int id) const
{
    return TextsOf(FormObjGetChoices(Existing(*this, id)));
}

RECT ScriptedForm::Rect(int id) const
{
    return FormObjGetRect(Existing(*this, id));
}

int ScriptedForm::FocusedId() const
{
    const QWidget* focused = Window() ? m_Window->Dialog().focusWidget() : nullptr;
    const FormObjTag* control =
        !focused ? nullptr : FindControl(m_Window->Form(), [focused](const FormObjTag& candidate) {
            const QWidget* widget = candidate.Widget();
            const FormMgrTag* inner = candidate.InnerForm();
            // A control that holds an inner form is an ancestor of the focused widget too. It is
            // passed over when the focus lies in that form, so that the search goes on to the
            // control inside.
            return widget && widget->isAncestorOf(focused) && !(inner && inner->Widget().isAncestorOf(focused));
        });
    return control ? control->Id() : kNoControl;
}

std::vector<int> ScriptedForm::Tabs() const
{
    std::vector<int> shown;
    if (const SubTabTag* tabs = TabControl(*this)) {
        for (int index = 0; const short id : tabs->Item().tabs) {
            // The index advances for hidden tabs as well, which keeps it in step with the tab
            // widget.
            if (static_cast<QTabWidget*>(tabs->Widget())->isTabVisible(index++))
                shown.push_back(id);
        }
    }
    return shown;
}

int ScriptedForm::ActiveTab() const
{
    const SubTabTag* tabs = TabControl(*this);
    return tabs ? tabs->ActiveTab() : kNoControl;
}

std::vector<std::string> ScriptedForm::ColumnTitles(int tableId) const
{
    std::vector<std::string> titles;
    ZoritTableTag* table = Table(*this, tableId);
    for (int place = 0; table && place < table->Model().columnCount(); ++place) {
        // Walks the header by place on screen, so the titles come in the order the user sees, even
        // after columns have been moved.
        const int index = table->View().horizontalHeader()->logicalIndex(place);
        if (!table->View().isColumnHidden(index))
            titles.push_back(table->Model().ColumnAt(index).title);
    }
    return titles;
}

int ScriptedForm::RowCount(int tableId) const
{
    ZoritTableTag* table = Table(*this, tableId);
    return table ? table->Model().rowCount() : 0;
}

std::string ScriptedForm::Cell(int tableId, int row, int column) const
{
    const QModelIndex cell = CellOf(Table(*this, tableId), row, column);
    // A ticked cell reads "x"; an unticked one falls back to its display text. An invalid cell
    // gives an empty string, after CellOf or Table has recorded the failure.
    return cell.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "x" : cell.data().toString().toStdString();
}

std::vector<std::string> ScriptedForm::CellItems(int tableId, int column) const
{
    ZoritTableTag* table = Table(*this, tableId);
    const int index = table ? table->Model().IndexOf(column) : -1;
    return index < 0 ? std::vector<std::string>() : TextsOf(table->Model().Offered(index));
}

void ScriptedForm::SelectRow(int tableId, int row)
{
    auto* table = Usable<ZoritTableTag>(*this, tableId);
    if (!table)
        return;
    ASSERT_LT(row, table->Model().rowCount());
    Enter(*this, table->View());
    // Keeps the current column; when no cell is current its column is -1, and the first is taken.
    table->View().setCurrentIndex(table->Model().index(row, std::max(table->View().currentIndex().column(), 0)));
    Settle(*this);
}

void ScriptedForm::ToggleCell(int tableId, int row, int column)
{
    auto* table = Usable<ZoritTableTag>(*this, tableId);
    const QModelIndex cell = CellOf(table, row, column);
    if (!cell.isValid())
        return;
    QTableView& view = table->View();
    // visualRect() is relative to the viewport, so the cell must be scrolled into view first for
    // the click to land on it.
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    Settle(*this);
}

void ScriptedForm::TypeInCell(int tableId, int row, int column, const std::string& text)
{
    auto* table = Usable<ZoritTableTag>(*this, tableId);
    const QModelIndex cell = CellOf(table, row, column);
    if (!cell.isValid())
        return;
    QTableView& view = table->View();
    Enter(*this, view);
    view.setCurrentIndex(cell);
    view.edit(cell);
    // The view gives null here if edit() opened no editor, as for a column that cannot be edited.
    QWidget* editor = view.indexWidget(cell);
    ASSERT_NE(editor, nullptr) << "Column " << column << " cannot be edited";
    TypeInto(*editor, ToQString(text));
    // Stores the text while the editor is still open; Settle then lets the table react.
    table->CommitTyping();
    Settle(*this);
}

std::vector<std::uint32_t> ScriptedForm::Pixels(const RECT& rect) const
{
    std::vector<std::uint32_t> colors;
    const FormWinTag* window = Ready(*this);
    const QImage image = window ? window->Form().Widget().grab(ToQRect(rect)).toImage() : QImage();
    for (int y = 0; y < image.height(); ++y) {
        // Colours come row by row from the top left. The mask drops the alpha byte, so they
        // compare directly with 0xRRGGBB values.
        for (int x = 0; x < image.width(); ++x)
            colors.push_back(image.pixel(x, y) & RGB_MASK);
    }
    return colors;
}

void ScriptedForm::Screenshot(const std::string& path) const
{
    if (const FormWinTag* window = Ready(*this))
        ScriptedDialog(window->Dialog()).Screenshot(path);
}

std::vector<std::string> ScriptedForm::LayoutProblems() const
{
    const FormWinTag* window = Ready(*this);
    // A closed window also gives an empty list, but Ready has then recorded a failure.
    return window ? FindLayoutProblems(window->Form()) : std::vector<std::string>();
}
