/*
 * Turns the "lines" of a data file's transaction into its target lines and books what they deliver
 * from estimates, sales orders and purchase orders. ReadLine fills in the item, price and progress
 * of each line, and Match pairs it with a line of its source, if it has one. ReadLines
 * recalculates the transaction before Deliver carries amounts and quantities across those pairs,
 * and then stores each changed source once. Quantities are held in base units and rates per base
 * unit, so a line's unit must be known before either is read.
 */
#include "company/data_lines.h"

#include "company/company.h"
#include "company/view_traits.h"
#include "host/company/ledger.h"

namespace {

/// The member by which a line of one view names the transaction that it comes from.
struct SourceKind
{
    TViewType view;
    std::string_view key;
    TViewType sourceView;
};

constexpr SourceKind kSourceKinds[]{{TViewType::Invoice, "estimate", TViewType::Estimate},
                                    {TViewType::Invoice, "salesOrder", TViewType::SalesOrder},
                                    {TViewType::Bill, "purchaseOrder", TViewType::PurchaseOrder}};

// A rate of 24 for a case of 12 becomes 2 for each. Percentages and unset rates do not depend on
// the unit and stay as they are.
BalType PerBaseUnit(const BalType& rate, const CUnit& unit)
{
    return rate.IsUnset() || rate.IsPercent() || !unit.IsValid()
               ? rate
               : BalDivide(rate, unit.GetBaseUnits(), BalType::kMaxScale);
}

// Lines without an item, such as plain text lines, are the same only when their memos agree as
// well.
bool IsSameThing(const TargType& a, const TargType& b)
{
    return a.GetItem() == b.GetItem() && (a.GetItem().IsValid() || a.GetStrMemo() == b.GetStrMemo());
}

} // namespace

void ReadItemDetails(DataEntry& entry, TargetData& target)
{
    // Read first, because the item supplies the unit and custom fields that the members below may
    // override.
    entry.Read("item", target.item);
    const ItemData& item = CurrentLists().items[target.item];
    if (item.type == ItemTypeType::SalesTax)
        entry.Reject("a tax cannot be the item; give a \"taxCode\" instead");
    target.unit = item.unit;
    target.customFields = item.customFields;
    entry.Read("unit", target.unit);
    entry.ReadCustomFields(CustomFieldRow::Item, target.customFields);
    entry.Read("serialNumber", target.serialNumber);
    entry.Read("site", target.site);
    // A bin is known by its site's name and its own, so the site has to be read before it: bin
    // "A1" at site "Main" is looked up as "Main:A1".
    if (Util::TString bin; entry.Read("bin", bin) && !target.bin.StringToItem(target.site.GetFullName() + ':' + bin))
        entry.Reject("the \"site\" has no bin " + Util::Quoted(bin));
}

BalType ReadQuantity(DataEntry& entry, std::string_view key, const TargetData& target)
{
    BalType quantity = BalType::BlankQuantity();
    // Three cases of 12 give 36. Without the member the quantity stays blank, which is not the
    // same as zero.
    return entry.Read(key, quantity) ? BalMultiply(quantity, target.unit.GetBaseUnits()) : quantity;
}

TargType ReadReference(DataEntry& entry, std::string_view key, TViewType view, const CName& name)
{
    const auto number = entry.Require<Util::TString>(key);
    TargType header;
    if (!ReadHeaderTarget(FindTransaction(view, number), header))
        entry.Reject(Util::Substitute("the %s %s is not known", {ToText(view), Util::Quoted(number)}));
    // Compares the topmost names, so a document for one job of a customer may be used for another
    // job of the same customer.
    if (header.GetName().GetParentRoot() != name.GetParentRoot())
        entry.Reject(Util::Substitute("the %s %s belongs to %s", {ToText(view), Util::Quoted(number),
                                                                  Util::Quoted(header.GetName().GetFullName())}));
    return header;
}

void LineReader::ReadLines(DataEntry& transaction)
{
    transaction.ForEach("lines", "line", [&](DataEntry& entry) { ReadLine(entry, nullptr, false); });
    // Deliver adds the lines' final amounts to the sources, so these have to be worked out first.
    m_Trans.Recalculate();

    for (const Delivery& delivery : m_Deliveries)
        Deliver(delivery);
    for (auto& [recNum, source] : m_Sources) {
        source.trans.Recalculate();
        Company::Require().ledger.Store(source.trans);
    }
}

