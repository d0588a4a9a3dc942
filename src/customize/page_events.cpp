// Routes the events of tab controls and their pages to the template.
#include "core/form_style.h"
#include "customize/controls.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "customize/preview.h"
#include "customize/texts.h"
#include "host/company/stored_values.h"
#include "host/graphics/device_context.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "host/windows/tabs.h"

namespace {

// Pairs a tab with the method that binds its page. StyleSubFormProc searches the table by the tab
// in the edit record, so a new page needs a row here before its controls are bound.
struct PageBinder
{
    int tabId;
    bool (CFormStyle::*bind)(SubFormTag*);
};

constexpr PageBinder kPageBinders[] = {{FieldTab::kHeader, &CFormStyle::m_SetupHeaderOffsets},
                                       {FieldTab::kBoxes, &CFormStyle::m_SetupBoxesOffsets},
                                       {FieldTab::kColumns, &CFormStyle::m_SetupColumnsOffsets},
                                       {FieldTab::kFooter, &CFormStyle::m_SetupOthersOffsets},
                                       {FieldTab::kFormat, &CFormStyle::m_SetupFormatOffsets},
                                       {FieldTab::kProgressColumns, &CFormStyle::m_SetupColumns2Offsets},
                                       {FieldTab::kCompany, &CFormStyle::m_SetupCompanyOffsets},
                                       {FieldTab::kPrinter, &CFormStyle::m_SetupPrintSetupOffsets},
                                       {FieldTab::kVisibleFields, &CFormStyle::SetupFieldsOffsets},
                                       {FieldTab::kAdvancedHeader, &CFormStyle::m_SetupAdvHeaderOffsets},
                                       {FieldTab::kAdvancedPrint, &CFormStyle::m_SetupAdvPrintOffsets}};

} // namespace

// Answers 1 for the messages it handles and 0 for the rest.
long long StyleSubTabProc(SubTabTag* tabs, SubTabMsgType message, short tabId, long long value1, long long)
{
    StyleEditTag& edit = *FOSubGetDataHandle<StyleEditTag>(tabs);
    if (message == SubTabMsgType::GetPageProc) {
        *FormValueAs<FormMgrProc>(value1) = StyleSubFormProc;
        // Recorded when the page's procedure is asked for, because StyleSubFormProc and the
        // handlers below know the current page only by this value. With a stale tab, the wrong
        // binder would run.
        edit.tabID = tabId;
        return 1;
    }
    // The Format page has the same step under PageShown in m_SetupSubFormProc; the Print page gets
    // it here.
    if (message == SubTabMsgType::PageShown && tabId == FieldTab::kAdvancedPrint) {
        edit.style->ShowPrintTrailingZerosUI(SubFormGetFormMgrHandle(FOSubTabGetSubFormHandle(tabs)));
        return 1;
    }
    return 0;
}

long long StyleSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id, long long value1,
                           long long value2)
{
    const StyleEditTag& edit = EditRecordOf(page);
    // Binding is the one event handled outside the template's own method, as it has to pick a
    // binder first.
    if (event != FormEvent::BindPage)
        return edit.style->m_SetupSubFormProc(page, event, object, id, value1, value2);

    for (const PageBinder& binder : kPageBinders) {
        // The binders answer true on success, and the negation turns that into 0, so a page that
        // could not be bound answers 1. A tab without a row also ends in 0.
        if (binder.tabId == edit.tabID)
            return !(edit.style->*binder.bind)(FormValueAs<SubFormTag>(value1));
    }
    return 0;
}

