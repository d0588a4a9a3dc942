/*
 * Puts forms with procedures of their own inside controls of another form. An embedded page is
 * built at the first Load and then kept, while a tab control holds the page of the active tab only
 * and drops it when the tab changes. Binding a page lets its procedure supply the controls, then
 * loads their values, then tells it that the page is shown. In the tab control m_Active says which
 * tab counts, and m_Switching marks tab changes made by code, which must not be taken for clicks.
 */
#include "windows/controls/pages.h"

#include "host/base/scope.h"
#include "windows/window.h"

#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Made without a parent, since the tab widget takes it over in addTab. Being resizable, it fits
// the page to the view and scrolls only when the page's minimum height is larger.
QScrollArea* MakeScrollArea()
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, Look::kPage);
    area->setPalette(palette);
    return area;
}

} // namespace

// The handler captures this object, so a page must stay at its address; both controls hold it
// through a pointer. Without a procedure each event is answered with 0, which Bind takes as
// consent.
SubFormTag::SubFormTag(FormWinTag& window, QWidget* parent, FormMgrProc proc)
    : m_Form(window, parent,
             [this, proc](FormEvent event, FormObjTag* object, short id, long long value1, long long value2) {
                 return proc ? proc(&m_Form, event, object, id, value1, value2) : 0;
             })
{}

void SubFormTag::Bind()
{
    // Any answer but 0 turns the page down: the controls it has so far are hidden, no values are
    // loaded and PageShown is not sent.
    if (m_Form.Send(FormEvent::BindPage, nullptr, ToFormValue(this)) != 0) {
        for (const auto& control : m_Form.GetControls())
            control->SetVisible(false);
        return;
    }
    m_Form.Load();
    m_Form.Send(FormEvent::PageShown);
}

SubFormControl::SubFormControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding))
{
    MakeWidget<QWidget>();
}

void SubFormControl::Load()
{
    if (m_Page) {
        m_Page->Form().Load();
        return;
    }
    // The page must be stored before Place, which gives it the control's size, and it is shown
    // only after Bind has filled it.
    m_Page = std::make_unique<SubFormTag>(Form().Window(), Widget(), GetBinding().pageProc);
    Place();
    m_Page->Bind();
    m_Page->Form().Widget().show();
}

FormMgrTag* SubFormControl::InnerForm() const
{
    return m_Page ? &m_Page->Form() : nullptr;
}

void SubFormControl::Place()
{
    FormObjTag::Place();
    if (m_Page)
        m_Page->Form().Widget().resize(Widget()->size());
}

