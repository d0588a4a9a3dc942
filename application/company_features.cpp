#include "application/company_features.h"

#include "application/estimate_kind.h"
#include "application/template_sets.h"
#include "core/style_errors.h"
#include "core/style_registry.h"
#include "core/switches/all_templates.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"

#include <algorithm>
#include <exception>
#include <list>
#include <map>

namespace {

constexpr auto kIfChanged = StyleFormSaveType::IfChanged;

/// What the templates need once one of these preferences has changed.
struct Feature
{
    std::vector<bool Preferences::*> switches;
    void (*update)(const Preferences& now);
};

void UpdateSerialNumbers(const Preferences& now)
{
    const bool tracked = now.serialNumbers || now.lotNumbers;
    SetSerialLotNumberForAllTemplates(kIfChanged, tracked && now.serialNumbersOnSales,
                                      tracked && now.serialNumbersOnBuilds, true);
}

void UpdateBins(const Preferences& now)
{
    // The bin column stands beside the site, so it comes and goes with that too.
    const bool shown = now.sites && now.bins;
    SetRSBForAllTemplates(shown, kIfChanged);
    if (shown)
        ChangeLocationToBinForAllTemplates();
}

void UpdateBarcodes(const Preferences& now)
{
    if (!now.barcodes)
        TurnOffBarcodeForAllTemplates();
}

void UpdateAdvancedInventory(const Preferences& now)
{
    AddAndFitTemplates([&] { SetDefaultTemplateForAdvancedInventory(now.advancedInventory); });
}

// Units of measure are missing because the library hears of them by itself.
std::vector<Feature> Features()
{
    using P = Preferences;
    return {
        {{&P::salesTax, &P::extendedTax}, [](const P& now) { SetSalesTaxForAllTemplates(now.salesTax); }},
        {{&P::classes}, [](const P&) { TurnOnClassFieldOnPredefinedTemplates(); }},
        {{&P::sites}, [](const P& now) { SetInventorySiteForAllTemplates(now.sites, kIfChanged); }},
        {{&P::sites, &P::bins}, UpdateBins},
        {{&P::serialNumbers, &P::lotNumbers, &P::serialNumbersOnSales, &P::serialNumbersOnBuilds}, UpdateSerialNumbers},
        {{&P::barcodes}, UpdateBarcodes},
        {{&P::advancedInventory}, UpdateAdvancedInventory},
        {{&P::enhancedPricing}, [](const P& now) { ResetBaseRateColumnDefaultsForAllTemplates(now.enhancedPricing); }},
        {{&P::pickWorkflow},
         [](const P& now) { SetPickedStatusAndPickedQuantityForSOTemplates(now.pickWorkflow, kIfChanged); }},
        {{&P::linkedPurchaseOrders}, [](const P& now) { SetItemPONumberForAllTemplates(now.linkedPurchaseOrders); }},
        {{&P::prepayments}, [](const P& now) { SetPrePaymentForAllTemplates(now.prepayments); }},
    };
}

[[noreturn]] void RefuseFor(const LockReturnInfoType& answer)
{
    const Util::TString& holder = WhoHasTheLock(answer);
    throw CompanyError((holder.empty() ? "Another user" : holder) +
                       " is working on the templates; nothing was changed.");
}

/// The library passes over a template that is in use, which would then never get the change.
std::list<CCustomStyle> LockEveryTemplate()
{
    std::list<CCustomStyle> locked;
    for (const CCustomStyle& element : ListCustomStyles())
        if (LockReturnInfoType answer; !locked.emplace_back(element).AcquireWriteLock(&answer))
            RefuseFor(answer);
    return locked;
}

void UpdateTemplates(const Preferences& before, const Preferences& now)
{
    for (const Feature& feature : Features())
        if (std::ranges::any_of(feature.switches, [&](auto member) { return before.*member != now.*member; }))
            feature.update(now);
}

/// Holds the library's messages back while it lives, so that nobody waits for a user with the company file locked.
class HeldMessages
{
public:
    HeldMessages()
        : m_Before(SetMessagePresenter([this](const Message& message) {
              m_Messages.emplace(message.text, message);
              return message.safeAnswer;
          }))
    {}
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    ~HeldMessages()
    {
        SetMessagePresenter(m_Before);
        // A change that fails ends with a sentence of its own, which says what the user needs to know.
        const bool failed = std::uncaught_exceptions() > m_Exceptions;
        if (!failed && !TellOfFailedSave())
            for (const auto& [text, message] : m_Messages)
                ShowMessage(message);
    }

