#pragma once

#include "host/base/text.h"

class CTransaction;

// The services through which a customer pays or views an invoice online, and their remote settings:
//
//     [OPL]
//     Enabled = off                     # on unless it says so
//     Deluxe = on
//     PdfTokens = off                   # on unless it says so
//     [BillerDirect]
//     Enabled = on
//     [urls]
//     OPL.GenericLandingPage = https://pay.example/
//     BillerDirect.PaymentPage = https://bills.example/
//     [values]
//     BillerDirect.Message = Pay this invoice online at:
//     [Constrictor]
//     IsXn4pPreferenceOn = on

/// The online payment link.
namespace XSellOPL {

/// Whether invoices can carry the link.
bool IsOPLFeatureEnabled();

/// The address of the page where this invoice is paid, on a PDF or on paper; empty when it has none, and on a PDF
/// also when the network gives no links for PDFs (PdfTokens = off).
Util::TString GetOPLToken(const CTransaction& invoice, bool pdf);

} // namespace XSellOPL

/// Whether the company has the full online billing service, which puts its own links on invoices.
bool IsVTOBDeluxeEnabled();

/// Whether the billing service mails invoices, and takes payments for them: Mail and Payments of [OnlineBilling].
bool IsVTOBMailServiceEnabled();
bool IsOnlinePaymentEnabled();

namespace COutgoingMessage {

/// Whether the billing service can be offered: it knows dollars only.
bool CanXsellVTBSGivenHomeCurrency();

} // namespace COutgoingMessage

/// Whether the company sends its invoices to the online billing service.
bool IsBillerDirectPayEnabled();

enum class BillingLookup { Found = 0, NotSet = 1, Failed = 2 };

/// The sentence that asks the customer to pay online.
BillingLookup GetOnlinePaymentURLMessage(Util::TString& message);

/// The address where customers pay; Failed when the one that is set is no web address.
BillingLookup GetOnlinePaymentURL(Util::TString& url);

/// Answers which of the application's features are open to this company.
class AConstrictorManager
{
public:
    /// Whether the feature with this key is on.
    bool GetValue(std::string_view key) const;
};

/// The application's one manager of features.
const AConstrictorManager& GetVTConstrictorManager();
