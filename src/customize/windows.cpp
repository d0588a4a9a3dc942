// What the three customization windows share: loading, resetting, validating and saving.
#include "customize/windows.h"
#include "core/style_errors.h"

#include "core/form_style.h"
#include "customize/controls.h"
#include "customize/page_rules.h"
#include "customize/texts.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/company/preferences.h"
#include "host/graphics/stamps.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "host/windows/tabs.h"

#include <algorithm>

namespace {

using WindowHandler = long long (CFormStyle::*)(FormWinTag*, FormEvent, FormObjTag*, short, long long, long long);

// The window procedures differ only in the member function that they pass. The other arguments go
// on unchanged, in the order that WindowHandler lays down.
template <typename... Arguments>
long long Forward(WindowHandler handler, FormWinTag* window, Arguments... arguments)
{
    CFormStyle* style = FormWinGetRefCon<CFormStyle>(window);
    return style ? (style->*handler)(window, arguments...) : 0;
}

int ListOf(FormWinTag* window)
{
    return FormMgrGetFormID(FormWinGetMgrHandle(window));
}

SubTabTag* TabsOf(FormWinTag* window, short id)
{
    return FOSubTabGetSubTabHandle(FormWinGetObjHandle(window, id));
}

void DisableProgressColumnsUnlessUsed(SubTabTag* tabs, CustomFormType kind)
{
    // Either setting is enough, but only for an invoice: an invoice with one of them on keeps the
    // tab, while another kind loses it even with both on.
    const bool billsInParts = ProgressBillingEnabled() || PrefGetPrefHandle()->GetSalesOrderEnableFlag();
    if (kind != CustomFormType::Invoice || !billsInParts)
        FOSubTabDisableTab(tabs, FieldTab::kProgressColumns);
}

/// A payment receipt has no footer of its own.
void DisableFooterOfReceipt(SubTabTag* tabs, CustomFormType kind)
{
    if (kind == CustomFormType::PaymentReceipt)
        FOSubTabDisableTab(tabs, FieldTab::kFooter);
}

/// Only fonts and company information of a predefined template can be changed.
void RestrictToPredefined(FormWinTag* window, SubTabTag* tabs)
{
    using namespace FieldTab;
    for (const int tab : {kHeader, kBoxes, kColumns, kProgressColumns, kFooter, kPrinter})
        FOSubTabDisableTab(tabs, tab);
    // The tab that was active may be among those just disabled, so the window is moved to one that
    // stays usable.
    FOSubTabSetActiveTab(tabs, kFormat);
    FormWinDisableObj(window, WindowControl::kName);
    FormWinDisableObj(window, WindowControl::kLayoutDesigner);
}

void HideStampsThatKindLacks(FormMgrTag* form, const FormFieldManager& fields)
{
    if (!HasStatusStamp(fields))
        ShowControls(form, FormatControl::kStatusStampControls, false);
    // Past due controls need both the field and the feature; lacking either one hides them,
    // whatever was decided for the status stamp.
    if (!fields.GetFieldByID(PASTDUE) || !IsPastDueStampFeatureEnabled())
        ShowControls(form, FormatControl::kPastDueStampControls, false);
}

} // namespace

long long StyleSetupProcShell(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2)
{
    return Forward(&CFormStyle::m_SetupProc, window, event, object, id, value1, value2);
}

long long BasicCustomizationProcWrapper(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                        long long value1, long long value2)
{
    return Forward(&CFormStyle::m_BasicCustomizationProc, window, event, object, id, value1, value2);
}

long long AdvancedCustomizationProcWrapper(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                           long long value1, long long value2)
{
    return Forward(&CFormStyle::m_AdvancedCustomizationProc, window, event, object, id, value1, value2);
}

void ShowTemplateName(FormWinTag* window)
{
    FormObjTag* label = FormWinGetObjHandle(window, WindowControl::kName);
    FormObjSetTitle(label, EditRecordOf(window).Name());
    FormObjSetFont(label, FormFont::Bold);
}

void CFormStyle::MeasurePage()
{
    m_PageInfo.SetWhichPrinter(GetPrinterKind());
    m_PageInfo.RefreshMetrics(m_PrinterType);
}

// Runs a window while m_ColorScheme holds the scheme on show, then settles which one the template
// keeps. Say the template has A and B is applied: both members are B while the window runs.
// Cancelling, or closing with B untouched, gives back A; choosing C and closing in another way
// keeps C. So a scheme that was merely on show does not become the template's own.
short CFormStyle::WithAppliedColorScheme(const std::function<short()>& runWindow)
{
    const ColorScheme before = m_ColorScheme;
    // The reset happens as the function returns, after the comparison below has used the shown
    // scheme. The emptied value then tells m_getData that no window is running under this wrapper.
    const ScopeExit closed([this] { m_ShownColorScheme.reset(); });
    ShowAppliedColorScheme();
    const short result = runWindow();
    if (result == FormButton::kCancel || m_ColorScheme == m_ShownColorScheme)
        m_ColorScheme = before;
    return result;
}

