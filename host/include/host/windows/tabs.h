// Tab controls and their pages. Every switch of tabs builds the page anew: SubTabMsgType::GetPageProc,
// FormEvent::BindPage, FormEvent::PageShown, SubTabMsgType::PageShown. The first page is built after
// FormEvent::LoadData, or earlier when it is asked for.
#pragma once

#include "host/base/handles.h"
#include "host/windows/bindings.h"
#include "host/windows/form_events.h"

/// The tab control that a control is, or null.
SubTabTag* FOSubTabGetSubTabHandle(FormObjTag* object);
/// The data record of the control's window.
void* FOSubGetDataHandle(const SubTabTag* tabs);
/// The same, as the type that the window's creator gave.
template <typename T>
T* FOSubGetDataHandle(const SubTabTag* tabs)
{
    return static_cast<T*>(FOSubGetDataHandle(tabs));
}
/// The page being shown.
SubFormTag* FOSubTabGetSubFormHandle(SubTabTag* tabs);
/// The id of the tab being shown: at first, that of the first enabled one.
short FOSubTabGetActiveTab(const SubTabTag* tabs);
/// Shows an enabled tab.
void FOSubTabSetActiveTab(SubTabTag* tabs, int tabId);
/// Hides a tab; it keeps its index.
void FOSubTabDisableTab(SubTabTag* tabs, int tabId);
/// The id of the tab of that index, or kNoControl.
short FOSubTabGetTabID(const SubTabTag* tabs, int index);

/// The manager of a page's controls.
FormMgrTag* SubFormGetFormMgrHandle(SubFormTag* page);
/// The manager of the page shown in a window's tab control, or null.
FormMgrTag* FormWinGetActivePage(FormWinTag* window, int tabControlId);
/// Gives a page its controls, during FormEvent::BindPage. False, and logged, when the item list is missing or the
/// bindings do not fit it; they are disposed of either way.
bool SubFormSetOffsets(SubFormTag* page, HINSTANCE module, int itemList, int layout, BindingList bindings);