    bool TellOfFailedSave() const { return Tell(StyleError::NotSaved); }
    bool TellOfUnreadTemplate() const { return Tell(StyleError::NotRead); }

    /// Forgets the messages that the command's own sentence says in full.
    void Drop(StyleError error)
    {
        std::erase_if(m_Messages, [error](const auto& held) { return held.second.id == static_cast<int>(error); });
    }

private:
    bool Tell(StyleError error) const
    {
        return std::ranges::any_of(m_Messages,
                                   [error](const auto& held) { return held.second.id == static_cast<int>(error); });
    }

    std::map<Util::TString, Message> m_Messages;
    MessagePresenter m_Before;
    int m_Exceptions = std::uncaught_exceptions();
};

bool IsReadable(const CCustomStyle& element)
{
    // The library's message would only repeat what the sentence of the caller says.
    const MessagePresenter before = SetMessagePresenter([](const Message& message) { return message.safeAnswer; });
    const ScopeExit restore([&] { SetMessagePresenter(before); });
    return ReadStyle(element) != nullptr;
}

/// The templates that cannot be read, in words: the template "Broken", or the template "Broken" and 2 more; and why,
/// when the first one's kind is not to be had.
Util::TString DamagedTemplates()
{
    std::vector<CCustomStyle> damaged;
    for (const CCustomStyle& element : ListCustomStyles())
        if (!IsReadable(element))
            damaged.push_back(element);
    if (damaged.empty())
        return "a template cannot be read";
    const Util::TString reason = WhyKindIsUnavailable(damaged.front().GetStyleView());
    return "the template " + Util::Quoted(damaged.front().GetName()) +
           (damaged.size() > 1 ? Util::Format(" and %zu more", damaged.size() - 1) : "") + " cannot be read" +
           (reason.empty() ? "" : ", as " + reason);
}

/// A template that cannot be read would leave its forms without one.
void RequireReadableChoices(std::string_view key, const Preferences& before, const Preferences& now)
{
    for (std::size_t use = 0; use < now.templates.size(); ++use) {
        const CCustomStyle chosen(now.templates[use]);
        if (now.templates[use] != before.templates[use] && chosen.IsValid() && !IsReadable(chosen))
            throw CompanyError("The template " + Util::Quoted(chosen.GetName()) +
                               " is damaged, so it cannot be chosen for " + Util::TString(key) +
                               "; nothing was changed.");
    }
}

} // namespace

void SetPreferenceAndUpdateTemplates(std::string_view key, std::string_view value)
{
    HeldMessages messages;
    const BlockingListLockHandler listLock(GetCustomStyleListPtr());
    if (!listLock.IsLocked())
        RefuseFor(listLock.GetAnswer());
    DatabaseTransaction transaction;
    const std::list<CCustomStyle> locked = LockEveryTemplate();

    const Preferences before = PrefGetPrefHandle()->Values();
    SetPreference(key, value);
    const Preferences now = PrefGetPrefHandle()->Values();
    RequireReadableChoices(key, before, now);
    UpdateTemplates(before, now);
    // The change passes over a template that cannot be read. Kept, it would never reach that template: once the
    // template can be read again, the preference already has its value and changing it to that changes nothing.
    if (messages.TellOfUnreadTemplate()) {
        messages.Drop(StyleError::NotRead);
        throw CompanyError("The preference " + Util::Quoted(key) + " cannot be changed while " + DamagedTemplates() +
                           "; nothing was changed.");
    }
    if (messages.TellOfFailedSave() || !transaction.Commit())
        throw CompanyError(transaction.WhyNotWritten(", so nothing was changed"));
}
