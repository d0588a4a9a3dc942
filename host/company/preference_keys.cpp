/*
 * Connects the members of Preferences with the text keys under which they are stored and shown to
 * people. ForEachPreference is the one list of keys and members; loading, storing, listing and
 * setting all walk it with a visitor, so they agree on the keys. Texts from the database that fail
 * are passed over in favour of the default, whereas texts from a person are refused with a
 * CompanyError that says what was expected. Templates are stored by record number but given and
 * shown by name, so they take a path of their own through kTemplateKeys.
 */
#include "company/preference_keys.h"

#include "company/value_texts.h"
#include "host/base/files.h"
#include "host/company/company_file.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// Several uses share a form kind, as the packing slip does with the invoice, so the kind alone
// does not identify a use.
struct TemplateKey
{
    std::string_view key;
    CustomFormType kind;
};

/// By TemplateUse.
constexpr std::array<TemplateKey, static_cast<std::size_t>(TemplateUse::Count)> kTemplateKeys{{
    {"invoiceTemplate", CustomFormType::Invoice},
    {"creditMemoTemplate", CustomFormType::CreditMemo},
    {"cashSaleTemplate", CustomFormType::CashSale},
    {"purchaseOrderTemplate", CustomFormType::PurchaseOrder},
    {"statementTemplate", CustomFormType::Statement},
    {"estimateTemplate", CustomFormType::Estimate},
    {"salesOrderTemplate", CustomFormType::SalesOrder},
    {"buildTemplate", CustomFormType::BuildAssembly},
    {"paymentTemplate", CustomFormType::PaymentReceipt},
    {"billPaymentTemplate", CustomFormType::BillPayment},
    {"packingSlipTemplate", CustomFormType::Invoice},
    {"orderPackingSlipTemplate", CustomFormType::SalesOrder},
    {"pickListTemplate", CustomFormType::SalesOrder},
    {"orderInvoiceTemplate", CustomFormType::Invoice},
    {"ordersInvoiceTemplate", CustomFormType::Invoice},
}};

// The position in the table is also the TemplateUse value and the index into
// Preferences::templates, so the three must keep the same order: "estimateTemplate" gives 5. Keys
// of other preferences give nullopt.
std::optional<std::size_t> TemplateUseOf(std::string_view key)
{
    const auto found = std::find_if(kTemplateKeys.begin(), kTemplateKeys.end(),
                                    [&](const TemplateKey& use) { return use.key == key; });
    return found == kTemplateKeys.end() ? std::nullopt : std::optional<std::size_t>(found - kTemplateKeys.begin());
}

/// What is wrong with the template that a use holds, as a clause; empty when it is one of the right kind, or none.
Util::TString ProblemOfChoice(const Preferences& values, std::size_t use)
{
    const RecNum chosen = values.templates[use];
    // No choice is a normal state, so it is told apart before the record is looked up.
    if (chosen == kNoRecord)
        return {};
    const CCustomStyle style(chosen);
    if (!style.IsValid())
        return "names a template that the company does not have";
    if (style.GetStyleView() != kTemplateKeys[use].kind)
        return "names " + Util::Quoted(style.GetName()) + ", which is not a template of that kind";
    return {};
}

/// For a use that is a form kind's default: the template that the forms of that kind take when none is chosen, as
/// `templates` marks it. None for the other uses.
CCustomStyle DefaultOfUse(std::size_t use)
{
    // Depends on the order of TemplateUse: the uses ahead of InvPackingSlip are the form kinds'
    // own, and the later ones borrow a kind. A new form kind has to go before it.
    constexpr std::size_t kFormKinds = static_cast<std::size_t>(TemplateUse::InvPackingSlip);
    if (use >= kFormKinds)
        return {};
    return ELStyleGetDefaultForView(ConvertCFTypeToTViewType(kTemplateKeys[use].kind));
}

/// Which template the forms take in place of a wrong choice, as a clause.
Util::TString DefaultInstead(std::size_t use)
{
    const CCustomStyle instead = DefaultOfUse(use);
    // Without a valid default the clause is left out, and the message ends after the problem.
    return instead.IsValid() ? "; " + Util::Quoted(instead.GetName()) + " is the default in its place" : "";
}

