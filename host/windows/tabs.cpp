/*
 * Gives access to tab controls and the forms on their pages, passing a null handle through as
 * null, false or kNoControl. That lets the lookups be chained without checks between them, as
 * FormWinGetActivePage does from window to tab control to page to form.
 */
#include "host/windows/tabs.h"

#include "host/windows/form_window.h"
#include "windows/controls/pages.h"

SubTabTag* FOSubTabGetSubTabHandle(FormObjTag* object)
{
    // Null also when the object is some other kind of control.
    return dynamic_cast<SubTabTag*>(object);
}

void* FOSubGetDataHandle(const SubTabTag* tabs)
{
    return tabs ? FormMgrGetDataHandle(&tabs->Form()) : nullptr;
}

SubFormTag* FOSubTabGetSubFormHandle(SubTabTag* tabs)
{
    return tabs ? tabs->Page() : nullptr;
}

short FOSubTabGetActiveTab(const SubTabTag* tabs)
{
    return tabs ? tabs->ActiveTab() : kNoControl;
}

void FOSubTabSetActiveTab(SubTabTag* tabs, int tabId)
{
    if (tabs)
        tabs->SetActiveTab(tabId);
}

void FOSubTabDisableTab(SubTabTag* tabs, int tabId)
{
    if (tabs)
        tabs->DisableTab(tabId);
}

short FOSubTabGetTabID(const SubTabTag* tabs, int index)
{
    // With three tabs, indexes 0 to 2 are valid, while -1 and 3 give kNoControl. The signed size
    // keeps the comparison with an int free of conversion.
    const bool exists = tabs && index >= 0 && index < std::ssize(tabs->Item().tabs);
    return exists ? tabs->Item().tabs[static_cast<std::size_t>(index)] : kNoControl;
}

FormMgrTag* SubFormGetFormMgrHandle(SubFormTag* page)
{
    return page ? &page->Form() : nullptr;
}

FormMgrTag* FormWinGetActivePage(FormWinTag* window, int tabControlId)
{
    SubTabTag* tabs = FOSubTabGetSubTabHandle(FormWinGetObjHandle(window, tabControlId));
    return SubFormGetFormMgrHandle(FOSubTabGetSubFormHandle(tabs));
}

bool SubFormSetOffsets(SubFormTag* page, HINSTANCE module, int itemList, int layout, BindingList bindings)
{
    // False means either that there is no page or that its form could not be built.
    return page && page->Form().Build(module, itemList, layout, std::move(bindings));
}
