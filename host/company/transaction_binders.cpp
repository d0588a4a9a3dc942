/*
 * Builds binders, each of which reads and changes one property of a transaction. Property is the
 * common path: a set works on a copy of the record, may refuse the value, recalculates, and only
 * then moves the copy into Edit. Member builds on it for plain members and can run a consequence
 * that brings dependent fields into line, such as the due date after a new date. Binders keep a
 * reference to the transaction, so it must outlive them, and saving is left to the caller.
 */
#include "host/company/transaction_binders.h"

#include "company/addresses.h"
#include "company/company.h"
#include "company/line_edits.h"
#include "company/view_traits.h"
#include "host/company/transaction.h"

#include <algorithm>
#include <sstream>

namespace {

/// `set` changes a copy of the record and answers whether that is acceptable, so a refused value leaves no trace.
template <typename Get, typename Set>
Binder Property(CTransaction& transaction, Get get, Set set)
{
    using T = std::remove_cvref_t<std::invoke_result_t<Get, const TransTag&>>;
    // The binder's value type is what the getter returns, without const or reference. The getter
    // thus settles which type the set function has to accept.
    return std::make_shared<FOBinder<T>>(
        [&transaction, set](const T& value, const CBFunctor0&) {
            TransTag changed = transaction.GetTrans();
            if (!set(changed, value))
                return kInvalidArgument;
            // Totals are worked out before the copy takes the record's place, so a reader does not
            // meet the new value beside old totals.
            changed.Recalculate();
            // The whole record is replaced, so pointers to its lines that were taken earlier must
            // not be used after a set.
            transaction.Edit() = std::move(changed);
            return kOk;
        },
        [&transaction, get]() -> T { return get(transaction.GetTrans()); });
}

// The deduced parameter type lets the same helper serve the constant record of a getter and the
// copy that a setter changes.
auto& Master(auto& trans)
{
    return trans.GetMaster()->Data();
}

auto& Header(auto& trans)
{
    return trans.GetTarget(0)->Data();
}

// The class of the member pointer selects between this overload and the next, so Member works for
// the master and for target 0 without being told which.
template <typename T>
auto& MemberOf(auto& trans, T MasterData::*member)
{
    return Master(trans).*member;
}

template <typename T>
auto& MemberOf(auto& trans, T TargetData::*member)
{
    return Header(trans).*member;
}

/// What else a change does to the record; false refuses the change.
using Consequence = std::function<bool(TransTag&)>;

/// A member of the master or of target 0.
template <typename T, typename Part>
Binder Member(CTransaction& transaction, T Part::*member, const Consequence& then = {})
{
    // A list element is bound by its record number rather than as an object, and the set function
    // builds the element from that number again.
    const auto get = [member](const TransTag& trans) {
        if constexpr (std::is_base_of_v<CAbstractEdListElement, T>)
            return MemberOf(trans, member).GetRecNum();
        else
            return MemberOf(trans, member);
    };
    return Property(transaction, get, [member, then](TransTag& trans, const auto& value) {
        // The new value is in place before the consequence runs, so the consequence finds it in
        // the record and needs no argument for it.
        MemberOf(trans, member) = T(value);
        return !then || then(trans);
    });
}

Binder WholeAddress(CTransaction& transaction, Address MasterData::*member)
{
    const auto get = [member](const TransTag& trans) {
        Util::TString text;
        for (const Util::TString& line : MemberOf(trans, member))
            text += line + '\n';
        // Cuts the line breaks of empty lines at the end but keeps empty lines in between. If all
        // are empty, nothing is found, and npos + 1 wraps to 0, which gives an empty text.
        return text.substr(0, text.find_last_not_of('\n') + 1);
    };
    return Property(transaction, get, [member](TransTag& trans, const Util::TString& text) {
        std::istringstream lines(text);
        for (Util::TString& line : MemberOf(trans, member)) {
            // Once the text has run out, getline leaves its string alone, so without this a
            // shorter address would keep the last lines of the old one.
            line.clear();
            std::getline(lines, line);
        }
        // Words left over after the last address line refuse the text. Reading with >> skips white
        // space, so extra blank lines at the end do no harm.
        Util::TString rest;
        return !(lines >> rest);
    });
}

template <typename Part>
Binder CustomField(CTransaction& transaction, CustomFieldValues Part::*member, CustomFieldRow row, int position)
{
    const int index = CCustomFieldDefs::GetDictIndex(row, position);
    // A negative index means that no field is defined at this position. There is no binder then,
    // and callers must be ready for null.
    if (index < 0)
        return nullptr;
    return Property(
        transaction, [=](const TransTag& trans) { return CustomFieldValue(MemberOf(trans, member), index); },
        [=](TransTag& trans, const Util::TString& text) {
            SetCustomFieldValue(MemberOf(trans, member), index, text);
            return true;
        });
}

bool UpdateDueDate(TransTag& trans)
{
    const MasterData& master = Master(trans);
    TargetData& header = Header(trans);
    // For other views the date is only checked for being present. An empty date refuses the change
    // in either case.
    if (master.view != TViewType::Invoice)
        return !master.date.IsZero();
    // Valid terms decide the due date: 30 days from 1 March is 31 March, and a due date entered by
    // hand is overwritten.
    if (master.terms.IsValid())
        header.dueDate = master.terms.CalculateDueDate(master.date);
    // One without terms that was due on its date stays due on its date.
    else if (header.dueDate == header.date)
        header.dueDate = master.date;
    // This must follow the comparison above, which needs the old date. Without terms, an invoice
    // dated and due on 1 May that moves to 5 May becomes due on 5 May, while one due on 20 May
    // stays so.
    header.date = master.date;
    MakeDueOnItsDate(header);
    return !master.date.IsZero();
}

bool AdoptName(TransTag& trans)
{
    TargetData& header = Header(trans);
    MasterData& master = Master(trans);
    // A transaction with links keeps its name, since the links tie it to other transactions.
    if (!header.name.IsValid() || !trans.GetLinks().empty())
        return false;
    const NameData& name = CurrentLists().names[header.name];
    // The currency of the transaction stays as it is, so only a name with that same currency will
    // do.
    if (name.currency != header.currency)
        return false;
    // The name's own details replace what the transaction held, including an address or terms that
    // were changed by hand.
    header.taxCode = name.taxCode;
    master.address = name.address;
    // On a purchase the delivery address does not follow from the vendor, so it is left alone.
    if (!IsPurchase(master.view))
        master.shipTo = name.shipTo;
    master.terms = name.terms;
    master.salesRep = name.rep;
    master.customFields = name.customFields;
    // The due date comes last because it depends on the terms just taken over. An empty date makes
    // this answer false and so refuses the name as well.
    return UpdateDueDate(trans);
}

bool MoveLinesToSite(TransTag& trans)
{
    for (TargType& line : trans.Lines())
        SetLineSite(line.Data(), Header(trans).site);
    return true;
}

const Address& DeliveryAddressOf(const CName& name)
{
    // An empty first line counts as having no delivery address, and the ordinary address is used
    // instead.
    return ShipToAddressOf(name).front().empty() ? name.GetAddress() : ShipToAddressOf(name);
}

} // namespace

