/*
 * Turns the "transactions" of a data file into ledger transactions and links them to what they
 * settle. ReadTransactions sorts the entries by kind into rounds and hands each one to a
 * TransactionReader, which fills one TransTag step by step and stores it at the end. The order of
 * the steps matters: the name brings the currency and the defaults that the header's members then
 * replace, and the applied entries are read before a payment's amount, which defaults to their
 * sum. Links are collected while reading and added after the transaction itself is stored.
 */
#include "company/addresses.h"
#include "company/company.h"
#include "company/data_lines.h"
#include "company/view_traits.h"
#include "host/company/ledger.h"

#include <QJsonArray>

#include <algorithm>

namespace {

/// What a transaction of one view can be applied to, and the member that names it.
struct Payable
{
    TViewType payer;
    std::string_view key;
    TViewType paid;
};

// The first row that fits the payer and a member of the entry wins, so an applied entry of a
// payment with both "invoice" and "estimate" is applied to the invoice. A view without a row here
// cannot have applied entries.
constexpr Payable kPayables[]{
    {TViewType::Payment, "invoice", TViewType::Invoice},
    {TViewType::Payment, "statementCharge", TViewType::StatementCharge},
    {TViewType::Payment, "salesOrder", TViewType::SalesOrder},
    {TViewType::Payment, "estimate", TViewType::Estimate},
    {TViewType::CreditMemo, "invoice", TViewType::Invoice},
    {TViewType::CreditMemo, "statementCharge", TViewType::StatementCharge},
    {TViewType::Refund, "creditMemo", TViewType::CreditMemo},
    {TViewType::BillPayment, "bill", TViewType::Bill},
};

/// Transactions are read in rounds, so that whatever one refers to is there, wherever it stands in the file.
constexpr int kRounds = 4;

// Orders come first because lines can be drawn from them, credit memos follow the invoices they
// can be applied to, and payments come last. The result is an index into the rounds and must stay
// below kRounds.
int RoundOf(TViewType view)
{
    if (IsOrder(view))
        return 0;
    if (IsPayment(view))
        return 3;
    return view == TViewType::CreditMemo ? 2 : 1;
}

/// Reads and stores one transaction.
class TransactionReader
{
public:
    TransactionReader(DataEntry& entry, TViewType view) : m_Entry(entry), m_View(view), m_Trans(view) {}

    void Read()
    {
        ReadNumber();
        // The date is kept in both places and is read early, because due dates, links and card
        // details are derived from it.
        Master().date = Header().date = m_Entry.Require<DateType32>("date");
        if (m_View == TViewType::BuildAssembly)
            ReadAssembly();
        else
            ReadName();
        ReadHeader();
        if (IsPayment(m_View) || m_View == TViewType::CashSale)
            ReadPaymentDetails();

        // Must come after the name, which gives the currency and is used to look up references,
        // and before ReadAmount, which adds up the links.
        ReadApplied();
        if (IsPayment(m_View))
            ReadAmount();
        else
            ReadLines();
        m_Entry.Finish();
        Store();
    }

private:
    MasterData& Master() { return m_Trans.GetMaster()->Data(); }
    // Target 0 is the header; the lines start at target 1.
    TargetData& Header() { return m_Trans.GetTarget(0)->Data(); }

    void ReadNumber()
    {
        // Payments bear the numbers of other people's checks, which can be the same.
        const bool optional = IsPayment(m_View) || m_View == TViewType::StatementCharge;
        Util::TString& number = Header().document;
        if (!optional)
            number = m_Entry.Require<Util::TString>("number");
        else if (!m_Entry.Read("number", number))
            return;
        m_Entry.SetLabel(ToText(m_View) + ' ' + Util::Quoted(number));
        // Numbers are compared within one view, so an invoice and a bill can both be "1001". A
        // statement charge may lack a number, but one that it gives must be free.
        if (!IsPayment(m_View) && FindTransaction(m_View, number) != kNoRecord)
            m_Entry.Reject("the number is already taken");
    }

    void ReadName()
    {
        const bool purchase = IsPurchase(m_View);
        // Stands only for a cash sale without a name; otherwise the name's currency replaces it.
        Header().currency = CCurrency::Home();
        if (m_View == TViewType::CashSale && !m_Entry.Has("name"))
            return;
        const auto written = m_Entry.Require<Util::TString>("name");
        // A vendor named in a sale, or a customer in a purchase, is turned down just like a name
        // that does not exist.
        if (!Header().name.StringToItem(written) || Header().name.IsVendor() != purchase)
            m_Entry.Reject((purchase ? "the vendor " : "the customer ") + Util::Quoted(written) + " is not known");

        // These are starting values. ReadHeader runs later and replaces those that the entry gives
        // itself.
        const NameData& name = CurrentLists().names[Header().name];
        Header().currency = name.currency;
        Header().taxCode = name.taxCode;
        Master().address = name.address;
        Master().shipTo = purchase ? CompanyAddress() : name.shipTo;
        Master().terms = name.terms;
        Master().salesRep = name.rep;
        Master().customFields = name.customFields;
        m_Entry.ReadCustomFields(purchase ? CustomFieldRow::Vendor : CustomFieldRow::Customer, Master().customFields);
    }

