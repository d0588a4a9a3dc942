/*
 * Supplies the word tables and the conversions behind the value texts. The templates in the header
 * search a table by value to write and by word to read, so a table's order decides which word is
 * written and how the choices are listed in messages. Texts, dates and decimals have no table and
 * convert through functions of their own. A reader answers false for a text that it cannot use,
 * and the matching Expected text tells the person what would have been accepted.
 */
#include "company/value_texts.h"

#include <algorithm>

// Where two words mean the same, the first is the one that is written.

std::span<const Word<bool>> WordsFor(bool)
{
    // The tables are static because the returned span only points at them. True is written as
    // "on", while "true" and "1" are also read; putting "true" first would change what is written.
    static constexpr Word<bool> kWords[]{{"on", true},     {"off", false}, {"true", true},
                                         {"false", false}, {"1", true},    {"0", false}};
    return kWords;
}

// The argument only selects the overload; its value is not looked at.
std::span<const Word<InvoiceType>> WordsFor(InvoiceType)
{
    static constexpr Word<InvoiceType> kWords[]{{"product", InvoiceType::Product},
                                                {"professional", InvoiceType::Professional},
                                                {"service", InvoiceType::Service}};
    return kWords;
}

std::span<const Word<StatementType>> WordsFor(StatementType)
{
    static constexpr Word<StatementType> kWords[]{{"standard", StatementType::Standard},
                                                  {"custom", StatementType::Custom}};
    return kWords;
}

std::span<const Word<UoMFeature>> WordsFor(UoMFeature)
{
    // Multiple has two words: "on" comes first and is written, and "multiple" is read as the same
    // value.
    static constexpr Word<UoMFeature> kWords[]{{"off", UoMFeature::Off},
                                               {"on", UoMFeature::Multiple},
                                               {"single", UoMFeature::Single},
                                               {"multiple", UoMFeature::Multiple}};
    return kWords;
}

std::span<const Word<UploadBehavior>> WordsFor(UploadBehavior)
{
    static constexpr Word<UploadBehavior> kWords[]{
        {"now", UploadBehavior::Now}, {"later", UploadBehavior::Later}, {"never", UploadBehavior::Never}};
    return kWords;
}

std::span<const Word<ItemTypeType>> WordsFor(ItemTypeType)
{
    // A new item type needs a row here; without one it is written as an empty text and cannot be
    // read.
    static constexpr Word<ItemTypeType> kWords[]{{"service", ItemTypeType::Service},
                                                 {"inventory", ItemTypeType::Inventory},
                                                 {"assembly", ItemTypeType::Assembly},
                                                 {"non-inventory", ItemTypeType::NonInventory},
                                                 {"other-charge", ItemTypeType::OtherCharge},
                                                 {"subtotal", ItemTypeType::Subtotal},
                                                 {"group", ItemTypeType::Group},
                                                 {"discount", ItemTypeType::Discount}};
    return kWords;
}

std::span<const Word<PayMethKind>> WordsFor(PayMethKind)
{
    static constexpr Word<PayMethKind> kWords[]{{"cash", PayMethKind::Cash},
                                                {"check", PayMethKind::Check},
                                                {"credit-card", PayMethKind::CreditCard},
                                                {"charge-card", PayMethKind::ChargeCard},
                                                {"store-card", PayMethKind::StoreCard},
                                                {"other-card", PayMethKind::OtherCard},
                                                {"debit-card", PayMethKind::DebitCard},
                                                {"gift-card", PayMethKind::GiftCard},
                                                {"bank-transfer", PayMethKind::BankTransfer},
                                                {"electronic", PayMethKind::Electronic},
                                                {"other", PayMethKind::Other}};
    return kWords;
}

std::span<const Word<AccountType>> WordsFor(AccountType)
{
    // The words "credit-card" and "other" also stand for payment methods. The type of the variable
    // being read picks the table, so they do not clash.
    static constexpr Word<AccountType> kWords[]{
        {"bank", AccountType::Bank}, {"credit-card", AccountType::CreditCard}, {"other", AccountType::Other}};
    return kWords;
}

std::span<const Word<TViewType>> WordsFor(TViewType)
{
    // TViewType::None has no word, so it is written as an empty text and no word reads as it.
    static constexpr Word<TViewType> kWords[]{{"invoice", TViewType::Invoice},
                                              {"credit-memo", TViewType::CreditMemo},
                                              {"cash-sale", TViewType::CashSale},
                                              {"estimate", TViewType::Estimate},
                                              {"sales-order", TViewType::SalesOrder},
                                              {"purchase-order", TViewType::PurchaseOrder},
                                              {"build", TViewType::BuildAssembly},
                                              {"payment", TViewType::Payment},
                                              {"refund", TViewType::Refund},
                                              {"statement-charge", TViewType::StatementCharge},
                                              {"bill", TViewType::Bill},
                                              {"bill-payment", TViewType::BillPayment}};
    return kWords;
}

// Does no conversion; it lets generic code treat a text like any other value.
Util::TString ToText(const Util::TString& value)
{
    return value;
}

// Any text will do, the empty one included, so this cannot fail.
bool FromText(std::string_view text, Util::TString& value)
{
    value = text;
    return true;
}

Util::TString Expected(const Util::TString&)
{
    return "a text";
}

Util::TString ToText(DateType32 value)
{
    return value.ToIsoString();
}

// A text that does not parse leaves the zero date in value, so the earlier date is lost even when
// the answer is false. The zero date is accepted only from an empty text; any other text that
// yields it is refused.
bool FromText(std::string_view text, DateType32& value)
{
    value = DateType32::Parse(text).value_or(DateType32());
    return text.empty() || !value.IsZero();
}

Util::TString Expected(DateType32)
{
    return "a date such as \"2026-03-02\"";
}

// What value holds on entry matters: if it is a quantity, the number read becomes one too and a
// percentage is refused. The caller must therefore pass in a value of the right kind. On failure
// it stays as it was.
bool FromText(std::string_view text, BalType& value)
{
    const std::optional<BalType> number = BalType::Parse(text);
    if (!number || (value.IsQuantity() && number->IsPercent()))
        return false;
    value = value.IsQuantity() ? number->AsQuantity() : *number;
    return true;
}

Util::TString Expected(const BalType&)
{
    return "a decimal text such as \"12.50\"";
}
