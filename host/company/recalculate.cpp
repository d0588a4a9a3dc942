#include "host/company/transaction_record.h"

#include "company/view_traits.h"

#include <algorithm>
#include <utility>

namespace {

/// What one tax is charged on, and comes to.
struct Tax
{
    CItem item;
    BalType base;
    BalType amount;
};

/// Whether the line's amount is its own, and not the sum of others'.
bool Counts(const TargType& line)
{
    const ItemTypeType type = line.GetItem().GetType();
    return type != ItemTypeType::Subtotal && type != ItemTypeType::Group && type != ItemTypeType::GroupEnd;
}

void Void(TargetData& target)
{
    for (BalType* value : {&target.amount, &target.quantity}) {
        if (!value->IsUnset())
            *value -= *value;
    }
}

/// Fills in the subtotals, the group totals, and the lines that are a percentage of the one above.
void SumUp(std::span<TargType> lines, int decimals)
{
    const BalType zero = BalType::Amount(0, decimals);
    BalType above = zero;
    BalType subtotal = zero;
    BalType group = zero;
    for (TargType& line : lines) {
        const ItemTypeType type = line.GetItem().GetType();
        if (type == ItemTypeType::Group)
            group = zero;
        else if (type == ItemTypeType::GroupEnd)
            line.SetAmount(group);
        else if (type == ItemTypeType::Subtotal)
            line.SetAmount(std::exchange(subtotal, zero));
        else if (line.GetUnitPrice().IsPercent())
            line.SetAmount(BalRound(BalMultiply(above, line.GetUnitPrice()), decimals));

        if (Counts(line)) {
            subtotal += line.GetAmount();
            group += line.GetAmount();
        }
        if (!line.GetAmount().IsUnset())
            above = line.GetAmount();
    }
}

/// Each tax is rounded once, on the sum of its lines; a line's share is what it adds to that, so the shares add up.
std::vector<Tax> ShareOutTaxes(std::span<TargType> lines, bool taxable, int decimals)
{
    std::vector<Tax> taxes;
    for (TargType& line : lines) {
        line.Data().taxAmount = BalType::Blank();
        const CItem item = line.GetSalesTaxCode().GetTaxItem();
        if (!taxable || !item.IsValid() || !Counts(line) || line.GetAmount().IsUnset())
            continue;
        auto tax = std::find_if(taxes.begin(), taxes.end(), [&](const Tax& known) { return known.item == item; });
        if (tax == taxes.end())
            tax = taxes.insert(tax, Tax{item});
        tax->base += line.GetAmount();
        const BalType amount = BalRound(BalMultiply(tax->base, item.GetRate()), decimals);
        line.Data().taxAmount = amount - std::exchange(tax->amount, amount);
    }
    return taxes;
}

/// Marks the lines of an order that are delivered in full, and answers whether all are.
bool MarkFulfilled(std::span<TargType> lines)
{
    bool any = false;
    bool all = true;
    for (TargType& line : lines) {
        if (!OrdersSomething(line))
            continue;
        TargetData& data = line.Data();
        data.fulfilled =
            data.fulfilledQuantity.Abs() >= OrderedQuantity(line).Abs() && !data.fulfilledQuantity.IsUnset();
        any = true;
        all = all && data.fulfilled;
    }
    return any && all;
}

} // namespace

void TransTag::Recalculate()
{
    MasterData& master = m_Master.Data();
    if (master.isVoid) {
        for (TargType& target : m_Targets)
            Void(target.Data());
    }
    if (IsPayment(master.view))
        return;

    std::erase_if(m_Targets, [](const TargType& target) { return target.GetIsTransTax(); });
    const int decimals = GetTarget(0)->GetCurrency().GetForeignCurrencyFormat().decimals;
    const CSalesTaxCode nameCode = GetTarget(0)->GetSalesTaxCode();
    master.nameIsTaxable = !nameCode.IsValid() || nameCode.IsTaxable();

    SumUp(Lines(), decimals);
    for (const Tax& tax : ShareOutTaxes(Lines(), master.nameIsTaxable, decimals)) {
        TargetData& line = AddTarget().Data();
        line.transTax = true;
        line.item = tax.item;
        line.memo = tax.item.GetDescription().empty() ? tax.item.GetName() : tax.item.GetDescription();
        line.unitPrice = tax.item.GetRate();
        line.amount = tax.amount;
    }

    TargetData& header = GetTarget(0)->Data();
    header.amount = BalType::Amount(0, decimals);
    for (const TargType& line : Lines()) {
        if (Counts(line))
            header.amount -= line.GetAmount();
    }
    if (IsOrder(master.view))
        header.fulfilled = MarkFulfilled(Lines());
}
