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

CCustomStyle CurrentOrDefault(RecNum current, TemplateUse use)
{
    return current == kNoRecord ? PrefGetPrefHandle()->GetStyle(use) : CCustomStyle(current);
}

PaymentTemplate BillPaymentTemplate(RecNum current)
{
    return {CustomFormType::BillPayment, CurrentOrDefault(current, TemplateUse::BillPayment)};
}

} // namespace

std::optional<PaymentTemplate> PaymentTemplateOf(FormWinTag* window)
{
    switch (FormMgrGetFormID(FormWinGetMgrHandle(window))) {
    case PaymentWindow::kReceivePayments:
    case PaymentWindow::kReceivePaymentsWide:
        return PaymentTemplate{
            CustomFormType::PaymentReceipt,
            CurrentOrDefault(CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId(), TemplateUse::PaymentReceipt)};
    case PaymentWindow::kBillPaymentCheck:
        return BillPaymentTemplate(CBillPmtCheckForm::GetCurrentBillPmtTransTemplateId());
    case PaymentWindow::kBillPaymentCreditCard:
        return BillPaymentTemplate(CBillPmtCreditCardForm::GetCurrentBillPmtTransTemplateId());
    default:
        return std::nullopt;
    }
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

    CustomFormType kind = m_Record.GetStyleView();
    if (const auto payment = PaymentTemplateOf(window); payment && m_Record.GetName().empty()) {
        m_Record = payment->record;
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
    style->GetStyleData(edit);
    const AppendedFieldsHidden appended(*style);
    return style->SpawnLayoutEditor(nullptr, &edit) ? FormButton::kOk : FormButton::kCancel;
}
