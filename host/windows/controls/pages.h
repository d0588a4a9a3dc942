// Pages, and the controls that show them.
#pragma once

#include "windows/form.h"

class QScrollArea;
class QTabWidget;

/// A form inside a control, with a procedure of its own.
struct SubFormTag
{
public:
    /// An empty page in `parent`.
    SubFormTag(FormWinTag& window, QWidget* parent, FormMgrProc proc);

    FormMgrTag& Form() { return m_Form; }
    /// Has the procedure give the page its controls, and shows their values.
    void Bind();

private:
    FormMgrTag m_Form;
};

/// A page embedded in a form.
class SubFormControl : public FormObjTag
{
public:
    SubFormControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    void Load() override;
    FormMgrTag* InnerForm() const override;

private:
    void Place() override;

    std::unique_ptr<SubFormTag> m_Page;
};

/// A tab control. It holds only the page being shown.
struct SubTabTag : FormObjTag
{
public:
    SubTabTag(FormMgrTag& form, const ItemDescription& item, Binding binding);

    short ActiveTab() const;
    void SetActiveTab(int tabId);
    void DisableTab(int tabId);
    /// The page being shown, built now if it has not been; null when every tab is disabled.
    SubFormTag* Page();

    void Load() override;
    FormMgrTag* InnerForm() const override;

private:
    int IndexOf(int tabId) const;
    void OnTabClicked(int index);
    void SwitchTo(int index);
    void DropPage();
    void BuildPage();
    QScrollArea& ScrollArea() const;

    QTabWidget& m_Tabs;
    int m_Active = 0;
    bool m_Switching = false;
    std::unique_ptr<SubFormTag> m_Page;
};