/// The values that a whole-number preference may take. A template is chosen by name, and checked for its kind.
struct NumberRange
{
    std::string_view key;
    int least;
    int most;
};

constexpr int kFinestGridSpacing = 1;
constexpr int kWidestGridSpacing = 6;

constexpr NumberRange kNumberRanges[] = {
    {"layoutGridSpacing", kFinestGridSpacing, kWidestGridSpacing},
};

// A whole-number preference that is not a template needs a row in kNumberRanges. A missing row is
// a mistake in the program and not in the input, hence logic_error and not CompanyError.
const NumberRange& RangeOf(std::string_view key)
{
    const auto* found = std::ranges::find(kNumberRanges, key, &NumberRange::key);
    if (found == std::end(kNumberRanges))
        throw std::logic_error("The preference " + std::string(key) + " has no range.");
    return *found;
}

constexpr std::string_view kLogoKey = "company.logo";

bool IsOneLine(std::string_view text)
{
    // The cast matters where char is signed: bytes of 128 and above, as in UTF-8 letters, would
    // otherwise be negative and count as control characters. Tabs are refused along with line
    // breaks.
    return std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

/// Whether a number lies within its preference's range; every other value is in range.
bool InRange(std::string_view key, const auto& value)
{
    if constexpr (WholeNumber<std::remove_cvref_t<decltype(value)>>) {
        // Template numbers are record numbers without a row in kNumberRanges, so RangeOf would
        // throw for them.
        if (TemplateUseOf(key))
            return true;
        const NumberRange& range = RangeOf(key);
        return value >= range.least && value <= range.most;
    }
    return true;
}

/// Reads a value that a person gives. It is in range, a text is one line, and the logo is the bare name of a file.
bool ReadValue(std::string_view key, std::string_view text, auto& value)
{
    // The text is parsed first, because the range check needs the parsed value. On failure `value`
    // may have been written to, so callers pass a copy.
    if (!FromText(text, value) || !InRange(key, value))
        return false;
    // An empty logo is accepted and leaves the company without one; any other must pass as a plain
    // file name, which keeps folders out of it.
    if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, Util::TString>)
        return key == kLogoKey ? text.empty() || IsPlainFileName(text) : IsOneLine(text);
    return true;
}

// Words the rule that ReadValue applies, with the same split by type, so a change to one needs the
// other: the grid spacing gives "a whole number from 1 to 6". Template keys must not come here, as
// they have no range; ApplyPreference deals with them earlier.
Util::TString ExpectedValue(std::string_view key, const auto& value)
{
    using Value = std::remove_cvref_t<decltype(value)>;
    if constexpr (WholeNumber<Value>) {
        const NumberRange& range = RangeOf(key);
        return Util::Format("a whole number from %d to %d", range.least, range.most);
    } else if constexpr (std::same_as<Value, Util::TString>) {
        return key == kLogoKey ? "the bare name of a file in the pictures folder, of at most " +
                                     std::to_string(kMaxFileNameBytes) + " bytes"
                               : "one line of text";
    }
    return Expected(value);
}