Binder NameBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::name, AdoptName);
}

Binder ClassBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::classElement);
}

Binder AccountBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::account);
}

Binder CustomStyleBinder(CTransaction& transaction)
{
    // The value read can be a style in use or the view's default, so it may differ from the one
    // the record stores. An invalid style is written to the copy first, but the refusal then
    // discards that copy.
    return Property(
        transaction, [&transaction](const TransTag&) { return transaction.GetCustomStyle().GetRecNum(); },
        [](TransTag& trans, RecNum element) {
            Master(trans).customStyle = element;
            return CCustomStyle(element).IsValid();
        });
}

Binder DateBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::date, UpdateDueDate);
}

Binder TermsBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::terms, UpdateDueDate);
}

Binder DueDateBinder(CTransaction& transaction)
{
    // A date entered here stands only until the invoice's date or terms change, when UpdateDueDate
    // may work it out again.
    return Member(transaction, &TargetData::dueDate);
}

Binder DocNumBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::document);
}

Binder WholeAddressBinder(CTransaction& transaction)
{
    return WholeAddress(transaction, &MasterData::address);
}

Binder WholeShipToAddressBinder(CTransaction& transaction)
{
    return WholeAddress(transaction, &MasterData::shipTo);
}

Binder SalesRepBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::salesRep);
}

Binder ShipDateBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::shipDate);
}

Binder ShipViaBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::shipVia);
}

Binder FOBBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::fob);
}

Binder RefDocBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::refDoc);
}

Binder CustomSalesFieldBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::other1);
}

Binder MemoBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::memo);
}

Binder SalesTaxCodeBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::taxCode);
}

Binder ToPrintBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::toBePrinted);
}

Binder CustomerMessageBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::customerMessage);
}

