// The payment forms are the application's own; no template builds them.
#pragma once

#include "host/company/list_element.h"

/// The form ids of their windows.
namespace PaymentWindow {
constexpr int kBillPaymentCheck = 900;
constexpr int kBillPaymentCreditCard = 920;
constexpr int kReceivePayments = 5599;
constexpr int kReceivePaymentsWide = 5600;
} // namespace PaymentWindow

/// The form in which a customer's payment is entered.
class CReceivePaymentsForm
{
public:
    /// The template that the payment being shown prints with; kNoRecord for the company's default.
    static RecNum GetCurrentPayRcptTransTempalteId() { return m_Template; }
    static void SetCurrentTemplate(RecNum element) { m_Template = element; }

private:
    static inline RecNum m_Template = kNoRecord;
};

/// A form in which a bill is paid.
template <int FormId>
class BillPaymentForm
{
public:
    /// The template that the payment being shown prints with; kNoRecord for the company's default.
    static RecNum GetCurrentBillPmtTransTemplateId() { return m_Template; }
    static void SetCurrentTemplate(RecNum element) { m_Template = element; }

private:
    static inline RecNum m_Template = kNoRecord;
};

using CBillPmtCheckForm = BillPaymentForm<PaymentWindow::kBillPaymentCheck>;
using CBillPmtCreditCardForm = BillPaymentForm<PaymentWindow::kBillPaymentCreditCard>;