// Calls `visit` with each key and a reference to its member, const or not as `values` is. The
// members differ in type, so the visitor has to be generic. The keys are also the stored ones:
// after renaming one here, the value stored under the old key is no longer found and the default
// applies. A member that is not listed is neither loaded nor stored.
void ForEachPreference(auto& values, auto&& visit)
{
    visit("company.name", values.company.name);
    visit("company.address1", values.company.address[0]);
    visit("company.address2", values.company.address[1]);
    visit("company.address3", values.company.address[2]);
    visit("company.address4", values.company.address[3]);
    visit("company.phone", values.company.phone);
    visit("company.fax", values.company.fax);
    visit("company.email", values.company.email);
    visit("company.webSite", values.company.webSite);
    visit("company.taxId", values.company.taxId);
    visit(kLogoKey, values.company.logo);
    visit("salesTax", values.salesTax);
    visit("extendedTax", values.extendedTax);
    visit("classes", values.classes);
    visit("multiCurrency", values.multiCurrency);
    visit("unitsOfMeasure", values.unitsOfMeasure);
    visit("sites", values.sites);
    visit("bins", values.bins);
    visit("serialNumbers", values.serialNumbers);
    visit("lotNumbers", values.lotNumbers);
    visit("serialNumbersOnSales", values.serialNumbersOnSales);
    visit("serialNumbersOnBuilds", values.serialNumbersOnBuilds);
    visit("expirationDatesOnBuilds", values.expirationDatesOnBuilds);
    visit("barcodes", values.barcodes);
    visit("advancedInventory", values.advancedInventory);
    visit("enhancedPricing", values.enhancedPricing);
    visit("enhancedReceiving", values.enhancedReceiving);
    visit("receiveWorkflow", values.receiveWorkflow);
    visit("pickWorkflow", values.pickWorkflow);
    visit("buildsReduceAvailable", values.buildsReduceAvailable);
    visit("vendorColumn", values.vendorColumn);
    visit("salesOrders", values.salesOrders);
    visit("linkedPurchaseOrders", values.linkedPurchaseOrders);
    visit("prepayments", values.prepayments);
    visit("hideZeroOrderLines", values.hideZeroOrderLines);
    visit("progressBilling", values.progressBilling);
    visit("hideZeroProgressLines", values.hideZeroProgressLines);
    visit("merchantService", values.merchantService);
    visit("paymentLinkOnInvoices", values.paymentLinkOnInvoices);
    visit("paymentLinkOnPrinted", values.paymentLinkOnPrinted);
    visit("paymentLinkOnEmailed", values.paymentLinkOnEmailed);
    visit("uploadWithoutAsking", values.uploadWithoutAsking);
    visit("uploadBehavior", values.uploadBehavior);
    visit("invoiceType", values.invoiceType);
    visit("statementType", values.statementType);
    visit("ageFromTransactionDate", values.ageFromTransactionDate);
    visit("lastStatementDate", values.lastStatementDate);
    visit("layoutShowGrid", values.layoutShowGrid);
    visit("layoutSnapToGrid", values.layoutSnapToGrid);
    visit("layoutGridSpacing", values.layoutGridSpacing);
    visit("nonprofitTemplatesAdded", values.nonprofitTemplatesAdded);
    visit("professionalTemplatesAdded", values.professionalTemplatesAdded);
    visit("retailTemplatesAdded", values.retailTemplatesAdded);
    visit("wholesaleTemplatesAdded", values.wholesaleTemplatesAdded);
    for (std::size_t use = 0; use < kTemplateKeys.size(); ++use)
        visit(kTemplateKeys[use].key, values.templates[use]);
}

/// The preferences as they are stored, by key; a template is its element's number.
std::map<std::string_view, Util::TString> TextsOf(const Preferences& values)
{
    // The views may serve as map keys because they point to string literals, which outlive the
    // map.
    std::map<std::string_view, Util::TString> texts;
    ForEachPreference(values, [&](std::string_view key, const auto& value) { texts[key] = ToText(value); });
    return texts;
}

/// The key as it is spelled here; people may write it in any case, and with hyphens.
Util::TString KnownKey(std::string_view key)
{
    // Returns the listed spelling, since TemplateUseOf and the visitors compare keys exactly:
    // "layout-grid-spacing" loses its hyphens and then matches "layoutGridSpacing".
    Util::TString plain(key);
    StripChars(plain, '-');
    for (const Util::TString& known : ListPreferenceKeys()) {
        if (Util::CompareStrings(known, plain) == 0)
            return known;
    }
    throw CompanyError("There is no preference " + Util::Quoted(key) + "; the preferences are " +
                       CatStrings(ListPreferenceKeys(), ' ') + ".");
}

[[noreturn]] void RejectValue(std::string_view key, std::string_view expected, std::string_view value)
{
    throw CompanyError(
        Util::Substitute("The preference %s must be %s, not %s.", {Util::Quoted(key), expected, Util::Quoted(value)}));
}

} // namespace

