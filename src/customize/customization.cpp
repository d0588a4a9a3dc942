/*
 * Runs the customization windows one after another from a stack of dialogs with Init at its
 * bottom. DoCustomization shows the top dialog, and Advance turns the button that closed it into a
 * further dialog or a step back; the loop ends at Init or with the download page. The dialogs
 * share m_CustomStyle, the template's record, and m_pStyle, the object made from it, so a change
 * of record means that the object must be dropped or made anew. Copies made on the way are checked
 * at the end and removed when unused.
 */
#include "customize/customization.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/controls.h"
#include "customize/customization_dialogs.h"
#include "customize/texts.h"
#include "host/application/access.h"
#include "host/application/style_ui.h"
#include "host/application/template_windows.h"
#include "host/base/messages.h"
#include "host/windows/form_window.h"

#include <optional>

namespace {

// Four entries lead to the same additional window. The entry's name is handed on to the window
// when it runs, and there it can still tell them apart.
constexpr std::pair<std::string_view, CustomizeDialog> kEntries[] = {
    {CustomizeEntry::kBasic, CustomizeDialog::Basic},
    {CustomizeEntry::kTemplateSelection, CustomizeDialog::TemplateSelection},
    {CustomizeEntry::kHeader, CustomizeDialog::Additional},
    {CustomizeEntry::kBody, CustomizeDialog::Additional},
    {CustomizeEntry::kFooter, CustomizeDialog::Additional},
    {CustomizeEntry::kFormat, CustomizeDialog::Additional},
    {CustomizeEntry::kLayoutDesigner, CustomizeDialog::LayoutDesigner}};

std::optional<CustomizeDialog> FirstDialog(std::string_view name)
{
    for (const auto& [entry, dialog] : kEntries) {
        if (Util::CompareStrings(name, entry) == 0)
            return dialog;
    }
    // DoCustomization turns this into an invalid-argument status before any window opens.
    return std::nullopt;
}

/// The dialog that a button leads on to; nothing for those that lead back.
std::optional<CustomizeDialog> ResultButtonToState(short button)
{
    switch (button) {
    case WindowControl::kManageTemplates:
        return CustomizeDialog::TemplateSelection;
    case WindowControl::kAdditionalCustomization:
        return CustomizeDialog::Additional;
    case WindowControl::kLayoutDesigner:
        return CustomizeDialog::LayoutDesigner;
    case WindowControl::kBasicCustomization:
        return CustomizeDialog::Basic;
    case SelectStyleControl::kDownload:
        return CustomizeDialog::DownloadTemplates;
    default:
        return std::nullopt;
    }
}

void Advance(std::vector<CustomizeDialog>& dialogs, short closingId)
{
    // The next dialog goes on top of the closed one, which comes back later. From Init and Basic,
    // the additional button gives Init, Basic, Additional; OK there leads back to Basic.
    if (const auto next = ResultButtonToState(closingId)) {
        dialogs.push_back(*next);
        return;
    }
    // The value is taken before the pop removes it. Init lies below whatever dialog was run, so
    // the stack still has a top afterwards.
    const CustomizeDialog closed = dialogs.back();
    dialogs.pop_back();
    // Who began by choosing a template goes on to customize it.
    if (closed == CustomizeDialog::TemplateSelection && dialogs.back() == CustomizeDialog::Init)
        dialogs.push_back(CustomizeDialog::Basic);
}

std::unique_ptr<CustomizationUI> MakeRunner(CustomizeDialog dialog, CCustomStyle& record)
{
    switch (dialog) {
    case CustomizeDialog::Basic:
        return std::make_unique<CustBasicCustomizationUI>(record);
    case CustomizeDialog::TemplateSelection:
        return std::make_unique<CustTemplateSelectUI>(record);
    case CustomizeDialog::Additional:
        return std::make_unique<CustAdvancedCustomizationUI>(record);
    // Only the layout designer arrives here, since the loop in DoCustomization deals with Init and
    // the download page before it runs a dialog.
    default:
        return std::make_unique<CustLayoutDesignerUI>(record);
    }
}

} // namespace

Customization::Customization(Util::TString name, FormWinTag* window, const CCustomStyle& record, CustomFormType view,
                             HWND parent, std::unique_ptr<CFormStyle> style)
    : m_hParentWnd(parent), m_pStyle(std::move(style)), m_View(view), m_CustomStyle(record), m_Name(std::move(name)),
      m_pFormWin(window)
{
    // A style object that the caller passes in is taken over as it is; one is made only when none
    // came.
    if (!m_pStyle)
        MakeStyle(view);
}

Customization::Customization(Util::TString name, FormWinTag* window) : m_Name(std::move(name)), m_pFormWin(window)
{
    // This is asked first, because further down the window's reference is read as a CStyleUI.
    if (PaymentTemplateOf(window)) {
        UsePaymentTemplate();
        return;
    }
    m_pStyleUI = FormWinGetRefCon<CStyleUI>(window);
    if (!Util::Ops::Verify(m_pStyleUI != nullptr, "m_pStyleUI"))
        return;
    m_CustomStyle = m_pStyleUI->GetCustomStyle();
    m_hParentWnd = m_pStyleUI->GetWindow();
    m_View = m_CustomStyle.GetStyleView();
    MakeStyle(m_View);
}

Customization::~Customization() = default;

