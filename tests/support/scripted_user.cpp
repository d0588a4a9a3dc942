/*
 * Plays the user of windows, dialogs and menus in a test. The public methods queue expectations,
 * each with a test of fit and a script. An event filter on the application sees a modal window or
 * menu being shown and serves it from a zero timer, so that the script runs inside the loop in
 * which the opening code waits. A script may itself bring up further windows, which are served the
 * same way, nested in the first. What fits nothing, or stays open after its script, fails the test
 * and is forced shut so that the waiting code can go on.
 */
#include "support/scripted_user.h"

#include "host/windows/form_window.h"
#include "host/windows/window_system.h"
#include "support/widget_texts.h"
#include "windows/window.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <list>

namespace {

/// The property of a progress dialog that is being watched.
constexpr const char* kWatched = "scriptedUserWatches";

/// Something that is to come up, and what the user does with it.
struct Expectation
{
    std::string description;
    std::function<bool(QWidget&)> fits;
    std::function<void(QWidget&)> script;
    // Stays on the list after it has served, and may also end the test without having served.
    bool lasting = false;
};

std::string Describe(QWidget& widget)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&widget))
        return "message \"" + box->text().toStdString() + "\"";
    if (const FormWinTag* window = FormWinTag::Containing(&widget))
        return "window " + std::to_string(window->Form().Id());
    return widget.metaObject()->className() + (" \"" + widget.windowTitle().toStdString() + "\"");
}

// A dialog is ended with done() because a message box without an escape button ignores close(),
// and its loop would go on waiting.
void ForceClosed(QWidget& widget)
{
    if (FormWinTag* window = FormWinTag::Containing(&widget))
        window->Close(FormButton::kCancel);
    else if (auto* dialog = qobject_cast<QDialog*>(&widget))
        dialog->done(QDialog::Rejected);
    else
        widget.close();
}

void Reply(QMessageBox& box, UserReply reply)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    // The reply's value is the index here, so the labels must keep the order of UserReply: Cancel
    // is 3 and gives "Cancel".
    const char* const label = std::array{"OK", "Yes", "No", "Cancel"}.at(static_cast<std::size_t>(reply));
    const auto named = std::ranges::find(buttons, label, [](const auto* button) { return SeenText(button->text()); });
    // A message with labels of its own has the agreeing button as its default, and the declining one as Esc's.
    const bool agrees = reply == UserReply::Ok || reply == UserReply::Yes;
    QAbstractButton* button = named != buttons.end() ? *named : agrees ? box.defaultButton() : box.escapeButton();
    // A failed assertion only returns from here; the box is still open then, and Serve reports
    // that and closes it.
    ASSERT_NE(button, nullptr) << "The " << Describe(box) << " has no button " << label;
    button->click();
}

Expectation ExpectMessage(const std::string& text, std::function<void(QMessageBox&)> script)
{
    return {"message \"" + text + "\"",
            [text](QWidget& widget) {
                const auto* box = qobject_cast<QMessageBox*>(&widget);
                // Any part of the text will do, so an empty `text` fits every message box.
                return box && box->text().contains(ToQString(text));
            },
            [script](QWidget& box) { script(static_cast<QMessageBox&>(box)); }};
}

// Subclasses of Dialog fit too. The script can cast without a check because it runs only on a
// widget that has passed the test of fit.
template <typename Dialog>
Expectation ExpectKind(std::function<void(Dialog&)> script)
{
    return {Dialog::staticMetaObject.className(),
            [](QWidget& widget) { return qobject_cast<Dialog*>(&widget) != nullptr; },
            [script](QWidget& widget) { script(static_cast<Dialog&>(widget)); }};
}

// Goes depth first and puts a submenu's items in the place of the submenu's own entry. Open, a
// disabled Save and Recent with A and B give Open, A, B; a disabled submenu gives nothing.
void CollectEnabled(const QWidget& menu, std::vector<QAction*>& items)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        if (const QMenu* submenu = QMenu::menuInAction(action))
            CollectEnabled(*submenu, items);
        else
            items.push_back(action);
    }
}

} // namespace

