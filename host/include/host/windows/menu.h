#pragma once

#include "host/base/handles.h"

#include <set>

/// A menu of the resources, with its submenus, and which of its items can be chosen.
class MenuInfo
{
public:
    MenuInfo(HINSTANCE module, int menuId) : m_Module(module), m_MenuId(menuId) {}

    /// The module whose resources hold the menu, and the menu's id.
    HINSTANCE GetModule() const { return m_Module; }
    int GetMenuID() const { return m_MenuId; }

    /// Enables or disables the item of a command number, or the submenu of a menu id.
    void ChangeEnabledStatus(int item, bool enabled);
    /// Whether the item can be chosen.
    bool IsEnabled(int item) const { return !m_Disabled.contains(item); }

private:
    HINSTANCE m_Module;
    int m_MenuId;
    std::set<int> m_Disabled;
};

/// The value of FormEvent::SetMenuState.
struct MenuState
{
    MenuInfo& menu;
    int menuId; ///< The menu itself, or the submenu that is being prepared.
};