void Customization::MakeStyle(CustomFormType view)
{
    // The old object, with any lock that its record holds, goes before the next one is made.
    m_pStyle.reset();
    // The style object is made from the address of m_CustomStyle, so the record has to be set
    // before MakeStyle is called.
    m_pStyle.reset(StyleNew(view, &m_CustomStyle, kDefaultFeature));
}

void Customization::UsePaymentTemplate()
{
    const PaymentTemplate payment = PaymentTemplateOf(m_pFormWin).value();
    const bool receipt = payment.view == CustomFormType::PaymentReceipt;
    m_hParentWnd = FormWinGetWindow(m_pFormWin);
    m_View = payment.view;
    // A failed read and a standard exception are both only logged, so the constructor still
    // completes.
    try {
        m_CustomStyle = payment.record;
        MakeStyle(m_View);
        if (m_pStyle && m_pStyle->m_Read(m_pStyle->m_GetStyleName(), true, true))
            return;
        Log(LogLevel::Failure,
            receipt ? "PayRcptCustomize::Customization failed to read the style of Payment Receipt"
                    : "BillPaymentCustomize: Customization::Customization - Failed to read the style of Bill Payment");
    } catch (const std::exception&) {
        Log(LogLevel::Failure, receipt ? "PayRcptCustomize::Customization failed"
                                       : "BillPaymentCustomize: Customization::Customization - Failed");
    }
}

Util::Status Customization::DoCustomization()
{
    if (const Util::Status launch = ApproveLaunchFeature(ProgramFeature::CustomizeForms).ApproveAll(); launch.Failed())
        return launch;
    // A missing permission ends the call quietly as a success, unlike a refused launch, whose
    // status goes back to the caller.
    if (!ListPermissionAvailable(EdListType::CustomStyle, ListAction::Customize))
        return Util::Status::GetSucceeded();
    const auto first = FirstDialog(m_Name);
    if (!first)
        return Util::Status(kInvalidArgument);

    DialogStack dialogs{CustomizeDialog::Init, *first};
    for (;;) {
        const CustomizeDialog dialog = dialogs.back();
        const bool changesLayout = dialog == CustomizeDialog::Additional || dialog == CustomizeDialog::LayoutDesigner;
        // Asked once as the dialog comes up: who declines goes back to the dialog below without a second question.
        if (changesLayout && m_CustomStyle.GetIsPredefined())
            UnlockLockedTemplateIfUserWants(dialogs);
        // The top is read anew, as a declined copy has just removed a dialog. From Init and
        // Additional that leaves Init and ends the loop; from Init, Basic and Additional, Basic
        // comes up in this same round.
        if (dialogs.back() == CustomizeDialog::DownloadTemplates) {
            ELLaunchTemplatesPage();
            break;
        }
        if (dialogs.back() == CustomizeDialog::Init)
            break;
        Advance(dialogs, CustomizationDialogFactory(dialogs.back()));
    }
    // This comes before the record is handed back, so that the owner of the window is not given a
    // copy that has just been deleted.
    RemoveUnusedCopies();

    if (m_pStyleUI && m_CustomStyle.IsValid())
        m_pStyleUI->SetCustomStyle(m_CustomStyle);
    return Util::Status::GetSucceeded();
}

void Customization::UnlockLockedTemplateIfUserWants(DialogStack& dialogs)
{
    if (VTActionMessageO(CustomizeMessage::kOfferCopy) == static_cast<int>(Answer::Yes)) {
        // When no copy can be made, the dialog is taken off the stack just as if the user had
        // declined.
        if (const auto copy = DuplicateStyleReturnStyle(&m_CustomStyle, m_View)) {
            const CCustomStyle stored(copy->GetRecNum());
            // The revision at this moment is the mark by which RemoveUnusedCopies later tells
            // whether the copy was saved. The source has to be noted before the next line replaces
            // it.
            m_Copies.push_back({stored, stored.GetRevision(), m_CustomStyle});
            m_CustomStyle = *copy;
            MakeStyle(m_CustomStyle.GetStyleView());
            return;
        }
    }
    dialogs.pop_back();
}

// Works from the newest copy back. If the current template falls back to a source that is itself
// an unused copy, a later round removes that one too.
void Customization::RemoveUnusedCopies()
{
    // Who made a copy and then cancelled has not asked for a template more.
    for (auto copy = m_Copies.rbegin(); copy != m_Copies.rend(); ++copy) {
        CCustomStyle stored(copy->copy.GetRecNum());
        // A copy that is gone needs nothing more, and one with another revision has been stored
        // since and is kept. Noted at revision 1 and still at 1, it is deleted; at 2 it stays.
        if (!stored.IsValid() || stored.GetRevision() != copy->revision)
            continue;
        if (m_CustomStyle == stored) {
            // The template object lets go of the copy's lock first.
            m_pStyle.reset();
            // The template that was copied becomes the current one again, so m_CustomStyle does
            // not name the record deleted below.
            m_CustomStyle = copy->source;
        }
        stored.DeleteElement();
    }
}

short Customization::CustomizationDialogFactory(CustomizeDialog dialog)
{
    if (m_View == CustomFormType::Invoice) {
        const CNotifyNudgeHighlighter nudge{"CustomizeInvoice"};
        CNotify<CNotifyNudgeHighlighter>::NotifyAll(&nudge);
    }
    // The runner lives only for this call. What it returns is the id of the closing button, from
    // which Advance picks the next dialog.
    return MakeRunner(dialog, m_CustomStyle)->Run(m_hParentWnd, m_View, m_pFormWin, m_pStyle, m_Name);
}
