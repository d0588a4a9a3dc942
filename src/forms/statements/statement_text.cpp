/*
 * Puts together the wording of a statement's description column from host strings and the
 * transaction's own fields. DescribeTransaction appends its parts in a fixed order: kind and
 * number, due date, original amount, memo, item details. The view of the transaction and the
 * options in the print information decide which parts appear, and the result is cut to a byte
 * limit at the end. Nothing is kept between calls.
 */
#include "forms/statements/statement_text.h"

#include "forms/statements/statement_style.h"
#include "host/base/log.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"

namespace {

constexpr int kStatementTexts = 6950;
constexpr int kShortViewNames = 8500;
constexpr int kFullViewNames = 4300;

constexpr std::size_t kMaxNumberLength = 20;
constexpr std::size_t kMaxJobLength = 209;
constexpr std::size_t kMaxTextLength = 4143;

Util::TString TypeAndNumber(const TargType& target, TViewType view)
{
    // A statement charge starts without a kind, so its text begins at the number sign, or stays
    // empty when it has no number. An "INV" numbered 1042 gives "INV", a space, the number sign,
    // then "1042."; without a number it stays "INV", with no full stop.
    Util::TString text =
        view == TViewType::StatementCharge ? "" : CStatementStyle::GetTxTypeString(target, TxnViewStringTag::Short);
    if (target.GetDocument().empty())
        return text;
    if (!text.empty())
        text += ' ';
    text += LoadStatementText(StatementText::NumberSign);
    text += Util::CutToBytes(target.GetDocument(), kMaxNumberLength);
    return text + '.';
}

Util::TString CurrencyText(const TargType& target)
{
    if (!PrefGetPrefHandle()->GetUseMultiCurrency())
        return CCurrency::Home().GetForeignCurrencyFormat().symbol;
    // With several currencies in use the code and a space stand in for the symbol; an invalid
    // currency gives no prefix.
    const CCurrency currency = target.GetCurrency();
    return Util::Ops::Verify(currency.IsValid(), "targCurrency.IsValid()") ? currency.GetCode() + ' ' : "";
}

/// What one line of a transaction of this view adds to the item details; nothing for a line that is left out.
Util::TString DescribeLine(const TargType& line, const TargType& previous, TViewType view, std::string_view currency)
{
    using enum ItemTypeType;
    const ItemTypeType type = line.GetItem().GetType();
    const Util::TString& name = line.GetItem().GetName();
    // Only the amount keeps a sign, turned round: -30 on the line reads as 30, while quantity and
    // price lose theirs.
    const BalType amount = BalNegate(line.GetForeignAmount());
    const BalType quantity = line.GetQuantity().Abs();
    const Util::TString price = Money2Str(line.GetUnitPrice().Abs());
    const Util::TString quantityText = Money2Str(quantity);

    // Tested before the don't-print mark, so a tax line shows even when it carries that mark.
    if (type == SalesTax || type == SalesTaxGroup) {
        if (view == TViewType::StatementCharge)
            return {};
        return "\n--- Tax: " + name + " @ " + price + " = " + Money2Str(amount);
    }
    // The end of a group gets past its own don't-print mark.
    if (type == Subtotal || (line.GetDontPrintTarg() && type != GroupEnd))
        return {};

    const bool bracketsGroup = (type == Group || type == GroupEnd) && !previous.GetDontPrintTarg();
    Util::TString text = (bracketsGroup ? "\n=== " : "\n--- ") + (name.empty() ? line.GetStrMemo() : name);
    if (price.empty() && amount.IsZero())
        return text;
    // An amount alone is enough for a quantity of one. Three at 10.00 with the symbol $ continue
    // as ", 3 @ $10.00 = 30.00", the currency standing before the price only.
    if (quantity == BalType::Quantity(1) || amount.IsZero() || quantityText.empty())
        return text.append(" ").append(currency) + Money2Str(amount);
    text += ", " + quantityText + " @ ";
    return text.append(currency) + price + " = " + Money2Str(amount);
}

Util::TString ItemDetails(const TransTag& trans, std::string_view currency)
{
    Util::TString text;
    // Target 0 is the transaction itself, so the lines start at 1. The length test merely ends the
    // work early; the last line added may overshoot, and DescribeTransaction does the cutting.
    for (int index = 1; index <= trans.GetNumTargets() && text.size() < kMaxTextLength; ++index) {
        const TargType& previous = *trans.GetTarget(index - 1);
        // What follows a tax group is only its members.
        if (previous.GetItem().GetType() == ItemTypeType::SalesTaxGroup)
            break;
        text += DescribeLine(*trans.GetTarget(index), previous, trans.GetView(), currency);
    }
    return text;
}

} // namespace

Util::TString LoadStatementText(StatementText text)
{
    return HostString(kStatementTexts, static_cast<int>(text));
}

Util::TString CStatementStyle::GetTxTypeString(const TargType& target, TxnViewStringTag kind)
{
    // By its view alone a payment's discount would be named as a payment.
    if (target.GetIsDiscount() && target.GetView() == TViewType::Payment)
        return LoadStatementText(StatementText::Discount);
    return HostString(kind == TxnViewStringTag::Short ? kShortViewNames : kFullViewNames,
                      static_cast<int>(target.GetView()));
}

Util::TString DescribeJob(const CName& job)
{
    const Util::TString name = JobToString(job);
    // The hyphen is added only while it fits: 208 bytes become 209, and a name of 209 or more
    // stays as it is.
    return name.size() < kMaxJobLength ? name + '-' : name;
}

Util::TString DescribeTransaction(const TargType& target, const TransTag& trans, const StmtPrintInfoTag& info)
{
    const TViewType view = trans.GetView();
    const bool fallsDue = view == TViewType::Invoice || view == TViewType::StatementCharge;
    // Credit memos can show item details, but no due date.
    const bool withDetails = info.itemDetails && (fallsDue || view == TViewType::CreditMemo);

    Util::TString text = TypeAndNumber(target, view);
    if (info.showDueDates && fallsDue) {
        const DateType32 due = target.GetDueDate();
        // The transaction's own due date wins; a zero one is worked out from the statement's date
        // and its customer's terms.
        text += " Due " + DateToString(due.IsZero() ? DueDateByTerms(info.name, info.statementDate) : due) + '.';
    }
    if (info.openTransactions && view == TViewType::Invoice)
        text += " Orig. Amount " + CurrencyText(target) + Money2Str(target.GetForeignAmount()) + '.';
    // Details start on new lines, so the memo then gets a line of its own too.
    if (info.showMemos && !target.GetStrMemo().empty())
        text += (withDetails ? '\n' : ' ') + target.GetStrMemo();
    if (withDetails)
        text += ItemDetails(trans, CurrencyText(target));
    return Util::TString(Util::CutToBytes(text, kMaxTextLength));
}