void LineReader::ReadLine(DataEntry& entry, Source* source, bool inGroup)
{
    const TViewType view = m_Trans.GetView();
    TargetData& line = m_Trans.AddTarget().Data();
    const TargetData& header = m_Trans.GetTarget(0)->Data();
    // Class and site start from the header and may be replaced by the line's own members below.
    line.classElement = header.classElement;
    line.site = header.site;
    ReadItemDetails(entry, line);

    const ItemData& item = CurrentLists().items[line.item];
    line.memo = item.description;
    line.partNumber = item.partNumber;
    line.vendor = item.vendor;
    // Purchases and assembly builds take no tax code from the item, but one written in the entry
    // is still read.
    if (!IsPurchase(view) && view != TViewType::BuildAssembly)
        line.taxCode = item.taxCode;
    entry.Read("description", line.memo);
    entry.Read("partNumber", line.partNumber);
    entry.Read("vendor", line.vendor);
    entry.Read("taxCode", line.taxCode);
    entry.Read("class", line.classElement);
    entry.Read("job", line.name);
    entry.Read("serviceDate", line.serviceDate);
    entry.Read("other1", line.other2);
    entry.Read("other2", line.other3);
    line.quantity = WithLineSign(ReadQuantity(entry, "quantity", line), view);
    if (entry.Read("gainLoss", line.gainLoss) && line.gainLoss && (line.item.IsValid() || !entry.Has("amount")))
        entry.Reject("a \"gainLoss\" line has an \"amount\" and no \"item\"");

    // A line's own source goes before the one inherited from its group, and for a group it is
    // handed on to the members.
    if (Source* own = ReadSource(entry))
        source = own;
    // Must run before ReadGroup adds members, because Match pairs whichever line is last.
    Match(entry, source);

    if (item.type == ItemTypeType::Group) {
        if (inGroup)
            entry.Reject("a group cannot lie within another");
        // Prices are read only in the other branch, so a "rate" on a group or subtotal is never
        // taken and Finish rejects it.
        ReadGroup(entry, source);
    } else if (item.type != ItemTypeType::Subtotal) {
        ReadPrice(entry, line);
        ReadProgress(entry, line);
    }
}

void LineReader::ReadGroup(DataEntry& entry, Source* source)
{
    const int first = m_Trans.GetNumTargets();
    bool hidden = false;
    entry.Read("hideLines", hidden);
    entry.ForEach("lines", "line", [&](DataEntry& member) { ReadLine(member, source, true); });
    for (TargType& line : m_Trans.Lines().subspan(first - 1))
        line.Data().dontPrint = hidden;

    // The closing line carries the total, and stands for the whole of a group whose lines are hidden.
    TargetData& end = m_Trans.AddTarget().Data();
    const TargType& group = *m_Trans.GetTarget(first);
    end.item = CItem::GroupEnd();
    end.memo = hidden ? group.GetStrMemo() : "Total " + group.GetItem().GetName();
    // The source's group has a closing line too, and this pairs the two.
    Match(entry, source);
}

void LineReader::ReadPrice(DataEntry& entry, TargetData& line) const
{
    const TViewType view = m_Trans.GetView();
    BalType rate = BalType::Blank();
    BalType amount = BalType::Blank();
    const bool hasAmount = entry.ReadMoney("amount", amount, line.currency);
    // The "rate" member is read first in any case; the item's own rate steps in only on sales
    // without a rate or an amount. That rate is per base unit, so 2 becomes 24 for a case of 12.
    if (!entry.Read("rate", rate) && !hasAmount && !IsPurchase(view) && !line.item.GetRate().IsUnset())
        rate = BalMultiply(line.item.GetRate(), line.unit.GetBaseUnits());
    if (hasAmount && rate.IsPercent())
        entry.Reject("a line with a percentage as its \"rate\" cannot have an \"amount\"");
    if (entry.Read("markup", line.markup) && !line.markup.IsPercent())
        entry.Reject("\"markup\" must be a percentage such as \"15%\"");

    // Takes the quantity afresh, since line.quantity is already in base units and signed, while
    // the rate here is for the line's unit. A missing quantity counts as 1. A rate of 24, a
    // quantity of 3 and a markup of 10% give 72 + 7.20 = 79.20. A percentage rate leaves the
    // amount blank.
    if (!hasAmount && !rate.IsUnset() && !rate.IsPercent()) {
        BalType quantity = BalType::Quantity(1);
        entry.Read("quantity", quantity);
        amount = BalMultiply(rate, quantity);
        amount = BalRound(amount + BalMultiply(amount, line.markup), line.currency.GetForeignCurrencyFormat().decimals);
    }
    line.amount = WithLineSign(amount, view);
    line.unitPrice = PerBaseUnit(rate, line.unit);
    entry.Read("baseRate", line.baseUnitPrice);
    // The member is written per line unit into the field itself and converted in place, so this
    // must happen just once.
    line.baseUnitPrice = PerBaseUnit(line.baseUnitPrice, line.unit);
}

