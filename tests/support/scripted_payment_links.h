#pragma once

#include "net/online_payment_script.h"

#include <optional>
#include <string>
#include <vector>

/// Chooses the payment links that the online-payment service gives while this lives, and keeps what it was asked; it
/// can also keep the billing service's message from being had.
class ScriptedPaymentLinks
{
public:
    ScriptedPaymentLinks();
    ScriptedPaymentLinks(const ScriptedPaymentLinks&) = delete;
    ScriptedPaymentLinks& operator=(const ScriptedPaymentLinks&) = delete;
    ~ScriptedPaymentLinks();

    /// From now on every invoice has this link on a PDF, or on paper; nothing gives each its own again.
    void Answer(bool pdf, std::optional<std::string> link) { m_Links[pdf] = std::move(link); }
    /// Whether each question was for a PDF, in turn.
    const std::vector<bool>& Asked() const { return m_Asked; }
    /// From now on the billing service's message cannot be had, for this reason.
    void LoseBillingMessage(BillingLookup reason) { m_BillingMessage = reason; }

private:
    std::optional<std::string> m_Links[2];
    std::vector<bool> m_Asked;
    std::optional<BillingLookup> m_BillingMessage;
    TokenScript m_Before;
    BillingMessageScript m_BillingBefore;
};