/// Sees every modal window and menu come up, and runs its script from inside the loop that waits for it.
class ScriptedUser::Watcher : public QObject
{
public:
    Watcher()
    {
        // Scripts find the parts of a dialog as child widgets, which a native dialog does not
        // have.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // On the application object the filter gets the events of all objects in the main thread,
        // so the QApplication must exist by now.
        qApp->installEventFilter(this);
    }

    std::list<Expectation> expected;
    std::vector<std::string> messages;
    // Cleared when it is used, so one request stops one progress dialog.
    std::optional<int> stopAt;
    std::vector<int> reached;

private:
    // Only watches: it returns false in every case, so the event still reaches its receiver.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // A progress dialog shows itself only after its minimum duration, so a quick one may never
        // be shown; a change of its title is enough to start watching it.
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowTitleChange)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        // Progress dialogs are taken out first, so even a modal one needs no expectation. A
        // spontaneous show comes from the window system, as when a window is restored, and is no
        // new window.
        if (auto* progress = qobject_cast<QProgressDialog*>(receiver))
            WatchProgress(*progress);
        else if (widget && event->type() == QEvent::Show && !event->spontaneous() && widget->isWindow() &&
                 (widget->isModal() || qobject_cast<QMenu*>(widget)))
            ServeSoon(widget);
        return false;
    }

    void WatchProgress(QProgressDialog& dialog)
    {
        // A title change and a show can both arrive for one dialog; without the mark it would get
        // two entries in `reached`.
        if (dialog.property(kWatched).toBool())
            return;
        dialog.setProperty(kWatched, true);
        // An index and not a reference, because `reached` may reallocate when another dialog is
        // added.
        const std::size_t bar = reached.size();
        reached.push_back(0);
        connect(dialog.findChild<QProgressBar*>(), &QProgressBar::valueChanged, this, [this, &dialog, bar](int done) {
            // Keeps the highest value: 3, 7, 2 leave 7.
            reached[bar] = std::max(reached[bar], done);
            if (stopAt && done >= *stopAt) {
                // Cleared before the click, so that a change of value during the click cannot
                // press the button again. With a stop at 5 and the values 3 and 7, the click comes
                // at 7.
                stopAt.reset();
                dialog.findChild<QPushButton*>()->click();
            }
        });
    }

    // When the show event arrives, the loop that will wait for the window has yet to start; the
    // timer fires once events are processed. A form window that is not running by then is tried
    // again on the next turn. The QPointer becomes null if the widget is deleted in between.
    void ServeSoon(const QPointer<QWidget>& widget)
    {
        QTimer::singleShot(0, this, [this, widget] {
            if (!widget || !widget->isVisible())
                return;
            const FormWinTag* window = FormWinTag::Containing(widget);
            if (window && !window->IsRunning())
                ServeSoon(widget);
            else
                Serve(widget);
        });
    }

    void Serve(const QPointer<QWidget>& widget)
    {
        // Taken now because the script may destroy the widget, and the failure message below still
        // needs it.
        const std::string description = Describe(*widget);
        if (const auto* box = qobject_cast<QMessageBox*>(widget))
            messages.push_back(box->text().toStdString());

        const auto fitting = [&](bool lasting) {
            return std::ranges::find_if(expected, [&](const Expectation& candidate) {
                return candidate.lasting == lasting && candidate.fits(*widget);
            });
        };
        // Those that serve once go before lasting ones, and within each group the oldest wins.
        // With a lasting "Save" and a later single "Save changes", the first box saying "Save
        // changes?" goes to the single one and the next to the lasting one.
        const auto found = fitting(false) != expected.end() ? fitting(false) : fitting(true);
        if (found == expected.end()) {
            ADD_FAILURE() << "Unexpected " << description;
            ForceClosed(*widget);
            return;
        }
        // A copy, since erasing the expectation destroys its function. It must be erased before
        // the script runs, or a window that the script opens could be matched to it again.
        const auto script = found->script;
        if (!found->lasting)
            expected.erase(found);
        script(*widget);
        if (widget && widget->isVisible()) {
            ADD_FAILURE() << "The script left open the " << description;
            ForceClosed(*widget);
        }
    }

    WindowSystem m_Windows;
};

