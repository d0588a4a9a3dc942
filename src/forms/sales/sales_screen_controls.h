// The controls that the sales forms on screen move, show and hide, besides those of their fields.
#pragma once

#include "customize/screen_form.h"

namespace SalesScreen {
/// A size that stays as it is gives the grey bar its right edge again, and moves nothing else.
constexpr ControlMoves kUnchangedSizeMoves{.widened = {ScreenControl::kGreyBar}};

/// The moves for a change of size: `moves`, or those of a size that stays.
constexpr const ControlMoves& MovesFor(SIZE change, const ControlMoves& moves)
{
    return change == SIZE{} ? kUnchangedSizeMoves : moves;
}
} // namespace SalesScreen

namespace InvoiceScreen {
using namespace ScreenControl;

/// What the form says about the company's payment services.
constexpr short kMailService = 704;
constexpr short kSetUpOnlinePayments = 705;
constexpr short kPaymentsPending = 789;
constexpr short kOnlinePaymentsOn = 791;
constexpr short kOnlinePaymentsDetail = 792;
constexpr short kOfferBilling = 793;
constexpr short kOfferMerchantService = 794;

/// The online payment link, and the links and box below the memo.
constexpr short kPaymentLinkLabel = 24487;
constexpr short kPaymentLink = 24480;
constexpr short kBillingHelp = 24478;
constexpr short kPaymentLinkHelp = 24494;
constexpr short kPastDue = 24479;
constexpr short kHowLate = 24490;
constexpr short kPaymentHistory = 24491;
constexpr short kAllowOnlinePayment = 24482;

/// The bar stretches; what lies under the table goes down, and the notes in the lower right corner with the corner.
constexpr ControlMoves kMoves{.widened = {kGreyBar},
                              .down = {kMailService, kOnlinePaymentsOn, kOnlinePaymentsDetail, kPaymentsPending,
                                       kSetUpOnlinePayments, kOfferBilling, kOfferMerchantService, kTaxCodeLabel,
                                       kTaxCode, kPaymentLinkLabel, kBillingHelp, kPastDue, kPaymentLink,
                                       kAllowOnlinePayment, kPaymentLinkHelp, kPaymentHistory, kHowLate},
                              .corner = {798, 797, 795, 796, 644, 645, 648}};
} // namespace InvoiceScreen

namespace CashSaleScreen {
using namespace ScreenControl;

constexpr short kDepositAccount = 663;
constexpr short kPrintLater = 798;
constexpr short kEmailLater = 799;
constexpr short kProcessOnSave = 781;
constexpr short kPaidOnline = 782;
/// Shown with the payment method's box.
constexpr short kPaymentMethodControls[] = {14362, 14363, 14364, 14365, 14366};

constexpr ControlMoves kMoves{.widened = {kGreyBar}, .down = {kTaxCodeLabel, kTaxCode}, .corner = {kPrintLater}};
/// The merchant service places these.
constexpr std::initializer_list<short> kOnlinePaymentControls = {kProcessOnSave, kPaidOnline, 783,
                                                                 5679,           704,         kEmailLater};
} // namespace CashSaleScreen

namespace CreditMemoScreen {
using namespace ScreenControl;

constexpr short kRefundedOnline = 882;

constexpr ControlMoves kMoves{.widened = {kGreyBar}, .down = {kTaxCodeLabel, kTaxCode}, .corner = {644, 645, 648}};
/// The merchant service places these.
constexpr std::initializer_list<short> kOnlinePaymentControls = {kRefundedOnline, 881, 883, 5679};
} // namespace CreditMemoScreen