void CFormStyle::ShowAppliedColorScheme()
{
    // None means that no scheme is applied, and the template's own colours are then the ones
    // shown.
    if (const ColorScheme applied = AppliedColorScheme(); applied != ColorScheme::None)
        m_ColorScheme = applied;
    m_ShownColorScheme = m_ColorScheme;
}

// Handles what the windows have in common; an event that is not listed answers 0. Calls that
// report success as true are inverted where the window expects 0 for success, as with Lock.
long long CFormStyle::OnSharedWindowEvent(FormWinTag* window, FormEvent event, long long value1, long long value2)
{
    switch (event) {
    case FormEvent::LoadData:
        return m_getData(window);
    case FormEvent::Paint:
        return m_GeneratePreview(window, true, FormValueAs<const PaintInfo>(value1));
    case FormEvent::Lock:
        return !m_LockStyle(window);
    case FormEvent::IsDirty:
        return m_Changed;
    case FormEvent::QueryClose:
        return DiscardOnCloseBox(value2);
    case FormEvent::LockForSave:
        return m_OnFormLock(window);
    case FormEvent::UnlockAfterSave:
        EdListReleaseLockList(GetCustomStyleListPtr());
        return 0;
    case FormEvent::Restart:
    case FormEvent::Destroy:
        m_ReleaseStyleLock();
        return 0;
    default:
        return 0;
    }
}

Result CFormStyle::m_getData(FormWinTag* window)
{
    if (m_ReadDuringSetup) {
        // However briefly the window before this one was open, what was cancelled there must go.
        ForgetLastRead();
        UnloadLogoImage();
        if (!m_Read(Util::TString(m_StyleName), true, true))
            ReportStyleError(StyleError::NotRead);
        // A template that was read only now shows its own scheme.
        if (m_ShownColorScheme)
            ShowAppliedColorScheme();
    }
    StyleEditTag& edit = EditRecordOf(window);
    // The record is filled after any reading above, so the controls start from what was just read
    // and not from the values of an earlier window.
    GetStyleData(edit);

    if (ListOf(window) == CustomizeWindow::kSetup) {
        SubTabTag* tabs = TabsOf(window, WindowControl::kSetupTabs);
        if (IsPredefined())
            RestrictToPredefined(window, tabs);
        FOSubTabDisableTab(tabs, FieldTab::kVisibleFields);
        DisableProgressColumnsUnlessUsed(tabs, m_View);
        // Taken after RestrictToPredefined, which may have moved the window to the format tab.
        // m_SetupDefault later goes by this number to decide which controls to refresh.
        edit.tabID = FOSubTabGetActiveTab(tabs);
        m_SetupOtherCheckBoxes(FormWinGetActivePage(window, WindowControl::kSetupTabs), edit);
        DisableFooterOfReceipt(tabs, m_View);
        return kOk;
    }

    FormMgrTag* form = FormWinGetMgrHandle(window);
    if (ListOf(window) == CustomizeWindow::kBasic) {
        HideStampsThatKindLacks(form, m_FieldMgr);
        // No tab control is consulted for the basic window, so the record takes over the tab
        // number kept in m_hStyleFields.
        edit.tabID = m_hStyleFields.tabID;
    } else {
        SubTabTag* tabs = TabsOf(window, WindowControl::kAdditionalTabs);
        DisableProgressColumnsUnlessUsed(tabs, m_View);
        DisableFooterOfReceipt(tabs, m_View);
    }
    // Reached by the basic and the additional window only, as the tabbed setup window has returned
    // above.
    if (m_View == CustomFormType::BillPayment)
        FormWinHideObj(window, WindowControl::kLayoutDesigner);
    m_SetupOtherCheckBoxes(form, edit);
    return kOk;
}

// Puts the template back to its defaults. A predefined one just loses its fonts, without a
// question; for others the user must confirm, and the whole record is then loaded afresh. A
// refused lock or a declined question also answers kOk, but leaves m_Changed as it was.
Result CFormStyle::m_SetupDefault(FormWinTag* window, FormMgrTag* page)
{
    if (!m_LockStyle(window))
        return kOk;
    StyleEditTag& edit = EditRecordOf(window);
    if (edit.isPredefined) {
        RemoveAllFonts();
    } else if (VTConfirmMsgO(m_DefaultsMsgList, m_DefaultsMsgIndex)) {
        // Set aside because GetStyleData refills the record, and a reset must not undo the name
        // that the user has typed.
        const auto name = edit.name;
        m_GetDefaults(StyleGetDefaultOption::Complete);
        GetStyleData(edit);
        edit.name = name;
        SynchronizeFields(page);
        if (edit.tabID == FieldTab::kPrinter)
            m_SetupPrintSetupTab(page);
    } else {
        // Declining gives back the lock that was taken at the top, since nothing is going to be
        // changed under it.
        m_ReleaseStyleLock();
        return kOk;
    }

    // Both kinds of reset affect fonts, so this stands outside the branches; the controls are set
    // up only if their tab is the one showing.
    if (edit.tabID == FieldTab::kFormat)
        SetupFont(page, SETUPFONT_TYPE::Quiet);
    SetupPrintTrailingZero(page);
    // The whole window: the inactive box, outside the pages, is reset with the rest and must not show otherwise.
    FormWinRefresh(window);
    m_Changed = true;
    return kOk;
}

