#include "host/net/online_payment.h"

#include "host/base/settings.h"
#include "host/company/transaction.h"
#include "host/net/http.h"
#include "net/online_payment_script.h"

#include <utility>

namespace {

TokenScript& TheTokenScript()
{
    static TokenScript script;
    return script;
}

BillingMessageScript& TheBillingMessageScript()
{
    static BillingMessageScript script;
    return script;
}

} // namespace

bool XSellOPL::IsOPLFeatureEnabled()
{
    return KillSwitchHelper::Find("OPL", "Enabled").value_or(true);
}

TokenScript SetTokenScript(TokenScript script)
{
    return std::exchange(TheTokenScript(), std::move(script));
}

Util::TString XSellOPL::GetOPLToken(const CTransaction& invoice, bool pdf)
{
    if (TheTokenScript())
        if (std::optional<Util::TString> scripted = TheTokenScript()(invoice, pdf))
            return *std::move(scripted);
    if (pdf && !KillSwitchHelper::Find("OPL", "PdfTokens").value_or(true))
        return {};
    const Util::TString& link = invoice.GetTrans().GetMaster()->Data().paymentLink;
    return IsWebAddress(link) ? link : Util::TString();
}

bool IsVTOBDeluxeEnabled()
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("OPL", "Deluxe");
}

bool IsVTOBMailServiceEnabled()
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("OnlineBilling", "Mail");
}

bool IsOnlinePaymentEnabled()
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("OnlineBilling", "Payments");
}

bool COutgoingMessage::CanXsellVTBSGivenHomeCurrency()
{
    return CCurrency::Home().GetForeignCurrencyFormat().symbol == "$";
}

bool IsBillerDirectPayEnabled()
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("BillerDirect", "Enabled");
}

BillingMessageScript SetBillingMessageScript(BillingMessageScript script)
{
    return std::exchange(TheBillingMessageScript(), std::move(script));
}

BillingLookup GetOnlinePaymentURLMessage(Util::TString& message)
{
    message = RCFAccess::LookupValue("BillerDirect.Message").value_or("");
    if (TheBillingMessageScript())
        if (const std::optional<BillingLookup> scripted = TheBillingMessageScript()())
            return *scripted;
    return message.empty() ? BillingLookup::NotSet : BillingLookup::Found;
}

BillingLookup GetOnlinePaymentURL(Util::TString& url)
{
    url = RCFAccess::GetURLAddress("BillerDirect.PaymentPage");
    if (url.empty())
        return BillingLookup::NotSet;
    return IsWebAddress(url) ? BillingLookup::Found : BillingLookup::Failed;
}

bool AConstrictorManager::GetValue(std::string_view key) const
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("Constrictor", key);
}

const AConstrictorManager& GetVTConstrictorManager()
{
    static const AConstrictorManager manager;
    return manager;
}