ScriptedUser::ScriptedUser() : m_Watcher(std::make_unique<Watcher>()) {}

ScriptedUser::~ScriptedUser()
{
    // Runs while m_Watcher still exists, and EXPECT goes on after a failure, so each one left over
    // is reported.
    for (const Expectation& left : m_Watcher->expected)
        EXPECT_TRUE(left.lasting) << "Expected, but it never came up: " << left.description;
}

void ScriptedUser::OnWindow(int formId, std::function<void(ScriptedForm&)> script)
{
    m_Watcher->expected.push_back({"window " + std::to_string(formId),
                                   [formId](QWidget& widget) {
                                       const FormWinTag* window = FormWinTag::Containing(&widget);
                                       return window && window->Form().Id() == formId;
                                   },
                                   [script](QWidget& widget) {
                                       ScriptedForm form(FormWinTag::Containing(&widget));
                                       script(form);
                                   }});
}

void ScriptedUser::OnMessage(const std::string& text, UserReply reply)
{
    m_Watcher->expected.push_back(ExpectMessage(text, [reply](QMessageBox& box) { Reply(box, reply); }));
}

void ScriptedUser::OnMessage(const std::string& text, const std::string& button)
{
    // Unlike a UserReply, this has no fallback to the default or escape button: the text must
    // match a visible, enabled button exactly.
    m_Watcher->expected.push_back(
        ExpectMessage(text, [button](QMessageBox& box) { ScriptedDialog(box).Click(button); }));
}

void ScriptedUser::OnEveryMessage(const std::string& text, UserReply reply)
{
    OnMessage(text, reply);
    // OnMessage has just added its expectation at the end, so back() is that one.
    m_Watcher->expected.back().lasting = true;
}

void ScriptedUser::OnMenu(std::function<void(ScriptedMenu&)> script)
{
    m_Watcher->expected.push_back(ExpectKind<QMenu>([script](QMenu& widget) {
        ScriptedMenu menu(widget);
        script(menu);
    }));
}

void ScriptedUser::OnMenu(const std::string& item)
{
    OnMenu([item](ScriptedMenu& menu) { menu.Choose(item); });
}

void ScriptedUser::OnFileDialog(std::optional<std::string> path)
{
    ExpectFileDialog(std::move(path), nullptr);
}

void ScriptedUser::OnFileDialog(std::optional<std::string> path, std::string& proposed)
{
    // The address is kept until the dialog is served and written only then, so `proposed` must
    // live that long.
    ExpectFileDialog(std::move(path), &proposed);
}

void ScriptedUser::ExpectFileDialog(std::optional<std::string> path, std::string* proposed)
{
    m_Watcher->expected.push_back(ExpectKind<QFileDialog>([path, proposed](QFileDialog& dialog) {
        if (proposed)
            *proposed = dialog.directory().filePath(dialog.findChild<QLineEdit*>("fileNameEdit")->text()).toStdString();
        if (!path)
            return dialog.reject();
        // A file that the dialog proposed would count before the name that is typed.
        dialog.findChild<QListView*>("listView")->clearSelection();
        // The name is set after the selection is cleared, and accept() is called through QDialog
        // because QFileDialog makes its own protected; the override still runs.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(ToQString(*path));
        static_cast<QDialog&>(dialog).accept();
        // A place that the dialog refuses leaves it open, and the user gives up.
        if (dialog.isVisible())
            dialog.reject();
    }));
}

void ScriptedUser::OnColorDialog(std::optional<std::uint32_t> color)
{
    m_Watcher->expected.push_back(ExpectKind<QColorDialog>([color](QColorDialog& dialog) {
        if (!color)
            return dialog.reject();
        // This constructor ignores the top byte and gives an opaque colour: 0xFF0000 is red.
        dialog.setCurrentColor(QColor(*color));
        dialog.accept();
    }));
}