// Checks a name in a fixed order: empty is refused, the stored name is accepted, a new name for a
// predefined template is refused, and finally a name that belongs to another template. Each
// refusal leaves a delayed warning on the name control and answers false.
bool CFormStyle::ValidateName(FormWinTag* window, std::string_view name) const
{
    const auto refuse = [window](int warning) {
        FormWinDelayedWarnMsg(GetVTWinInstance(), window, WindowControl::kName, EntryWarning::kList, warning);
        return false;
    };
    if (name.empty())
        return refuse(EntryWarning::kEmptyName);
    // Has to precede the predefined check. A predefined template keeps its name, and would
    // otherwise be refused each time it is validated.
    if (Util::CompareStrings(name, m_StyleName) == 0)
        return true;
    if (IsPredefined())
        return refuse(EntryWarning::kPredefinedName);
    // A refused list lock leaves the template without a name; its stored one is no other template's.
    if (const CCustomStyle owner = CCustomStyle::Named(name); owner.IsValid() && owner != m_CustomStyle)
        return refuse(EntryWarning::kDuplicateName);
    return true;
}

bool CFormStyle::m_SetupValidate(FormWinTag* window, FormMgrTag* page, bool checkColumns)
{
    StyleEditTag& edit = EditRecordOf(window);
    if (!ValidateName(window, edit.Name()))
        return false;

    const auto& columns = m_FieldMgr.GetColumns();
    const auto isValid = [&](FormColumnField* column) { return SetupColumnValidate(page, *column); };
    // Stops at the first column that fails, so later ones are not looked at. Callers that pass
    // false skip this test and the overlap check, but still get the search for duplicate orders.
    if (checkColumns && !std::all_of(columns.begin(), columns.end(), isValid))
        return false;
    if (const FormColumnField* duplicate = m_FindDuplicateOrders(edit)) {
        FormMgrWarnMsg(GetVTWinInstance(), page, duplicate->GetSetupOrderID(), EntryWarning::kList,
                       EntryWarning::kDuplicateOrder);
        return false;
    }
    // The overlap check has no say in the answer: the record is valid by now. It is left out for a
    // predefined template in the setup window, where the tabs for boxes and columns are disabled.
    if (checkColumns && !(IsPredefined() && ListOf(window) == CustomizeWindow::kSetup))
        ValidateOverlapFlds(edit);
    return true;
}

bool CFormStyle::SetupColumnValidate(FormMgrTag*, FormColumnField& column)
{
    // Order 0 stands for no order given. A column in use with order 0 fails, with order 3 it
    // passes, and an unused column passes with either.
    return !column.IsInUse() || column.GetOrder() != 0;
}

// Asks the template that the record names, which is reached through the window's data. A window
// without a record, or a record without a template, counts as valid.
Result CFormStyle::m_Validate(FormWinTag* window)
{
    constexpr Result kRefused = -2;
    const auto* edit = FormWinGetDataHandle<StyleEditTag>(window);
    return edit && edit->style && !edit->style->m_CustomStyle.OnValidate() ? kRefused : kOk;
}

bool CFormStyle::m_SetupSave(FormWinTag* window)
{
    StyleEditTag& edit = EditRecordOf(window);
    // Must come before the write, because WriteEditRecord copies the record as it stands into
    // m_hStyleFields.
    m_CollapseOrders(edit);
    return WriteEditRecord(edit);
}

bool CFormStyle::WriteEditRecord(const StyleEditTag& edit)
{
    // The copy is made before the name is looked at, so m_hStyleFields holds the edited values
    // even when an empty name or a failed write makes this answer false.
    m_hStyleFields = edit;
    if (edit.Name().empty())
        return false;

    // A name that was not stored must be validated again.
    const Util::TString storedName = m_StyleName;
    if (m_Write(edit.Name()))
        return true;
    // ValidateName accepts a name equal to m_StyleName without looking for another owner. Were the
    // failed name left here, the next attempt would pass unchecked.
    m_StyleName = storedName;
    return false;
}

bool CFormStyle::SaveOrWarn(FormWinTag* window)
{
    if (m_SetupSave(window))
        return true;
    m_SubWindowSaved = false;
    VTErrorMsgO(CustomizeMessage::kTemplateNotSaved);
    return false;
}