    void ReadAssembly()
    {
        Header().currency = CCurrency::Home();
        // A build has its item in the header. The details are read before the quantity, because
        // ReadQuantity works with the unit of the target it is given.
        ReadItemDetails(m_Entry, Header());
        if (Header().item.GetType() != ItemTypeType::Assembly)
            m_Entry.Reject("\"item\" must be an item of the type \"assembly\"");
        Header().quantity = ReadQuantity(m_Entry, "quantity", Header());
        // For a build, the expiry date is kept in the header's service date.
        m_Entry.Read("expires", Header().serviceDate);
    }

    void ReadHeader()
    {
        MasterData& master = Master();
        TargetData& header = Header();
        m_Entry.ReadAddress("address", master.address);
        m_Entry.ReadAddress("shipTo", master.shipTo);
        m_Entry.Read("terms", master.terms);
        m_Entry.Read("rep", master.salesRep);
        m_Entry.Read("shipVia", master.shipVia);
        m_Entry.Read("shipDate", master.shipDate);
        m_Entry.Read("fob", master.fob);
        m_Entry.Read("poNumber", master.refDoc);
        m_Entry.Read("other", master.other1);
        m_Entry.Read("void", master.isVoid);
        // A payment link makes the transaction payable online by default; an explicit
        // "payableOnline" on the next line still decides.
        master.payableOnline = m_Entry.Read("paymentLink", master.paymentLink);
        m_Entry.Read("payableOnline", master.payableOnline);
        if (IsPurchase(m_View))
            m_Entry.Read("message", master.vendorMessage);
        else
            m_Entry.Read("message", master.customerMessage);

        m_Entry.Read("memo", header.memo);
        m_Entry.Read("class", header.classElement);
        m_Entry.Read("site", header.site);
        m_Entry.Read("taxCode", header.taxCode);
        m_Entry.Read("pending", header.pending);
        m_Entry.Read("toBePrinted", header.toBePrinted);
        if (IsOrder(m_View))
            m_Entry.Read("closed", header.manuallyClosed);
        if (m_View == TViewType::StatementCharge)
            m_Entry.Read("billed", header.billedDate);
        // Needs the terms read above, including those taken over from the name. A "due" in the
        // entry then replaces the calculated date.
        if ((m_View == TViewType::Invoice || m_View == TViewType::Bill) && master.terms.IsValid())
            header.dueDate = master.terms.CalculateDueDate(master.date);
        m_Entry.Read("due", header.dueDate);
        MakeDueOnItsDate(header);
    }

    void ReadPaymentDetails()
    {
        m_Entry.Read("method", Header().payMeth);
        m_Entry.Read("account", Header().account);
        m_Entry.Read("electronicId", Header().ePaymentId);
        m_Entry.Read("online", Master().paidOnline);
        m_Entry.Read("directDeposit", Master().directDeposit);
        m_Entry.WithObject("card", [&](DataEntry& entry) {
            CARCreditCardPmtData& card = Master().card;
            // Only the masked form of the card number is put into the transaction.
            card.maskedNumber = MaskAccountNumber(entry.Require<Util::TString>("number"));
            card.date = Master().date;
            entry.Read("name", card.nameOnCard);
            entry.Read("expires", card.expires);
            entry.Read("authorization", card.authorization);
            entry.Read("transactionId", card.transactionId);
            entry.Read("merchantAccount", card.merchantAccount);
        });
    }

    void ReadLines()
    {
        LineReader(m_Trans).ReadLines(m_Entry);
        if (m_View != TViewType::StatementCharge)
            return;
        // Makes sure that there is a target 1, whose memo is used below when the charge has none
        // of its own.
        if (m_Trans.GetNumTargets() == 0)
            m_Entry.Reject("\"lines\" is missing");
        if (Header().memo.empty())
            Header().memo = m_Trans.GetTarget(1)->GetStrMemo();
    }

    void ReadAmount()
    {
        // The sum of the links is the default: links of 300 and 200 without an "amount" give a
        // payment of 500. A larger amount leaves the rest unapplied, and a smaller one is rejected
        // in Store.
        BalType amount = Applied();
        if (!m_Entry.ReadMoney("amount", amount, Header().currency) && m_Links.empty())
            m_Entry.Reject("\"amount\" or \"applied\" is missing");
        if (amount.IsNegative())
            m_Entry.Reject("\"amount\" cannot be negative");
        // The amount is read as a positive number and stored with the sign opposite to that of the
        // view's lines.
        Header().amount = -WithLineSign(amount, m_View);
        m_Trans.Recalculate();
    }

    // Discounts are left out, since they settle a balance without being part of the amount paid.
    BalType Applied() const
    {
        BalType sum;
        for (const TransactionLink& link : m_Links)
            sum += link.amount;
        return sum;
    }