Binder VendorMessageBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::vendorMessage);
}

Binder SODocBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::salesOrderDoc);
}

Binder PayableOnlineBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::payableOnline);
}

Binder PaymentLinkBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::paymentLink);
}

Binder PaymentMethodBinder(CTransaction& transaction)
{
    return Member(transaction, &TargetData::payMeth);
}

Binder IsOnlinePaymentBinder(CTransaction& transaction)
{
    return Member(transaction, &MasterData::paidOnline);
}

Binder NameCustomFieldBinder(CTransaction& transaction, int position)
{
    // Vendors and customers have separate field definitions. The choice is made once, when the
    // binder is created.
    const CustomFieldRow row = IsPurchase(transaction.GetView()) ? CustomFieldRow::Vendor : CustomFieldRow::Customer;
    return CustomField(transaction, &MasterData::customFields, row, position);
}

Binder ShipToNameBinder(CTransaction& order)
{
    const auto get = [](const TransTag& trans) {
        const Address& shipTo = Master(trans).shipTo;
        // The record holds only an address, so the name is found by comparison. If two names share
        // the address, the one with the lower number is given, and an empty first line or no match
        // gives kNoRecord. Each read may go through the whole name list.
        for (RecNum name = 1; !shipTo.front().empty() && name <= GetNameListPtr()->GetFileCount(); ++name)
            if (DeliveryAddressOf(CName(name)) == shipTo)
                return name;
        return kNoRecord;
    };
    return Property(order, get, [](TransTag& trans, RecNum name) {
        // Choosing no name sends the goods to the company's own address.
        Master(trans).shipTo = name == kNoRecord ? CompanyAddress() : DeliveryAddressOf(CName(name));
        return true;
    });
}

Binder InventorySiteBinder(CTransaction& order)
{
    // The lines follow the header, so a site chosen for a single line is overwritten here.
    return Member(order, &TargetData::site, MoveLinesToSite);
}

Binder AssemblyItemBinder(CBuildAssembly& build)
{
    // The item is already set when this is asked, so an item of another type is refused along with
    // the copy.
    return Member(build, &TargetData::item,
                  [](TransTag& trans) { return Header(trans).item.GetType() == ItemTypeType::Assembly; });
}

Binder AssemblyInventorySiteBinder(CBuildAssembly& build)
{
    return Member(build, &TargetData::site, [&build](TransTag& trans) {
        SetLineSite(Header(trans), Header(trans).site);
        // When the site column is visible, the lines keep their own sites. Otherwise the user
        // could not see a differing site, so all lines move along.
        return build.IsInventorySiteColumnVisible() || MoveLinesToSite(trans);
    });
}

Binder AssemblyRSBSiteBinder(CBuildAssembly& build)
{
    // The bin is checked against the site the header has now, so the site has to be set before the
    // bin.
    return Member(build, &TargetData::bin, [](TransTag& trans) { return IsBinInSite(Header(trans)); });
}

Binder CustFldDataAtBinder(CBuildAssembly& build, int position)
{
    return CustomField(build, &TargetData::customFields, CustomFieldRow::Item, position);
}

Binder SerialLotNumberBinder(CBuildAssembly& build)
{
    return Member(build, &TargetData::serialNumber);
}

Binder ExpirationDateBinder(CBuildAssembly& build)
{
    // The expiration date is kept in the serviceDate member of target 0.
    return Member(build, &TargetData::serviceDate);
}

Binder QtyToBuildBinder(CBuildAssembly& build)
{
    return Property(
        build, [](const TransTag& trans) { return Header(trans).quantity.Trimmed(); },
        [](TransTag& trans, const BalType& quantity) {
            // Zero, negative and percentage quantities are refused before anything is changed.
            if (!quantity.IsPositive() || quantity.IsPercent())
                return false;
            // The old quantity is kept because the lines are scaled by the ratio of new to old.
            const BalType before = std::exchange(Header(trans).quantity, quantity.AsQuantity());
            // A build of 2 that uses 6 of a component needs 15 for 5, as 6 times 5 divided by 2.
            // Multiplying first avoids rounding a ratio such as 1 to 3. Lines without a quantity
            // stay as they are, and so do all lines when the old quantity was zero, which gives no
            // ratio.
            for (TargType& line : trans.Lines())
                if (!before.IsZero() && !line.GetQuantity().IsUnset())
                    SetLineQuantity(line.Data(), BalDivide(BalMultiply(line.GetQuantity(), quantity), before));
            return true;
        });
}