void LineReader::ReadProgress(DataEntry& entry, TargetData& line) const
{
    const TViewType view = m_Trans.GetView();
    if (view == TViewType::SalesOrder) {
        line.fulfilledQuantity = WithLineSign(ReadQuantity(entry, "invoiced", line), view);
        entry.Read("purchaseOrder", line.linkedDocument);
    } else if (view == TViewType::PurchaseOrder) {
        line.fulfilledQuantity = ReadQuantity(entry, "received", line);
        line.billedQuantity = ReadQuantity(entry, "billed", line);
    } else {
        return;
    }
    // The header's state is the default, which a line's own "closed" can override either way.
    line.manuallyClosed = m_Trans.GetTarget(0)->GetManuallyClosed();
    entry.Read("closed", line.manuallyClosed);
}

LineReader::Source* LineReader::ReadSource(DataEntry& entry)
{
    // The first key present wins. An invoice line that names both an estimate and a sales order
    // keeps the second one untaken, and Finish rejects it.
    for (const SourceKind& kind : kSourceKinds) {
        if (kind.view != m_Trans.GetView() || !entry.Has(kind.key))
            continue;
        const RecNum recNum =
            ReadReference(entry, kind.key, kind.sourceView, m_Trans.GetTarget(0)->GetName()).GetRecNum();
        // Loads a source on first use and shares it afterwards, so lines naming the same document
        // also share its record of matched lines. The pointer returned is kept in m_Deliveries
        // until ReadLines ends, so elements of m_Sources must stay where they are.
        const auto [source, isNew] = m_Sources.try_emplace(recNum);
        if (isNew)
            Company::Require().ledger.Read(recNum, source->second.trans);
        return &source->second;
    }
    return nullptr;
}

/// Pairs the last line with the source's first line of the same item, preferring one that is not yet delivered.
void LineReader::Match(DataEntry& entry, Source* source)
{
    if (!source)
        return;
    const TargType& line = m_Trans.Lines().back();
    // Zero means none found, as number 0 is the header.
    int best = 0;
    for (int index = 1; index <= source->trans.GetNumTargets(); ++index) {
        const TargType& candidate = *source->trans.GetTarget(index);
        if (!IsSameThing(candidate, line) || source->matched.contains(index))
            continue;
        if (best == 0 || !candidate.Data().fulfilled)
            best = index;
        if (!candidate.Data().fulfilled)
            break;
    }
    if (best == 0)
        entry.Reject(
            Util::Substitute("the %s %s has no such line", {ToText(source->trans.GetView()),
                                                            Util::Quoted(source->trans.GetTarget(0)->GetDocument())}));
    // Keeps a later line from being paired with the same source line again. The delivery stores
    // line numbers, which stay right as more lines are added.
    source->matched.insert(best);
    m_Deliveries.push_back({m_Trans.GetNumTargets(), source, best});
}

void LineReader::Deliver(const Delivery& delivery)
{
    TargType& target = *m_Trans.GetTarget(delivery.line);
    TargetData& line = target.Data();
    TargetData& ordered = delivery.source->trans.GetTarget(delivery.sourceLine)->Data();

    BalType quantity = OrderedQuantity(target);
    if (ordered.view == TViewType::Estimate) {
        // An estimate is billed by amount, with or without a quantity.
        quantity = line.quantity;
        // The earlier progress must be copied before the sums at the end: with 4 of 10 already
        // billed and 3 on this line, the line shows 4 and the source goes on to 7.
        line.fromEstimate = true;
        line.estQuantity = ordered.quantity;
        line.estAmount = ordered.amount;
        line.prevBilledQuantity = ordered.fulfilledQuantity;
        line.prevBilledAmount = ordered.amount.IsUnset() ? ordered.amount : BalType() + ordered.fulfilledAmount;
    } else if (ordered.view == TViewType::SalesOrder) {
        line.fromSalesOrder = true;
        line.linkedDocument = delivery.source->trans.GetTarget(0)->GetDocument();
        line.salesOrderQuantity = ordered.quantity;
        line.prevInvoicedQuantity =
            ordered.quantity.IsUnset() ? ordered.quantity : BalType::Quantity(0) + ordered.fulfilledQuantity;
        // The transaction as a whole names only the first sales order it draws on; a document
        // already set is kept.
        if (Util::TString& first = m_Trans.GetMaster()->Data().salesOrderDoc; first.empty())
            first = line.linkedDocument;
    }

    // A void transaction keeps its links to the source but does not count towards what has been
    // delivered.
    if (m_Trans.GetMaster()->Data().isVoid)
        return;
    if (ordered.view == TViewType::PurchaseOrder)
        ordered.billedQuantity += quantity;
    if (!quantity.IsUnset())
        ordered.fulfilledQuantity += quantity;
    // Added even when there is no quantity, since a line may bill an estimate by amount alone.
    ordered.fulfilledAmount += line.amount;
}
