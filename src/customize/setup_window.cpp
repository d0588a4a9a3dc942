// The template's own tabbed window, which also renames it.
#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/controls.h"
#include "customize/page_binding.h"
#include "customize/texts.h"
#include "customize/windows.h"
#include "host/application/access.h"
#include "host/base/resources.h"
#include "host/company/stored_values.h"
#include "host/windows/form_window.h"
#include "host/windows/tabs.h"

namespace {

FormMgrTag* ActivePage(FormWinTag* window)
{
    return FormWinGetActivePage(window, WindowControl::kSetupTabs);
}

} // namespace

bool CFormStyle::m_Setup(HWND parent)
{
    // Approval comes before any measuring, so a refused launch opens nothing and reports no
    // change.
    if (ApproveLaunchFeature(ProgramFeature::CustomizeForms).ApproveAll().Failed())
        return false;
    MeasurePage();

    StyleEditTag edit;
    GetStyleData(edit);
    // The window runs inside the colour scheme wrapper, which puts the former scheme back after a
    // cancel. The bindings point into the local `edit`, so that record has to stay alive until the
    // call returns.
    const short result = WithAppliedColorScheme([&] {
        return FormWinMultiPosCreate(
            {.module = GetStyleInstance(),
             .itemList = CustomizeWindow::kSetup,
             .layout = m_SetupWinID,
             .proc = StyleSetupProcShell,
             .data = &edit,
             .refCon = this,
             .parent = parent,
             .bindings = {Bind::Name(ValueSource::FixedText(edit.name.data(), edit.name.size())),
                          Bind::Tabs(StyleSubTabProc), Bind::Check(&edit.isHidden)}});
    });
    // Both conditions count: an OK without any change answers false, and so does a change that was
    // cancelled.
    return result == FormButton::kOk && m_Changed;
}

Result CFormStyle::m_SetupCreate(FormWinTag* window)
{
    constexpr int kFormNames = 9800;
    // A template that is not read during setup counts as changed from the start, so a plain OK
    // makes m_Setup answer true. Otherwise the flag starts false and waits for an edit or a reset
    // to defaults.
    m_Changed = !m_ReadDuringSetup;
    FormWinSetTitle(window, HostString(kFormNames, m_SetupTitleIndex));
    return kOk;
}

long long CFormStyle::m_SetupProc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long value1,
                                  long long value2)
{
    switch (event) {
    case FormEvent::Create: {
        const Result result = m_SetupCreate(window);
        m_CustomStyle.InitializeEditForm(GetView());
        return result;
    }
    case FormEvent::Shown:
        if (IsPredefined())
            OneTimeMessage(CustomizeMessage::kPredefinedTemplateTip);
        return 0;
    // Answered here so that it does not reach OnSharedWindowEvent, which would draw a preview that
    // this window does not show.
    case FormEvent::Paint:
        return 0;
    case FormEvent::Click:
        return ToAnswer(OnSetupClick(window, id));
    case FormEvent::DataChanged:
        if (id == WindowControl::kName || id == WindowControl::kInactive)
            m_Changed = true;
        return 0;
    case FormEvent::Validate:
        // The window takes 0 as acceptance, so the bool is inverted: a valid record gives 0, a
        // refused one gives 1. Save below follows the same convention.
        return !m_SetupValidate(window, ActivePage(window), true);
    case FormEvent::Save:
        // Only the colours are stored, and no preview has applied them here.
        ChangeColorScheme(m_ColorScheme);
        return !SaveOrWarn(window);
    default:
        return OnSharedWindowEvent(window, event, value1, value2);
    }
}

ClickResult CFormStyle::OnSetupClick(FormWinTag* window, short id)
{
    switch (id) {
    case FormButton::kOk:
        return ClickResult::CloseWithId;
    case FormButton::kDefault:
        m_SetupDefault(window, ActivePage(window));
        return ClickResult::Default;
    case WindowControl::kLayoutDesigner:
        // The lock comes first: without it the name is not even checked, and the window stays
        // open.
        if (!m_LockStyle(window))
            return ClickResult::StayOpen;
        // The designer's changes are stored under the name that was typed.
        if (!ValidateName(window, FormWinGetDataHandle<StyleEditTag>(window)->Name()))
            return ClickResult::StayOpen;
        return SpawnLayoutEditor(window, nullptr) ? ClickResult::StayOpen : ClickResult::Default;
    default:
        return ClickResult::Default;
    }
}
