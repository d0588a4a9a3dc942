// The basic customization window: logo, colours, fonts, company information and stamps.
#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/controls.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "customize/preview.h"
#include "customize/texts.h"
#include "customize/windows.h"
#include "host/application/access.h"
#include "host/base/command_map.h"
#include "host/base/messages.h"
#include "host/company/stored_values.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

#include <utility>

short CFormStyle::m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle* record,
                                       std::string_view entryName)
{
    const short result =
        RunBasicWindow(parent, window, {}, Util::CompareStrings(entryName, CustomizeEntry::kHeader) == 0);
    // Template selection starts on this template.
    if (record && result == WindowControl::kManageTemplates)
        *record = m_CustomStyle;
    return result;
}

short CFormStyle::RunBasicWindow(HWND parent, FormWinTag* window, const LetterheadFields& fields, bool headerEntry)
{
    MeasurePage();
    m_hCustomizeWin = window;

    // The bindings and the window hold addresses inside this local record, which therefore has to
    // last until the window closes.
    StyleEditTag edit;
    GetStyleData(edit);
    edit.headerEntry = headerEntry;
    const auto printed = [this](STYLE_FIELDS id) { return Bind::Check(m_FieldMgr.GetIsPrintedBinderByID(id)); };
    return WithAppliedColorScheme([&] {
        return FormWinCreate(
            {.module = GetStyleInstance(),
             .itemList = CustomizeWindow::kBasic,
             .proc = BasicCustomizationProcWrapper,
             .data = &edit,
             .refCon = this,
             .parent = parent,
             .bindings = {printed(fields.logo), Bind::Choice(GetColorSchemeBinder()), Bind::Choice(&edit.fontChoice),
                          printed(fields.name), printed(fields.address), printed(fields.fax), printed(fields.phone),
                          printed(fields.email), printed(fields.webSite), Bind::Check(PastDueStampBinder()),
                          Bind::Check(PrintStatusStampBinder())}});
    });
}

long long CFormStyle::m_BasicCustomizationProc(FormWinTag* window, FormEvent event, FormObjTag*, short id,
                                               long long value1, long long value2)
{
    switch (event) {
    case FormEvent::Create:
        ShowTemplateName(window);
        // The header entry begins in the additional window, which offers the button to this one.
        // Hiding the button back keeps the two windows from opening each other in turn.
        if (EditRecordOf(window).headerEntry)
            FormWinHideObj(window, WindowControl::kAdditionalCustomization);
        return 0;
    case FormEvent::Click: {
        // When this fails, the click is neither handled nor validated.
        if (!RequireLogoField())
            return 0;
        const ClickResult result = OnBasicClick(window, id);
        m_SetupValidate(window, FormWinGetMgrHandle(window), false);
        return ToAnswer(result);
    }
    case FormEvent::DataChanged:
        OnBasicDataChanged(window, id);
        return 0;
    case FormEvent::Revert:
        return -1;
    case FormEvent::LockForSave:
        // The name cannot be changed here: the save goes ahead whatever the list's lock answered.
        m_OnFormLock(window);
        return 0;
    case FormEvent::Validate:
        // The rules of the page come first, and m_Validate runs only when they pass. An answer of
        // 1 refuses.
        return m_SetupValidate(window, FormWinGetMgrHandle(window), false) ? m_Validate(window) : 1;
    case FormEvent::Save:
        // A failed save leaves m_SubWindowSaved as it was and offers no upload.
        if (!SaveOrWarn(window))
            return 1;
        // The old value decides and the new one is always true. After OK, which sets the flag, the
        // upload is offered at once; a save that finds the flag unset only records itself, and a
        // later Cancel can make the offer.
        if (std::exchange(m_SubWindowSaved, true))
            OfferUpload();
        return 0;
    default:
        return OnSharedWindowEvent(window, event, value1, value2);
    }
}

// Cases that break out of the switch end with a new preview; those that return, such as the
// closing buttons, skip it.
ClickResult CFormStyle::OnBasicClick(FormWinTag* window, short id)
{
    switch (id) {
    case FormButton::kOk:
        m_SubWindowSaved = true;
        return ClickResult::CloseWithId;
    case FormButton::kCancel:
        // The flag is cleared even when nothing has changed, because the exchange is evaluated
        // before m_Changed. The offer covers what was saved earlier, although this window itself
        // is cancelled.
        if (std::exchange(m_SubWindowSaved, false) && m_Changed)
            OfferUpload();
        return ClickResult::Cancel;
    case WindowControl::kManageTemplates:
    case WindowControl::kAdditionalCustomization:
        return ClickResult::CloseWithId;
    case WindowControl::kLayoutDesigner:
        return m_LockStyle(window) ? ClickResult::CloseWithId : ClickResult::StayOpen;

    case WindowControl::kPrintPreview:
        m_GeneratePreview(window, false, nullptr);
        break;
    case WindowControl::kUpdateInformation:
        ExecuteCommand(CCommandAndArgs("vtw:company_info"));
        break;
    case CompanyControl::kApplyColorScheme:
        // Choosing a scheme in the list only marks the template as changed; the colours follow
        // when this button applies the chosen scheme.
        ChangeColorScheme(m_ColorScheme);
        m_Changed = true;
        break;
    case FormatControl::kChangeFont:
        // Without the lock the font stays as it is, so the preview is not invalidated either.
        if (!m_LockStyle(nullptr))
            return ClickResult::Default;
        SetupFont(FormWinGetMgrHandle(window), SETUPFONT_TYPE::Interactive);
        break;
    case CompanyControl::kUseLogo:
        m_FormClickLogoCheckBox(window, id, EditRecordOf(window));
        break;
    case CompanyControl::kSelectLogo:
        m_FormClickSpecifyLogo(window, id, EditRecordOf(window));
        break;
    default:
        return ClickResult::Default;
    }
    InvalidatePreview(window);
    return ClickResult::Default;
}

void CFormStyle::OnBasicDataChanged(FormWinTag* window, short id)
{
    m_Changed = true;
    // Both choices wait for a button of their own, Change Font or Apply, so there is nothing yet
    // to validate or to preview.
    if (id == FormatControl::kFontChoice || id == CompanyControl::kColorScheme)
        return;

    FormMgrTag* form = FormWinGetMgrHandle(window);
    // The logo box has other boxes depending on it, which are set up before the validation below.
    // Any other control brings the tip, except for bill payments or without a valid record.
    if (id == CompanyControl::kUseLogo)
        m_SetupOtherCheckBoxes(form, EditRecordOf(window));
    else if (m_CustomStyle.IsValid() && m_CustomStyle.GetStyleView() != CustomFormType::BillPayment)
        OneTimeMessage(CustomizeMessage::kOverlapTip);
    m_SetupValidate(window, form, false);
    FormMgrRefresh(form);
    InvalidatePreview(window);
}

void CFormStyle::OfferUpload()
{
    // The question comes second, so a company without hosted templates is not asked. Any answer
    // but Yes leaves the stored template where it is.
    if (CompanyUsesHostedTemplates() &&
        VTActionMessageO(CustomizeMessage::kOfferUpload) == static_cast<int>(Answer::Yes))
        UploadStoredTemplate();
}