// Sends each event on to the method for it and answers 0 whatever happened. Clicks and data
// changes are separate events: clicks open dialogs or act on columns, while data changes update
// the controls that depend on a value.
long long CFormStyle::m_SetupSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id,
                                         long long value1, long long)
{
    switch (event) {
    case FormEvent::PageShown:
        if (EditRecordOf(page).tabID == FieldTab::kFormat)
            ShowPrintTrailingZerosUI(page);
        // Setting a page up can switch and reorder fields.
        InvalidatePreview(FormWinHandleFromWindow(FormMgrGetWindow(page)));
        break;
    case FormEvent::Click:
        m_SetupButtonClick(page, id);
        break;
    case FormEvent::DataChanged:
        OnPageDataChanged(page, object, id);
        break;
    case FormEvent::DrawPane:
        m_SetupEnhanceBkgnd(page, id, FormValueAs<GDrawDevice>(value1));
        break;
    default:
        break;
    }
    return 0;
}

void CFormStyle::m_SetupButtonClick(FormMgrTag* page, short id)
{
    switch (EditRecordOf(page).tabID) {
    case FieldTab::kFormat:
        // The id is tested first, so that the template is locked only for a click that is going to
        // change it.
        if (id == FormatControl::kChangeFont && m_LockStyle(nullptr))
            SetupFont(page, SETUPFONT_TYPE::Interactive);
        break;
    case FieldTab::kCompany:
        if (FormLogoField* logo = RequireLogoField()) {
            // The box is bound to the field, so a printed logo here means that the box was just
            // ticked and a picture is wanted. Clearing it opens no dialog;
            // SetupCompanyFieldDataChanged brings the other controls in line.
            const bool wantsLogo =
                id == CompanyControl::kSelectLogo || (id == CompanyControl::kUseLogo && logo->GetIsPrinted());
            if (wantsLogo && m_LockStyle(nullptr))
                ChooseLogo(page, id, *logo);
        }
        break;
    case FieldTab::kColumns:
    case FieldTab::kProgressColumns:
        OnColumnClick(page, id);
        break;
    }
}

void CFormStyle::OnPageDataChanged(FormMgrTag* page, FormObjTag* object, short id)
{
    // Set before the tab is looked at, so that a change on a page without a case below still
    // counts.
    m_Changed = true;
    switch (EditRecordOf(page).tabID) {
    case FieldTab::kHeader:
    case FieldTab::kAdvancedHeader:
        SetupHeaderFieldDataChanged(page, object, id);
        break;
    case FieldTab::kBoxes:
        SetupBoxesFieldDataChanged(page, object, id);
        break;
    case FieldTab::kColumns:
    case FieldTab::kProgressColumns:
    case FieldTab::kAdvancedBody:
        SetupColumnsFieldDataChanged(page, object, id);
        break;
    case FieldTab::kFooter:
    case FieldTab::kAdvancedFooter:
        SetupOthersFieldDataChanged(page, object, id);
        break;
    case FieldTab::kCompany:
        SetupCompanyFieldDataChanged(page, object, id);
        break;
    case FieldTab::kPrinter:
        SetupPrintSetupFieldDataChanged(page, object, id);
        break;
    case FieldTab::kAdvancedPrint:
        // The Print page holds controls of both the Printer and the Format page, so both handlers
        // see the change, the printer's first.
        SetupPrintSetupFieldDataChanged(page, object, id);
        [[fallthrough]];
    case FieldTab::kFormat:
        SetupFormatFieldDataChanged(page, object, id);
        break;
    }
    // The handlers may have changed bound values other than the one edited, so the whole page is
    // refreshed after them.
    FormMgrRefresh(page);

    FormWinTag* pageWindow = FormWinHandleFromWindow(FormMgrGetWindow(page));
    // What follows is only for pages in the additional customization window; elsewhere the work
    // ends with the refresh.
    if (FormMgrGetFormID(FormWinGetMgrHandle(pageWindow)) != CustomizeWindow::kAdditional)
        return;
    OneTimeMessage(CustomizeMessage::kOverlapTip);
    // A change that comes without an object, or from one without a window, is neither validated
    // nor shown in the preview here. Otherwise validation goes first, so the preview is redrawn
    // from the state it leaves behind.
    if (HWND handle = object ? FormObjGetWindow(object) : nullptr) {
        FormWinTag* window = FormWinHandleFromWindow(handle);
        m_SetupValidate(window, page, true);
        InvalidatePreview(window);
    }
}
