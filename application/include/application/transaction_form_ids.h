// The numbers of the transaction forms' resources that only the application uses.
#pragma once

#include "host/base/resources.h"
#include "host/company/views.h"

/// Controls that mean the same in every form that has them.
namespace TxnFormControl {
constexpr short kSave = 63;
constexpr short kClose = 64;
constexpr short kSheet = 601;
constexpr short kPreview = 24400;
constexpr short kSaveAsPdf = 24401;
constexpr short kCustomize = 24402;
constexpr short kStatus = 24403;
constexpr short kPastDue = 24479;
constexpr short kSeeHistory = 24491;
constexpr short kCard = 14364;
constexpr short kBuildBar = 30499;
} // namespace TxnFormControl

/// The cells of the table's footer. Each amount has a title, and the cell that shows it has the id kAmount more.
namespace TxnFooterCell {
constexpr short kSubtotal = 20;
constexpr short kTax = 21;
constexpr short kOrderTotal = 13;
constexpr short kTotal = 14;
constexpr short kPayments = 22;
constexpr short kBalance = 645;
constexpr short kAmount = 100;
} // namespace TxnFooterCell

enum class TxnFormText {
    DeliveryAddress = 1,
    BillingAddress,
    OurAddress,
    SaveTitle,
    SaveQuestion,
    InUse,
    ChangedElsewhere,
    NotSaved,
    Tax,
    Void,
    Pending,
    Paid,
    Refunded,
    Closed,
    InvoicedInFull,
    ReceivedInFull,
    StillOpen,
    DaysLate,
    PaymentsSoFar,
    LineIsDelivered
};

inline const Util::TString& TextOf(TxnFormText text)
{
    constexpr int kTexts = 600;
    return HostString(kTexts, static_cast<int>(text));
}