SubTabTag::SubTabTag(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Tabs(MakeWidget<QTabWidget>())
{
    for (const short id : item.tabs)
        m_Tabs.addTab(MakeScrollArea(), ToQString(LoadTabLabel(form.GetModule(), id)));
    // Connected after the tabs are added, because the first one added becomes current and would be
    // reported as a click.
    QObject::connect(&m_Tabs, &QTabWidget::currentChanged, Context(), [this](int index) { OnTabClicked(index); });
}

// m_Active equals the number of tabs when all of them are disabled.
short SubTabTag::ActiveTab() const
{
    return m_Active < m_Tabs.count() ? Item().tabs[static_cast<std::size_t>(m_Active)] : kNoControl;
}

// An unknown id gives the number of tabs, which callers take as not found: with tabs 5, 6 and 7,
// id 6 gives 1 and id 9 gives 3.
int SubTabTag::IndexOf(int tabId) const
{
    return static_cast<int>(std::ranges::find(Item().tabs, tabId) - Item().tabs.begin());
}

void SubTabTag::SetActiveTab(int tabId)
{
    const int index = IndexOf(tabId);
    if (index != m_Active && index < m_Tabs.count() && m_Tabs.isTabEnabled(index))
        SwitchTo(index);
}

void SubTabTag::DisableTab(int tabId)
{
    const int index = IndexOf(tabId);
    if (index == m_Tabs.count())
        return;
    {
        // Qt may choose another current tab when one is disabled or hidden. The guard keeps that
        // from counting as a click, and the active tab is then put back.
        const ScopedValue switching(m_Switching, true);
        m_Tabs.setTabEnabled(index, false);
        m_Tabs.setTabVisible(index, false);
        m_Tabs.setCurrentIndex(m_Active);
    }
    if (index != m_Active)
        return;
    // Takes the first tab still enabled. If there is none, the count itself becomes the index, and
    // Page then builds nothing.
    int first = 0;
    while (first < m_Tabs.count() && !m_Tabs.isTabEnabled(first))
        ++first;
    SwitchTo(first);
}

SubFormTag* SubTabTag::Page()
{
    if (!m_Page && m_Active < m_Tabs.count() && !Form().IsDetached())
        BuildPage();
    return m_Page.get();
}

void SubTabTag::Load()
{
    if (m_Page)
        m_Page->Form().Load();
    else
        Page();
}

FormMgrTag* SubTabTag::InnerForm() const
{
    return m_Page ? &m_Page->Form() : nullptr;
}

void SubTabTag::OnTabClicked(int index)
{
    // A click is also reported as index -1 when no tab is current.
    if (m_Switching || index < 0)
        return;
    const FormWinTag::Busy busy(Form().Window());
    if (Form().CommitTyping()) {
        SwitchTo(index);
        return;
    }
    // The tab widget has already moved when the signal arrives, so a refused commit has to move it
    // back.
    const ScopedValue switching(m_Switching, true);
    m_Tabs.setCurrentIndex(m_Active);
}

void SubTabTag::SwitchTo(int index)
{
    // Noted before DropPage gives the page away. A tab control that had no page yet stays without
    // one until Page or Load asks. DropPage must also run before m_Active changes, because it
    // finds the scroll area through it.
    const bool built = m_Page != nullptr;
    DropPage();
    m_Active = index;
    {
        const ScopedValue switching(m_Switching, true);
        m_Tabs.setCurrentIndex(index);
    }
    if (built)
        Page();
}

void SubTabTag::DropPage()
{
    if (!m_Page)
        return;
    FormMgrTag& page = m_Page->Form();
    page.Detach();
    // The focus is moved to the tabs before the page that holds it is hidden.
    if (page.Widget().isAncestorOf(page.Widget().window()->focusWidget()))
        m_Tabs.setFocus();
    // Takes the canvas back from the scroll area, which would otherwise delete it as its own. The
    // page goes to the window instead of being destroyed here, as a call from one of its controls
    // may still be running.
    ScrollArea().takeWidget();
    page.Widget().hide();
    Form().Window().Retire(std::move(m_Page));
}

void SubTabTag::BuildPage()
{
    const FormWinTag::Busy busy(Form().Window());
    const auto send = [this](SubTabMsgType message, long long value) {
        if (const SubTabProcType proc = GetBinding().tabProc)
            proc(this, message, ActiveTab(), value, 0);
    };
    FormMgrProc pageProc = nullptr;
    // The tab procedure writes the page's procedure through this address. If it does not, the page
    // has none and stays empty.
    send(SubTabMsgType::GetPageProc, ToFormValue(&pageProc));

    // Stored before Bind, so a procedure that asks for the page while it is being bound gets this
    // one and starts no second build.
    m_Page = std::make_unique<SubFormTag>(Form().Window(), nullptr, pageProc);
    QWidget& canvas = m_Page->Form().Widget();
    ScrollArea().setWidget(&canvas);
    // Keeps the canvas at least as tall as its content, which is what makes the area scroll.
    m_Page->Form().OnContentHeight([&canvas](int height) { canvas.setMinimumHeight(height); });
    m_Page->Bind();
    send(SubTabMsgType::PageShown, 0);
    Form().Window().UpdateTabOrder();
}

// Valid only while m_Active is the index of a tab; the constructor gave each tab a scroll area.
QScrollArea& SubTabTag::ScrollArea() const
{
    return *static_cast<QScrollArea*>(m_Tabs.widget(m_Active));
}