void ScriptedUser::OnFontDialog(const std::string& family, int points, bool bold, bool italic)
{
    m_Watcher->expected.push_back(ExpectKind<QFontDialog>([=](QFontDialog& dialog) {
        if (family.empty())
            return dialog.reject();
        dialog.setCurrentFont(QFont(ToQString(family), points, bold ? QFont::Bold : QFont::Normal, italic));
        dialog.accept();
    }));
}

void ScriptedUser::OnDialog(const std::string& title, std::function<void(ScriptedDialog&)> script)
{
    m_Watcher->expected.push_back({"dialog \"" + title + "\"",
                                   [title](QWidget& widget) {
                                       // Form windows are left to OnWindow, but a message box or
                                       // file dialog whose title fits can be taken by this
                                       // expectation.
                                       return !FormWinTag::Containing(&widget) && widget.isModal() &&
                                              widget.windowTitle().contains(ToQString(title));
                                   },
                                   [script](QWidget& widget) {
                                       ScriptedDialog dialog(widget);
                                       script(dialog);
                                   }});
}

void ScriptedUser::StopProgressAt(int step)
{
    m_Watcher->stopAt = step;
}

const std::vector<int>& ScriptedUser::ProgressReached() const
{
    return m_Watcher->reached;
}

const std::vector<std::string>& ScriptedUser::Messages() const
{
    return m_Watcher->messages;
}

std::vector<FormWinTag*> ScriptedUser::ModelessWindows() const
{
    std::vector<FormWinTag*> windows = FormWinTag::OpenWindows();
    std::erase_if(windows, std::mem_fn(&FormWinTag::IsModal));
    return windows;
}

void ScriptedUser::CloseModelessWindows() const
{
    // Goes over a copy of the list, so closing a window does not disturb the loop.
    for (FormWinTag* window : ModelessWindows())
        FormWinClose(window);
}

void ScriptedDialog::Click(const std::string& text)
{
    // Hidden buttons are passed over, and the first visible one with the text decides: if it is
    // disabled the test fails, without a look at later ones.
    for (QAbstractButton* button : m_Dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && SeenText(button->text()) == text) {
            ASSERT_TRUE(button->isEnabled()) << "Button \"" << text << "\" is disabled";
            return button->click();
        }
    }
    ADD_FAILURE() << "The " << Describe(m_Dialog) << " has no button \"" << text << "\"";
}

std::vector<std::string> ScriptedDialog::Labels() const
{
    std::vector<std::string> texts;
    for (const QLabel* label : m_Dialog.findChildren<QLabel*>()) {
        // In a label, & marks a mnemonic only if the label has a buddy; otherwise it is shown, so
        // the text is taken as it stands.
        if (label->isVisible() && !label->text().isEmpty())
            texts.push_back(label->buddy() ? SeenText(label->text()) : label->text().toStdString());
    }
    return texts;
}

void ScriptedDialog::Accept()
{
    auto* dialog = qobject_cast<QDialog*>(&m_Dialog);
    // Only a QDialog can be accepted; any other modal widget fails the test here.
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
}

void ScriptedDialog::Cancel()
{
    m_Dialog.close();
}

void ScriptedDialog::Screenshot(const std::string& path) const
{
    EXPECT_TRUE(m_Dialog.grab().save(ToQString(path), "PNG")) << "Cannot write " << path;
}

std::vector<std::string> ScriptedMenu::EnabledItems() const
{
    std::vector<QAction*> items;
    CollectEnabled(m_Menu, items);
    std::vector<std::string> texts;
    for (const QAction* item : items)
        texts.push_back(SeenText(item->text()));
    return texts;
}

void ScriptedMenu::Choose(const std::string& item)
{
    std::vector<QAction*> items;
    CollectEnabled(m_Menu, items);
    const auto action = std::ranges::find(items, item, [](const QAction* each) { return SeenText(each->text()); });
    // The menu closes before the action runs, since the action may open a window and wait in it.
    // It also closes when the item is not found, so the code that opened it can go on.
    Dismiss();
    ASSERT_TRUE(action != items.end()) << "The menu does not offer \"" << item << "\"";
    (*action)->trigger();
}

void ScriptedMenu::Dismiss()
{
    m_Menu.close();
}