    void ReadApplied()
    {
        m_Entry.ForEach("applied", "applied entry", [&](DataEntry& entry) {
            for (const Payable& payable : kPayables) {
                if (payable.payer == m_View && entry.Has(payable.key))
                    return ReadLink(entry, ReadReference(entry, payable.key, payable.paid, Header().name));
            }
            entry.Reject("nothing is named that a " + ToText(m_View) + " can be applied to");
        });
    }

    void ReadLink(DataEntry& entry, const TargType& paid)
    {
        const Util::TString what = "the " + ToText(paid.GetView()) + ' ' + Util::Quoted(paid.GetDocument());
        // The open balance below comes from the ledger, which does not have the links collected
        // here yet. A second link to the same transaction would see the full balance again and
        // could settle it twice.
        if (!m_Paid.insert(paid.GetRecNum()).second)
            entry.Reject(what + " is named twice");
        if (paid.GetIsPending() || Header().pending)
            entry.Reject("a pending transaction cannot be settled or settle another");

        // A link cannot be older than either side: a payment of March 3 for an invoice of March 10
        // is linked on March 10.
        TransactionLink link{paid.GetRecNum(), paid.GetView(), std::max(Master().date, paid.GetDate())};
        if (m_View == TViewType::BillPayment || (m_View == TViewType::Payment && IsPosting(paid.GetView())))
            entry.ReadMoney("discount", link.discount, Header().currency);
        // Turns the signed balance into a positive open amount, which the checks below compare
        // with.
        const BalType open = -WithLineSign(OpenTargetBalance(paid), paid.GetView());
        // The discount has to be read first. With 500 open and a discount of 10, the amount
        // defaults to 490; an explicit 495 would make 505 and be rejected.
        link.amount = open - link.discount;
        entry.ReadMoney("amount", link.amount, Header().currency);
        if (link.amount.IsNegative() || link.discount.IsNegative())
            entry.Reject("a negative amount cannot be applied");
        if (link.amount + link.discount > open)
            entry.Reject("only " + Money2Str(open) + " is open on " + what);
        m_Links.push_back(link);
    }

    void Store()
    {
        // Checked this late because a credit memo's amount comes from its lines, while a payment's
        // is read or added up.
        if (Applied() > Header().amount.Abs())
            m_Entry.Reject("more is applied than its amount of " + Money2Str(Header().amount.Abs()));
        Ledger& ledger = Company::Require().ledger;
        ledger.Store(m_Trans);
        // Each link is copied, because StoreDiscount changes it; m_Links keeps the discounts as
        // they were read.
        for (TransactionLink link : m_Links) {
            // A discount on a bill payment stays part of its link.
            if (m_View == TViewType::Payment && link.discount.IsPositive())
                StoreDiscount(ledger, link);
            ledger.AddLink(*m_Trans.GetTarget(0), link);
        }
    }

    /// A customer's discount is a line of its own on the statement, so it becomes a transaction of its own.
    void StoreDiscount(Ledger& ledger, TransactionLink& link)
    {
        // Taking the discount out of the link keeps it from counting twice. For 490 paid with a
        // discount of 10, the payment's link settles 490 and the discount's own link 10, which
        // makes 500 together.
        const BalType amount = std::exchange(link.discount, BalType());
        TransTag discount(TViewType::Payment);
        discount.GetMaster()->Data().date = Master().date;
        TargetData& header = discount.GetTarget(0)->Data();
        // The discount bears the payment's number and goes to the same name in the same currency.
        header = {.name = Header().name,
                  .currency = Header().currency,
                  .amount = -amount,
                  .document = Header().document,
                  .discount = true};
        ledger.Store(discount);
        ledger.AddLink(*discount.GetTarget(0), {link.other, link.otherView, link.date, amount});
    }

    DataEntry& m_Entry;
    const TViewType m_View;
    TransTag m_Trans;
    // Filled by ReadLink and handed to the ledger in Store.
    std::vector<TransactionLink> m_Links;
    std::set<RecNum> m_Paid;
};

} // namespace

void ReadTransactions(DataEntry& file)
{
    const QJsonArray list = file.TakeList("transactions");
    // Makes a new DataEntry on each call, so "kind" is read once for sorting and again when the
    // entry itself is read. Labels count from 1.
    const auto entryAt = [&](qsizetype index) {
        return DataEntry(list[index], "transaction " + std::to_string(index + 1), &file);
    };

    // Holds positions in the list, in file order within each round. A payment, an invoice and a
    // sales order, written in that order, are read as sales order, invoice, payment.
    std::array<std::vector<qsizetype>, kRounds> rounds;
    for (qsizetype index = 0; index < list.size(); ++index)
        rounds.at(RoundOf(entryAt(index).Require<TViewType>("kind"))).push_back(index);

    for (const std::vector<qsizetype>& round : rounds) {
        for (const qsizetype index : round) {
            // Declared outside the try block, so that the handler can still reject the entry under
            // the label it has by then.
            DataEntry entry = entryAt(index);
            try {
                TransactionReader(entry, entry.Require<TViewType>("kind")).Read();
            } catch (const std::overflow_error&) {
                entry.Reject("an amount is too large");
            }
        }
    }
}
