#pragma once

#include "host/base/text.h"

class CTransaction;

// The services through which a customer pays or views an invoice online. The remote settings turn them on:
//
//     [OPL]
//     Enabled = on
//     Deluxe = off
//     [BillerDirect]
//     Enabled = on
//     [urls]
//     OPL.InvoicePage = https://pay.example/invoice/%s      # %s is the invoice's number
//     OPL.GenericLandingPage = https://pay.example/
//     BillerDirect.PaymentPage = https://bills.example/%s
//     [values]
//     BillerDirect.Message = Pay this invoice online at:
//     IsXn4pPreferenceOn = on

/// The online payment link.
namespace XSellOPL {

/// Whether invoices can carry the link.
bool IsOPLFeatureEnabled();

/// The address of the page where this invoice is paid; empty when it has none. The one for a PDF says where it was met.
Util::TString GetOPLToken(const CTransaction& invoice, bool forPdf);

} // namespace XSellOPL

/// Whether the company has the full online billing service, which puts its own links on invoices.
bool IsVTOBDeluxeEnabled();

/// Whether the company sends its invoices to the online billing service.
bool IsBillerDirectPayEnabled();

enum class BillingLookup { Found = 0, NotSet = 1, Failed = 2 };

/// The sentence that asks the customer to pay online.
BillingLookup GetOnlinePaymentURLMessage(Util::TString& message);

/// The address where the customer pays; Failed when the one that is set is no web address.
BillingLookup GetOnlinePaymentURL(const CTransaction& transaction, Util::TString& url);

/// Answers which of the application's features are open to this company.
class AConstrictorManager
{
public:
    /// Whether the feature with this key is on.
    bool GetValue(std::string_view key) const;
};

const AConstrictorManager& GetVTConstrictorManager();

/// Whether the text is one http or https address and nothing else.
bool IsWebAddress(std::string_view text);
