#pragma once

#include "host/base/text.h"
#include "host/net/online_payment.h"

#include <functional>
#include <optional>

class CTransaction;

/// Chooses the payment link of an invoice, on a PDF or on paper; nothing leaves it to the invoice and the settings.
using TokenScript = std::function<std::optional<Util::TString>(const CTransaction& invoice, bool pdf)>;

/// Installs a script, or none, and answers the one it replaces. Only tests script the links.
TokenScript SetTokenScript(TokenScript script);

/// Answers the lookup of the billing service's message in place of the settings; nothing leaves it to them.
using BillingMessageScript = std::function<std::optional<BillingLookup>()>;

/// Installs a script, or none, and answers the one it replaces. Only tests script the lookup.
BillingMessageScript SetBillingMessageScript(BillingMessageScript script);
