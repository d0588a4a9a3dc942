/*
 * Lets the user pick a template of one kind, with a preview and buttons to copy, set up, delete or
 * download one. Each action that keeps the window open ends in Show, which rebuilds the list,
 * settles on a valid selection, reads that template and enables the buttons that suit it.
 * SelectStyleWindow then decides whether the caller's record takes over the selection.
 */
#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/preview.h"
#include "host/application/template_windows.h"
#include "host/base/command_map.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

#include <algorithm>

namespace {

class StyleSelection
{
public:
    // The box for inactive templates starts checked when the first template is itself hidden;
    // otherwise the list would lack it and Show would move to another. The flag is computed from
    // m_Selected, which must therefore be declared before it.
    StyleSelection(CustomFormType view, const CCustomStyle& start)
        : m_View(view), m_Selected(start.GetRecNum()), m_ShowInactive(CCustomStyle(m_Selected).GetIsHidden())
    {}

    short Run(HWND parent)
    {
        // The choice starts with an empty list, which Show fills once the window loads its data.
        return FormWinCreate({.module = GetVTWinInstance(),
                              .itemList = kSelectStyleWindow,
                              .proc = Proc,
                              .refCon = this,
                              .parent = parent,
                              .bindings = {Bind::Choice(&m_Selected, {}), Bind::Check(&m_ShowInactive)}});
    }

    CCustomStyle Selected() const { return CCustomStyle(m_Selected); }

private:
    static long long Proc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long value1, long long)
    {
        StyleSelection& selection = *FormWinGetRefCon<StyleSelection>(window);
        if (event == FormEvent::Click)
            return ToAnswer(selection.OnClick(window, id));
        if (event == FormEvent::LoadData || event == FormEvent::DataChanged)
            selection.Show(window);
        else if (event == FormEvent::Paint && selection.m_Style)
            selection.m_Style->m_GeneratePreview(window, true, FormValueAs<const PaintInfo>(value1));
        return 0;
    }

    ClickResult OnClick(FormWinTag* window, short id)
    {
        switch (id) {
        case SelectStyleControl::kCopy:
            Copy();
            break;
        case SelectStyleControl::kSetUp:
            // m_Style is not tested here: Show disables this button whenever no template could be
            // read.
            m_Style->m_Setup(window);
            break;
        case SelectStyleControl::kDelete:
            Delete();
            break;
        case SelectStyleControl::kDownload:
            return ClickResult::CloseWithId;
        default:
            return ClickResult::Default;
        }
        Show(window);
        return ClickResult::StayOpen;
    }

    void Copy()
    {
        const CCustomStyle source = Selected();
        // The copy becomes the selection, and the following Show displays it. If copying fails,
        // the former selection stays.
        if (const auto copy = DuplicateStyleReturnStyle(&source, m_View))
            m_Selected = copy->GetRecNum();
        else
            VTErrorMsgO(SelectStyleMessage::kNotCopied);
    }

    void Delete() const
    {
        constexpr int kTitle = 1;
        constexpr int kQuestion = 2;
        CCustomStyle element = Selected();
        const Util::TString question = Util::Substitute(HostString(kSelectStyleWindow, kQuestion), {element.GetName()});
        if (!ConfirmDeletionMsgO(HostString(kSelectStyleWindow, kTitle), question))
            return;
        // Read before the deletion, since afterwards there is no record left to read the graphic
        // files from. They are removed only once the record is gone, so a failed deletion leaves
        // the template complete.
        const StylePtr style = ReadStyle(element);
        if (!element.DeleteElement())
            VTErrorMsgO(SelectStyleMessage::kNotDeleted);
        else if (style)
            style->RemoveGraphicFiles();
    }

    /// Fills the list afresh and shows the selected template.
    void Show(FormWinTag* window)
    {
        using Hidden = EdListViewIter::Hidden;
        ValueList items;
        for (const CCustomStyle& element : ListCustomStyles({m_View}, m_ShowInactive ? Hidden::Include : Hidden::Skip))
            items.push_back({element.GetName(), element.GetRecNum()});
        // The selection can drop out of the list by deletion, or by hiding inactive templates. The
        // first item then takes its place, or no record when the list is empty.
        if (std::none_of(items.begin(), items.end(),
                         [this](const ChoiceItem& item) { return item.value == m_Selected; }))
            m_Selected = items.empty() ? kNoRecord : static_cast<RecNum>(items.front().value);
        FormObjSetChoices(FormWinGetObjHandle(window, SelectStyleControl::kList), std::move(items));
        FormMgrRefresh(FormWinGetMgrHandle(window));

        CCustomStyle element = Selected();
        m_Style = element.IsValid() ? MakeStyle(m_View, &element) : nullptr;
        // A template that cannot be read counts as none: there is no preview, and the buttons
        // below that need one are disabled.
        if (m_Style && !m_Style->m_Read({}, false, true))
            m_Style.reset();
        InvalidatePreview(window);

        // Every kind keeps a template to print with.
        const bool deletable = element.IsValid() && !element.GetIsPredefined() && ListCustomStyles({m_View}).size() > 1;
        // Deletion asks only for a valid record and not for a readable one, so a damaged template
        // can still be removed.
        FormWinEnableObj(window, SelectStyleControl::kDelete, deletable);
        for (const short id : {SelectStyleControl::kCopy, SelectStyleControl::kSetUp, FormButton::kOk})
            FormWinEnableObj(window, id, m_Style != nullptr);
    }

    CustomFormType m_View;
    RecNum m_Selected;
    bool m_ShowInactive;
    StylePtr m_Style;
};

} // namespace

short SelectStyleWindow(HWND parent, CustomFormType view, CCustomStyle& record)
{
    StyleSelection selection(view, record);
    const short closingId = selection.Run(parent);

    // The template that the user came with may have been renamed or deleted meanwhile.
    const bool wasStored = record.IsNotNew();
    record.SetRecNum(record.GetRecNum());
    // The caller's record changes on OK, or when it was stored before and no longer is. After any
    // other close it keeps its template, whatever was selected in the window.
    if (closingId == FormButton::kOk || (wasStored && !record.IsValid()))
        record = selection.Selected();
    return closingId;
}

void ELLaunchTemplatesPage()
{
    ExecuteCommand(CCommandAndArgs("vtw:templates_page"));
}
