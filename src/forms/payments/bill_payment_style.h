#pragma once

#include "forms/payments/payment_style.h"

using BillPaymentPrintInfoTag = PaymentPrintInfo;
using EPrintBillPaymentResult = PaymentPrintResult;

/// The stub of a payment to a vendor: who was paid, when, how and how much, and the bills that it settled.
class CBillPaymentStyle : public PaymentStyle
{
public:
    explicit CBillPaymentStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    /// Prints a payment's stub through the stored template. When it printed, `keepInfo`, which may be null, takes the
    /// print information and its lock.
    EPrintBillPaymentResult PrintBillPaymentAsPerTemplate(TEditTag* edit, const TransTag* trans,
                                                          std::unique_ptr<BillPaymentPrintInfoTag>* keepInfo = nullptr);
    /// Prints the stubs of a list's checked payments as one job; it stops at the first that cannot be locked or read.
    JOB_END_TYPE PrintAllBillPaymentAsPerTemplate(const FOTxlTag* list, bool preview);

    short m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle* record,
                               std::string_view entryName) override;
    // The stub has no pages of fields.
    bool m_SetupAdvHeaderOffsets(SubFormTag*) override { return true; }
    bool m_SetupHeaderOffsets(SubFormTag*) override { return true; }
    bool m_SetupColumnsOffsets(SubFormTag*) override { return true; }
    Result m_SetupBoxesTab(FormMgrTag*) override { return kOk; }
    Result m_SetupColumnsTab(FormMgrTag*) override { return kOk; }

    /// Whether the remote switch was on when this process first asked.
    static bool IsTrackingEnabled();
    /// Reports something that was done with a stub's template, while tracking is on.
    static void TrackBillPaymentStyleData(std::string_view userAction, std::string_view accessPoint,
                                          std::string_view parameters);
    /// Reports the button that closed a customization window.
    static void TrackCustomTemplateStyleData(short closingId, std::string_view accessPoint);

private:
    const KindValues& GetValues() const override;
    std::vector<PaymentTableLine> GetTableLines(const PaymentPrintInfo& info) const override;
    /// Marks the credit links of the payment's bills.
    void EndTable(const PaymentPrintInfo& info) const override;
    bool PrintPaymentForm(PaymentPrintInfo& info) override { return PrintBillPayment(&info); }

    /// Prints the stub once in the job of `info`; false, printing nothing, without information or a running job.
    bool PrintBillPayment(BillPaymentPrintInfoTag* info);
};
