#pragma once

#include "core/receipt_tracking.h"
#include "forms/payments/payment_style.h"

using PayRcptPrintInfoTag = PaymentPrintInfo;
using EPrintPayRcptResult = PaymentPrintResult;

/// The receipt for a customer's payment: who paid, when, how and how much, and the invoices that it paid. A card or
/// electronic payment gets a second page, with the payment processor's disclosure.
class CPaymentReceiptStyle : public PaymentStyle
{
public:
    explicit CPaymentReceiptStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    /// Prints a payment's receipt through the stored template and, when it has a disclosure page and uploads are
    /// requested, uploads it. When it printed, `keepInfo`, which may be null, takes the print information and its lock.
    EPrintPayRcptResult PrintPaymentReceiptAsPerTemplate(TEditTag* edit, const TransTag* trans,
                                                         std::unique_ptr<PayRcptPrintInfoTag>* keepInfo = nullptr);
    /// Prints the receipts of a list's checked payments as one job, and uploads none.
    JOB_END_TYPE PrintAllPaymentReceiptsAsPerTemplate(const FOTxlTag* list, bool preview);

    using PaymentStyle::PrintForm;

    /// A window's payment gives the preview its prepayment titles.
    bool PrintForm(FormWinTag* window, TEditTag* edit, bool preview, DoRegisterFlagTag mode, HDC dc,
                   const RECT& area) override;
    /// With prepayments on, a payment's print, or the preview of a window's payment, gives two titles as the
    /// application words them; the template keeps its own.
    Util::TString GetLabelString(const PrintGenericResType& record, TEditTag* edit) override;
    void ShowOnlyMTLFieldsOnPrint() override;
    void HideMTLFieldsOnPrint() override;
    bool RunStyleSpecificPrintJob(const DOC_INFO& document, TEditTag* edit, PrintJobNumber job, void* info) override;
    bool RunStyleSpecificUploadTask(const DOC_INFO& document, TEditTag* edit, PrintJobNumber job, void* info) override;

    short m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle* record,
                               std::string_view entryName) override;
    bool m_SetupAdvHeaderOffsets(SubFormTag* page) override;
    bool m_SetupHeaderOffsets(SubFormTag* page) override;
    bool m_SetupColumnsOffsets(SubFormTag* page) override;

    /// The remote switches of the receipt's templates; each is on unless it says otherwise.
    static bool IsFeatureEnabled() { return IsPaymentReceiptFeatureEnabled(); }
    static bool IsDownloadTemplatesDisabled();
    /// Reports something that was done with a template, while the feature is on.
    static void TrackPaymentReceiptStyleData(std::string_view text, short eventId = kReceiptTemplateEvent);
    /// Reports the button that closed a customization window.
    static void TrackCustomTemplateStyleData(short closingId, std::string_view windowName);
    /// Reports which customization window was asked for from the ribbon of a Receive Payments form.
    static void TrackPaymentReceiptFromRibbon(std::string_view windowName, FormWinTag* window);

private:
    const KindValues& GetValues() const override;
    std::vector<PaymentTableLine> GetTableLines(const PaymentPrintInfo& info) const override;
    void PrintFurtherPages(PaymentPrintInfo& info, PrintJobScope& job, const DOC_INFO& document,
                           bool formPrinted) override;
    void TrackPrintPreviewData(std::string_view userAction, std::string_view accessPoint) const override;
    bool PrintPaymentForm(PaymentPrintInfo& info) override { return PrintPaymentReceipt(&info); }

    /// Prints the receipt, or with the disclosure fields its disclosure page, once in the job of `info`; false,
    /// printing nothing, without information or a running job.
    bool PrintPaymentReceipt(PayRcptPrintInfoTag* info);

    static bool UsesPrepayments();

    /// Set while a print gives the prepayment titles.
    bool m_PrepaymentTitles = false;
};
