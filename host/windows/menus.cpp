/*
 * Builds Qt menus from menu resources and brings the chosen command numbers back to a window. The
 * popup and the menu bar share two steps: Fill makes the actions from the resource rows, and
 * Prepare asks the window's form about their state just before they are shown. The number stored
 * in an action's data links the two steps.
 */
#include "windows/menus.h"

#include "windows/input_queue.h"
#include "windows/window.h"
#include "windows/window_resources.h"

#include <QMenu>
#include <QMenuBar>

namespace {

using OnCommand = std::function<void(int)>;

/// Gives a menu the items of its resource. Each action holds its command number, or its submenu's id.
void Fill(QMenu& menu, HINSTANCE module, int menuId, const OnCommand& onCommand)
{
    // Prepare reads this id back to tell the form which menu it is asking about.
    menu.menuAction()->setData(menuId);
    for (const ResourceRow& row : NeededResource(module, "menu", menuId)) {
        const std::string& word = row.Text(0);
        if (word == "title") {
            menu.setTitle(ToQString(row.Text(1)));
        } else if (word == "separator") {
            menu.addSeparator();
        } else if (word == "submenu") {
            Fill(*menu.addMenu(QString()), module, row.Number(1), onCommand);
        } else if (word == "item") {
            QAction* action = menu.addAction(ToQString(row.Text(2)));
            action->setData(row.Number(1));
            QObject::connect(action, &QAction::triggered, [onCommand, command = row.Number(1)] { onCommand(command); });
        } else {
            row.Reject("unknown line of a menu");
        }
    }
}

void Prepare(FormWinTag& window, MenuInfo& info, QMenu& menu)
{
    const MenuState state{info, menu.menuAction()->data().toInt()};
    window.Form().Send(FormEvent::SetMenuState, nullptr, ToFormValue(&state));
    for (QAction* action : menu.actions()) {
        // A submenu's action holds the submenu's id, so disabling that id greys the whole submenu.
        action->setEnabled(info.IsEnabled(action->data().toInt()));
        if (QMenu* submenu = QMenu::menuInAction(action))
            Prepare(window, info, *submenu);
    }
}

} // namespace

void MenuInfo::ChangeEnabledStatus(int item, bool enabled)
{
    if (enabled)
        m_Disabled.erase(item);
    else
        m_Disabled.insert(item);
}

void RunMenu(FormWinTag& window, MenuInfo& menu, QPoint where)
{
    // The choice is noted while the popup runs and sent after the popup is destroyed, so a command
    // that closes the window does not pull the dialog from under its child menu.
    std::optional<int> chosen;
    {
        QMenu popup(&window.Dialog());
        Fill(popup, menu.GetModule(), menu.GetMenuID(), [&chosen](int command) { chosen = command; });
        Prepare(window, menu, popup);
        InputQueue::LoseMouse(nullptr);
        popup.exec(where);
    }
    if (chosen)
        window.Command(*chosen);
}

QWidget* MakeMenuBar(FormWinTag& window, const std::vector<int>& menuIds)
{
    auto* bar = new QMenuBar(&window.Dialog());
    bar->setNativeMenuBar(false);
    const HINSTANCE module = window.Spec().module;
    for (const int id : menuIds) {
        QMenu* menu = bar->addMenu(QString());
        Fill(*menu, module, id, [&window](int command) { window.Command(command); });
        QObject::connect(menu, &QMenu::aboutToShow, [&window, module, id, menu] {
            // A fresh MenuInfo for each showing keeps what was disabled last time from carrying
            // over.
            MenuInfo info(module, id);
            Prepare(window, info, *menu);
        });
    }
    return bar;
}
