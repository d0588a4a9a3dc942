// The additional customization window: the fields' screen and print settings, page by page.
#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/controls.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "customize/preview.h"
#include "customize/windows.h"
#include "host/application/payment_forms.h"
#include "host/base/messages.h"
#include "host/company/preferences.h"
#include "host/windows/form_window.h"
#include "host/windows/tabs.h"

namespace {

FormMgrTag* ActivePage(FormWinTag* window)
{
    return FormWinGetActivePage(window, WindowControl::kAdditionalTabs);
}

void ShowTabAt(FormWinTag* window, int index)
{
    SubTabTag* tabs = FOSubTabGetSubTabHandle(FormWinGetObjHandle(window, WindowControl::kAdditionalTabs));
    FOSubTabSetActiveTab(tabs, FOSubTabGetTabID(tabs, index));
}

/// A payment template that is the default, or that its form is using, must stay active; the user is told so.
bool MayBeMadeInactive(const CCustomStyle& element)
{
    constexpr int kWarnings = 2001;
    constexpr int kReceiptInUse = 2954;
    constexpr int kBillPaymentInUse = 2972;
    // Without a valid record there is no template to compare with those in use, so nothing stands
    // against the change.
    if (!element.IsValid())
        return true;

    const PrefsTag& prefs = *PrefGetPrefHandle();
    const RecNum number = element.GetRecNum();
    int warning = 0;
    // A template has one view, so at most one of the two blocks sets the warning.
    if (element.GetStyleView() == CustomFormType::PaymentReceipt &&
        (element == prefs.GetStyle(TemplateUse::PaymentReceipt) ||
         number == CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId()))
        warning = kReceiptInUse;
    // Bill payments have two forms, by check and by credit card, and a template current in either
    // of them is held active just like the default one.
    if (element.GetStyleView() == CustomFormType::BillPayment &&
        (element == prefs.GetStyle(TemplateUse::BillPayment) ||
         number == CBillPmtCheckForm::GetCurrentBillPmtTransTemplateId() ||
         number == CBillPmtCreditCardForm::GetCurrentBillPmtTransTemplateId()))
        warning = kBillPaymentInUse;

    if (warning != 0)
        WarnMsgO(GetVTWinInstance(), kWarnings, warning);
    return warning == 0;
}

} // namespace

short CFormStyle::m_AdvancedCustomization(HWND parent, FormWinTag* window, std::string_view entryName)
{
    constexpr int kFooterTabIndex = 3;
    m_hCustomizeWin = window;
    MeasurePage();

    // The window works on the address of this local record, so the record has to outlive it:
    // FormWinCreate returns only with the id that closed the window.
    StyleEditTag edit;
    GetStyleData(edit);
    edit.headerEntry = Util::CompareStrings(entryName, CustomizeEntry::kHeader) == 0;
    // The footer entry opens the footer tab only while prepayments are enabled; otherwise the
    // window starts on its first tab. The index arrives as value1 of the Create event.
    const bool footerFirst = PrefGetPrefHandle()->GetPrePaymentEnabled("PREPAYMENT_ALL") &&
                             Util::CompareStrings(entryName, CustomizeEntry::kFooter) == 0;
    const short result = FormWinCreate({.module = GetStyleInstance(),
                                        .itemList = CustomizeWindow::kAdditional,
                                        .proc = AdvancedCustomizationProcWrapper,
                                        .data = &edit,
                                        .refCon = this,
                                        .parent = parent,
                                        .createValue = footerFirst ? kFooterTabIndex : 0,
                                        .bindings = {Bind::Check(&edit.isHidden), Bind::Tabs(StyleSubTabProc)}});
    TrackCustomizationResult(result, "AdditionalCustomization");
    return result;
}

long long CFormStyle::m_AdvancedCustomizationProc(FormWinTag* window, FormEvent event, FormObjTag*, short id,
                                                  long long value1, long long value2)
{
    switch (event) {
    case FormEvent::Create:
        ShowTemplateName(window);
        // Who came by the header entry has not passed through the basic window, so the way to it
        // is offered here. The basic window hides its own button to this window in the same case.
        if (EditRecordOf(window).headerEntry)
            FormWinShowObj(window, WindowControl::kBasicCustomization);
        // Zero stands for the first tab, for which no switch is made.
        if (value1 != 0)
            ShowTabAt(window, static_cast<int>(value1));
        return 0;
    case FormEvent::LoadData: {
        const Result result = m_getData(window);
        if (IsLumastepForm())
            FormWinHideObj(window, FormButton::kDefault);
        return result;
    }
    case FormEvent::Click: {
        // The click is handled first and the whole form validated after it, so the rules see what
        // the click changed. The answer comes from the click alone.
        const ClickResult result = OnAdditionalClick(window, id);
        m_SetupValidate(window, FormWinGetMgrHandle(window), false);
        return ToAnswer(result);
    }
    case FormEvent::DataChanged: {
        const long long answer = OnAdditionalDataChanged(id);
        InvalidatePreview(window);
        return answer;
    }
    case FormEvent::Validate:
        // An answer of 0 lets the event go on, so success is turned round here and for Save: a
        // page that passes gives 0, one that fails gives 1.
        return !m_SetupValidate(window, ActivePage(window), false);
    case FormEvent::Save:
        return !SaveOrWarn(window);
    default:
        return OnSharedWindowEvent(window, event, value1, value2);
    }
}

ClickResult CFormStyle::OnAdditionalClick(FormWinTag* window, short id)
{
    switch (id) {
    case FormButton::kOk:
        // The basic window reads this flag when it is saved or cancelled, to decide whether to
        // offer an upload.
        m_SubWindowSaved = true;
        return ClickResult::CloseWithId;
    case FormButton::kCancel:
        return ClickResult::Cancel;
    case WindowControl::kBasicCustomization:
        return ClickResult::CloseWithId;
    case WindowControl::kLayoutDesigner:
        // The designer is reached only with the template locked; without the lock this window
        // stays open.
        return m_LockStyle(window) ? ClickResult::CloseWithId : ClickResult::StayOpen;

    case WindowControl::kPrintPreview:
        m_GeneratePreview(window, false, nullptr);
        break;
    case FormButton::kDefault: {
        // Only the active page is set to its defaults. The result is passed on as the click's
        // answer, so this case leaves before the shared ending.
        const Result result = m_SetupDefault(window, ActivePage(window));
        InvalidatePreview(window);
        return static_cast<ClickResult>(result);
    }
    default:
        return ClickResult::Default;
    }
    InvalidatePreview(window);
    return ClickResult::Default;
}

// Answers 0 to accept the change and 1 to refuse it. Only the name and an accepted change of the
// inactive box mark the template as changed here.
long long CFormStyle::OnAdditionalDataChanged(short id)
{
    if (id == WindowControl::kName) {
        m_Changed = true;
        return 0;
    }
    if (id != WindowControl::kInactive)
        return 0;
    // Whichever way the box goes, a payment template in use keeps its state.
    if (!MayBeMadeInactive(m_CustomStyle))
        return 1;
    m_Changed = true;
    return 0;
}