// Starts from the defaults and replaces those for which a usable text is stored. Stored keys that
// match no preference are ignored. Template numbers are not checked for their kind here;
// PrefsTag::GetStyle does that at each use.
Preferences LoadPreferences(Database& database)
{
    std::map<Util::TString, Util::TString, std::less<>> texts;
    for (Statement rows = database.Query("SELECT key, value FROM preferences"); rows.Step();) {
        const auto key = rows.Get<Util::TString>();
        rows.Read(texts[key]);
    }

    Preferences preferences;
    ForEachPreference(preferences, [&](std::string_view key, auto& value) {
        const auto text = texts.find(key);
        // Parsing works on a copy, so a text that fails halfway leaves the default whole. A stored
        // grid spacing of 9 parses but is out of range, and the default stays.
        if (auto stored = value; text != texts.end() && FromText(text->second, stored) && InRange(key, stored))
            value = stored;
    });
    return preferences;
}

void StorePreferences(Database& database, const Preferences& before, const Preferences& after)
{
    // Both maps come from the same visitor and have the same keys, so at() finds each one.
    // Comparing the texts means that unchanged preferences cause no write.
    const auto stored = TextsOf(before);
    for (const auto& [key, text] : TextsOf(after)) {
        if (text != stored.at(key))
            database.Run("REPLACE INTO preferences VALUES (?, ?)", key, text);
    }
}

void ApplyPreference(Preferences& preferences, std::string_view key, std::string_view value)
{
    const Util::TString known = KnownKey(key);
    if (const std::optional<std::size_t> use = TemplateUseOf(known)) {
        const CCustomStyle style = CCustomStyle::Named(value);
        // A use takes only templates of its own kind; the name is turned into a record number once
        // that is settled.
        if (style.GetStyleView() != kTemplateKeys[*use].kind)
            RejectValue(key, "the name of a template of that kind", value);
        preferences.templates[*use] = style.GetRecNum();
        return;
    }
    ForEachPreference(preferences, [&](std::string_view name, auto& member) {
        // The value is read into a copy and assigned only after it passes, so a refused value
        // leaves the preferences as they were.
        if (auto read = member; name == known) {
            if (!ReadValue(name, value, read))
                RejectValue(key, ExpectedValue(name, member), value);
            member = read;
        }
    });
}

std::vector<Util::TString> ListPreferenceKeys()
{
    std::vector<Util::TString> keys;
    // The values themselves are not used, so the list is the same with or without an open company.
    ForEachPreference(PrefGetPrefHandle()->Values(),
                      [&](std::string_view key, const auto&) { keys.emplace_back(key); });
    return keys;
}

CustomFormType KindForUse(TemplateUse use)
{
    return kTemplateKeys.at(static_cast<std::size_t>(use)).kind;
}

Util::TString GetPreference(std::string_view key)
{
    const Util::TString known = KnownKey(key);
    if (const std::optional<std::size_t> use = TemplateUseOf(known)) {
        // A damaged choice is reported here, while PrefsTag::GetStyle quietly treats it as none.
        // When nothing is chosen, the answer is the name of the form kind's default, if the use
        // has one.
        if (const Util::TString problem = ProblemOfChoice(PrefGetPrefHandle()->Values(), *use); !problem.empty())
            throw CompanyError("The preference " + Util::Quoted(known) + ' ' + problem + DefaultInstead(*use) + '.');
        const CCustomStyle chosen = PrefGetPrefHandle()->GetStyle(static_cast<TemplateUse>(*use));
        return (chosen.IsValid() ? chosen : DefaultOfUse(*use)).GetName();
    }
    return TextsOf(PrefGetPrefHandle()->Values()).at(known);
}

void SetPreference(std::string_view key, std::string_view value)
{
    // Tried on a copy first, so that a wrong key or value is told from a write that fails.
    Preferences trial;
    ApplyPreference(trial, key, value);
    if (!ChangePreferences([&](Preferences& preferences) { ApplyPreference(preferences, key, value); }))
        throw CompanyError("The preference " + Util::Quoted(key) + " could not be stored.");
}
