/*
 * Carries out the dialogs of the customization sequence on two things shared with the caller: the
 * template record, held by reference, and the style object in the slot. The basic window, the
 * additional window and the designer work through the object in the slot and answer OK at once
 * when it is empty. The selection runs even then; when there was an object, it puts a new one in
 * its place, built from the record chosen. Payment forms are recognized by their form id, here and
 * for callers that ask which template such a form uses.
 */
#include "customize/customization_dialogs.h"

#include "core/form_style.h"
#include "core/style_errors.h"
#include "core/style_registry.h"
#include "customize/texts.h"
#include "host/application/payment_forms.h"
#include "host/application/template_windows.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "print/print_scopes.h"

namespace {

/// The number of the template that a payment form uses, 0 for none, and its kind.
struct CurrentPaymentTemplate
{
    CustomFormType view;
    RecNum number;
};

std::optional<CurrentPaymentTemplate> CurrentPaymentTemplateOf(FormWinTag* window)
{
    using enum CustomFormType;
    switch (FormMgrGetFormID(FormWinGetMgrHandle(window))) {
    case PaymentWindow::kReceivePayments:
    case PaymentWindow::kReceivePaymentsWide:
        return CurrentPaymentTemplate{PaymentReceipt, CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId()};
    case PaymentWindow::kBillPaymentCheck:
        return CurrentPaymentTemplate{BillPayment, CBillPmtCheckForm::GetCurrentBillPmtTransTemplateId()};
    case PaymentWindow::kBillPaymentCreditCard:
        return CurrentPaymentTemplate{BillPayment, CBillPmtCreditCardForm::GetCurrentBillPmtTransTemplateId()};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<PaymentTemplate> PaymentTemplateOf(FormWinTag* window)
{
    const auto current = CurrentPaymentTemplateOf(window);
    if (!current)
        return std::nullopt;
    // Number 0 means that the form names no template; the default for its kind is then taken from
    // the preferences.
    if (current->number != kNoRecord)
        return PaymentTemplate{current->view, CCustomStyle(current->number)};
    const TemplateUse use =
        current->view == CustomFormType::PaymentReceipt ? TemplateUse::PaymentReceipt : TemplateUse::BillPayment;
    return PaymentTemplate{current->view, PrefGetPrefHandle()->GetStyle(use)};
}

short CustBasicCustomizationUI::Run(HWND parent, CustomFormType, FormWinTag* window, StyleSlot& style,
                                    std::string_view name)
{
    return style ? style->m_BasicCustomization(parent, window, &m_Record, name) : FormButton::kOk;
}

short CustAdvancedCustomizationUI::Run(HWND parent, CustomFormType, FormWinTag* window, StyleSlot& style,
                                       std::string_view name)
{
    return style ? style->m_AdvancedCustomization(parent, window, name) : FormButton::kOk;
}

short CustTemplateSelectUI::Run(HWND parent, CustomFormType view, FormWinTag* window, StyleSlot& style,
                                std::string_view)
{
    const short closingId = SelectStyleWindow(parent, view, m_Record);
    if (!style)
        return closingId;

    // The new object is made whatever id closed the window, so after a cancel too it is built from
    // what the record now holds. The kind comes from that record and not from `view`.
    style.reset();
    CustomFormType kind = m_Record.GetStyleView();
    // With no template left in the selection, a payment form goes on with the one that it uses, or a new one.
    if (const auto payment = CurrentPaymentTemplateOf(window); payment && m_Record.GetName().empty()) {
        m_Record = CCustomStyle(payment->number);
        kind = payment->view;
    }
    style.reset(StyleNew(kind, &m_Record, kDefaultFeature));
    return closingId;
}

short CustLayoutDesignerUI::Run(HWND, CustomFormType, FormWinTag*, StyleSlot& style, std::string_view)
{
    if (!style)
        return FormButton::kOk;
    // What could not be read must not be stored over the template.
    if (!style->m_Read({}, false, true)) {
        ReportStyleError(StyleError::NotRead);
        return FormButton::kCancel;
    }
    StyleEditTag edit;
    // No window is passed on, so the designer is given this local edit record to store from.
    style->GetStyleData(edit);
    // This has to be a named object: a temporary would end with its statement, before the designer
    // opens.
    const AppendedFieldsHidden appended(*style);
    return style->SpawnLayoutEditor(nullptr, &edit) ? FormButton::kOk : FormButton::kCancel;
}
