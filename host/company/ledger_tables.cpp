/*
 * Keeps each transaction as one row of transactions, for its master, and one row of targets for
 * each target, with positions from 0. The two Members functions pair column names with fields, and
 * the SQL for creating, reading and storing is built from the same lists. Store takes the old
 * header's amount off its name's balance, replaces the rows and adds the new amount. Balances live
 * in a table and in a cache, which AddToBalance changes together.
 */
#include "company/ledger_tables.h"

#include "company/columns.h"
#include "company/view_traits.h"

// The order of the visits is the order of the columns, on which StoreMaster's unnamed VALUES
// depend. The record number and the document number are not visited: they are the id and number
// columns, which StoreMaster fills itself.
void Members(Is<MasterData> auto& master, auto&& visit)
{
    visit("revision", master.revision);
    visit("view", master.view);
    visit("date", master.date);
    visit("template", master.customStyle);
    visit("address", master.address);
    visit("ship_to", master.shipTo);
    visit("terms", master.terms);
    visit("rep", master.salesRep);
    visit("ship_via", master.shipVia);
    visit("ship_date", master.shipDate);
    visit("fob", master.fob);
    visit("reference", master.refDoc);
    visit("sales_order", master.salesOrderDoc);
    visit("other1", master.other1);
    visit("customer_message", master.customerMessage);
    visit("vendor_message", master.vendorMessage);
    visit("name_fields", master.customFields);
    visit("taxable", master.nameIsTaxable);
    visit("void", master.isVoid);
    visit("payment_link", master.paymentLink);
    visit("payable_online", master.payableOnline);
    visit("paid_online", master.paidOnline);
    visit("direct_deposit", master.directDeposit);
    // StoreMaster passes this through MaskAccountNumber before it is bound.
    visit("card_number", master.card.maskedNumber);
    visit("card_name", master.card.nameOnCard);
    visit("card_expires", master.card.expires);
    visit("card_authorization", master.card.authorization);
    visit("card_transaction", master.card.transactionId);
    visit("card_merchant", master.card.merchantAccount);
    visit("card_date", master.card.date);
}

// The transaction, view and date are not visited, since the targets table has no columns for them;
// they come from the transactions row. As with the master, the order of the visits must match the
// table's columns.
void Members(Is<TargetData> auto& target, auto&& visit)
{
    visit("name", target.name);
    visit("currency", target.currency);
    visit("class", target.classElement);
    visit("memo", target.memo);
    visit("amount", target.amount);
    // For target 0 this is also written to transactions.number, which the search by number uses.
    visit("document", target.document);
    visit("due", target.dueDate);
    visit("billed", target.billedDate);
    visit("method", target.payMeth);
    visit("account", target.account);
    visit("electronic_payment", target.ePaymentId);
    visit("pending", target.pending);
    visit("to_be_printed", target.toBePrinted);
    visit("discount", target.discount);
    visit("item", target.item);
    visit("quantity", target.quantity);
    visit("unit", target.unit);
    visit("rate", target.unitPrice);
    visit("base_rate", target.baseUnitPrice);
    visit("markup", target.markup);
    visit("tax_code", target.taxCode);
    visit("tax", target.taxAmount);
    visit("service_date", target.serviceDate);
    visit("site", target.site);
    visit("bin", target.bin);
    visit("vendor", target.vendor);
    visit("serial_number", target.serialNumber);
    visit("part_number", target.partNumber);
    visit("other2", target.other2);
    visit("other3", target.other3);
    visit("item_fields", target.customFields);
    visit("dont_print", target.dontPrint);
    visit("is_tax", target.transTax);
    visit("gain_loss", target.gainLoss);
    visit("fulfilled_quantity", target.fulfilledQuantity);
    visit("fulfilled_amount", target.fulfilledAmount);
    visit("billed_quantity", target.billedQuantity);
    visit("fulfilled", target.fulfilled);
    visit("closed", target.manuallyClosed);
    visit("linked_document", target.linkedDocument);
    visit("from_estimate", target.fromEstimate);
    visit("estimate_quantity", target.estQuantity);
    visit("estimate_amount", target.estAmount);
    visit("prior_quantity", target.prevBilledQuantity);
    visit("prior_amount", target.prevBilledAmount);
    visit("from_order", target.fromSalesOrder);
    visit("order_quantity", target.salesOrderQuantity);
    visit("prior_order_quantity", target.prevInvoicedQuantity);
}

namespace {

/// The start of a query for targets 0, which ReadHeaderRow reads.
std::string SelectHeaders()
{
    // SQLite keeps the table order of a CROSS JOIN, so it walks transactions first and finds each
    // target 0 by its primary key. The three leading columns must stay in the order in which
    // ReadHeaderRow reads them.
    return "SELECT id, view, date, " + ColumnsOf<TargetData>() +
           " FROM transactions CROSS JOIN targets ON owner = id AND position = 0 ";
}

TargType ReadHeaderRow(Statement& row)
{
    TargType header;
    row.Read(header.Data().transaction);
    row.Read(header.Data().view);
    row.Read(header.Data().date);
    ReadMembers(row, header.Data());
    // Of a file written before invoices without terms were given a due date.
    MakeDueOnItsDate(header.Data());
    return header;
}

void RepeatMaster(const MasterData& master, TargetData& target)
{
    // The master's values win over whatever the target held, so all targets of a transaction agree
    // on these three.
    target.transaction = master.recNum;
    target.view = master.view;
    target.date = master.date;
}

/// What the transaction adds to its name's balance.
BalType PostedAmount(const TargType& header)
{
    // Pending transactions and views that do not post count for nothing. Store uses this both to
    // undo the old header and to add the new one, so the two always follow the same rule.
    return IsPosting(header.GetView()) && !header.GetIsPending() ? header.GetAmount() : BalType();
}

} // namespace

void Ledger::CreateTables(Database& database)
{
    // StoreMaster binds id, number and then the members, in just this order.
    database.Execute("CREATE TABLE transactions (id INTEGER PRIMARY KEY, number, " + ColumnsOf<MasterData>() + ")");
    // Without a rowid the rows are stored by owner and position, so the targets of one transaction
    // lie together and in order.
    database.Execute("CREATE TABLE targets (owner INTEGER, position INTEGER, " + ColumnsOf<TargetData>() +
                     ", PRIMARY KEY (owner, position)) WITHOUT ROWID");
    // Links are indexed from both ends because ReadLinks looks for a transaction as the payer and
    // as the paid one.
    database.Execute(R"(
        CREATE INDEX transactions_by_number ON transactions (view, number);
        CREATE INDEX transactions_by_date ON transactions (date);
        CREATE TABLE links (id INTEGER PRIMARY KEY, payer INTEGER, paid INTEGER, date, amount, discount);
        CREATE INDEX links_by_payer ON links (payer);
        CREATE INDEX links_by_paid ON links (paid);
        CREATE TABLE balances (name INTEGER PRIMARY KEY, amount);
        CREATE TABLE prints (owner INTEGER PRIMARY KEY, count);
    )");
}

bool Ledger::Has(RecNum transaction)
{
    // Without a matching row there is no value to read, so this relies on Value giving false then.
    return m_Database.Value<bool>("SELECT 1 FROM transactions WHERE id = ?", transaction);
}

bool Ledger::Read(RecNum transaction, TransTag& trans)
{
    // Both texts are built once, on the first call, and reused afterwards.
    static const std::string kMaster = "SELECT " + ColumnsOf<MasterData>() + " FROM transactions WHERE id = ?";
    static const std::string kTargets =
        "SELECT " + ColumnsOf<TargetData>() + " FROM targets WHERE owner = ? ORDER BY position";

    // While this row is held, the other queries see the file as it was at the same moment.
    Statement masterRow = m_Database.Query(kMaster, transaction);
    // Nothing in the record has been touched yet when this fails.
    if (!masterRow.Step())
        return false;
    MasterData& master = trans.m_Master.Data();
    master.recNum = transaction;
    ReadMembers(masterRow, master);

    trans.m_Targets.clear();
    for (Statement rows = m_Database.Query(kTargets, transaction); rows.Step();) {
        TargetData& target = trans.m_Targets.emplace_back().Data();
        // Fills in what the targets table does not hold; ReadMembers then reads the remaining
        // fields.
        RepeatMaster(master, target);
        ReadMembers(rows, target);
    }
    // The rows come by position, so the front is target 0, the only one whose due date is
    // completed here.
    if (!trans.m_Targets.empty())
        MakeDueOnItsDate(trans.m_Targets.front().Data());
    trans.m_Links = ReadLinks(transaction);
    // A master without targets counts as no transaction, though the record's master has been
    // filled by then.
    return !trans.m_Targets.empty();
}

std::optional<TargType> Ledger::ReadHeader(RecNum transaction)
{
    static const std::string kSql = SelectHeaders() + "WHERE id = ?";
    Statement row = m_Database.Query(kSql, transaction);
    return row.Step() ? std::optional(ReadHeaderRow(row)) : std::nullopt;
}

void Ledger::ForEachReceivable(DateType32 from, DateType32 to, const std::function<void(const TargType&)>& visit)
{
    // The query narrows by date and pending mark. Which views post and which are purchases is
    // known only to the program, so that is tested for each row below.
    static const std::string kSql = SelectHeaders() + "WHERE date BETWEEN ? AND ? AND NOT pending ORDER BY date, id";
    for (Statement rows = m_Database.Query(kSql, from.Serial(), to.Serial()); rows.Step();) {
        const TargType header = ReadHeaderRow(rows);
        if (IsPosting(header.GetView()) && !IsPurchase(header.GetView()))
            visit(header);
    }
}

std::vector<TransactionLink> Ledger::ReadLinks(RecNum transaction)
{
    // The first half finds what paid this transaction, the second what it paid; `other` is the far
    // end in both. Writing ?1 twice lets one bound value serve both halves. The date is the link's
    // own, not that of the other transaction.
    static const std::string kSql =
        "SELECT other, view, own.date, amount, discount FROM ("
        "SELECT id, payer AS other, date, amount, discount FROM links WHERE paid = ?1 UNION ALL "
        "SELECT id, paid, date, amount, discount FROM links WHERE payer = ?1"
        ") AS own CROSS JOIN transactions ON transactions.id = other ORDER BY own.date, own.id";
    std::vector<TransactionLink> links;
    // A braced list is evaluated from left to right, so these calls read the columns in the order
    // of the SELECT. As arguments in parentheses they would have no fixed order.
    for (Statement rows = m_Database.Query(kSql, transaction); rows.Step();)
        links.push_back({rows.Get<RecNum>(), rows.Get<TViewType>(), rows.Get<DateType32>(), rows.Get<BalType>(),
                         rows.Get<BalType>()});
    return links;
}

bool Ledger::Store(TransTag& trans)
{
    static const std::string kInsert = "INSERT INTO targets VALUES (?, ?, " + ParametersOf<TargetData>() + ")";

    // A record without a number is new: it has no old amount to undo and no revision to compare.
    if (const RecNum recNum = trans.GetRecNum(); recNum != kNoRecord) {
        const std::optional<TargType> before = ReadHeader(recNum);
        const auto revision = m_Database.Value<std::int32_t>("SELECT revision FROM transactions WHERE id = ?", recNum);
        // Both tests come before any change. If a record was read at revision 3 and another save
        // has since made it 4, storing it fails here and the file stays as it was.
        if (!before || revision != trans.GetMaster()->Data().revision)
            return false;
        // Uses the stored header and not the new one, since the name may have changed too. When an
        // amount goes from 100 to 120 for the same name, -100 here and +120 at the end raise the
        // balance by 20.
        AddToBalance(before->GetName(), -PostedAmount(*before));
        // The new record may have fewer targets, and the positions it reuses would clash with the
        // old rows' primary key.
        m_Database.Run("DELETE FROM targets WHERE owner = ?", recNum);
    }

    // Must come before the targets: it gives a new record its number, which they need as their
    // owner.
    StoreMaster(trans);
    int position = 0;
    for (TargType& target : trans.m_Targets) {
        RepeatMaster(trans.GetMaster()->Data(), target.Data());
        // Counting from 0 makes the first target the header that the joins look for.
        Statement insert = m_Database.Query(kInsert, trans.GetRecNum(), position++);
        BindMembers(insert, target.Data());
        insert.Step();
    }
    // The record must have a target 0; StoreMaster has already taken the document number from it.
    AddToBalance(trans.GetTarget(0)->GetName(), PostedAmount(*trans.GetTarget(0)));
    return true;
}

void Ledger::StoreMaster(TransTag& trans)
{
    // A number of 0 becomes NULL, for which SQLite picks a new id. Any other id replaces the row
    // that has it.
    static const std::string kSql =
        "REPLACE INTO transactions VALUES (NULLIF(?, 0), ?, " + ParametersOf<MasterData>() + ")";

    MasterData& master = trans.GetMaster()->Data();
    // Raised in the caller's record as well as in the file, so the same record can be stored again
    // without being read anew.
    ++master.revision;
    master.card.maskedNumber = MaskAccountNumber(master.card.maskedNumber);
    Statement replace = m_Database.Query(kSql, master.recNum, trans.GetTarget(0)->GetDocument());
    BindMembers(replace, master);
    replace.Step();
    // The replaced row is inserted afresh under its old id, so this is right for new and existing
    // records alike.
    master.recNum = m_Database.LastRowNumber();
}

void Ledger::AddLink(const TargType& payer, const TransactionLink& link)
{
    // The payer must already be stored, since its number goes into the row. The link's view is not
    // stored; ReadLinks takes it from the other transaction.
    m_Database.Run("INSERT INTO links VALUES (NULL, ?, ?, ?, ?, ?)", payer.GetRecNum(), link.other, link.date,
                   link.amount, link.discount);
    // Only the discount is added here, because the payer's own amount is counted when Store posts
    // it.
    AddToBalance(payer.GetName(), link.discount);
}

BalType Ledger::BalanceOf(const CName& name)
{
    const RecNum recNum = name.GetRecNum();
    // A balance is read from the file the first time it is asked for and then served from memory
    // until ForgetBalances.
    if (!m_Balances.contains(recNum))
        m_Balances.emplace(recNum, m_Database.Value<BalType>("SELECT amount FROM balances WHERE name = ?", recNum));
    return m_Balances.at(recNum);
}

void Ledger::AddToBalance(const CName& name, const BalType& amount)
{
    // Zero changes write nothing, so a name gets no row in balances until something counts for it.
    if (amount.IsZero())
        return;
    const BalType balance = BalanceOf(name) + amount;
    // The file is written before the cache, so the cached amount changes only after the statement
    // has run.
    m_Database.Run("REPLACE INTO balances VALUES (?, ?)", name.GetRecNum(), balance);
    m_Balances[name.GetRecNum()] = balance;
}

BalType OpenAmount(const TargType& header, std::span<const TransactionLink> links, DateType32 asOf)
{
    BalType settled;
    // Links later than the date asked for, or whose other transaction does not post, settle
    // nothing.
    for (const TransactionLink& link : links) {
        // Money paid ahead on an order stays the customer's credit until there is an invoice for it.
        if (link.date > asOf || !IsPosting(link.otherView))
            continue;
        settled += link.amount;
        // A discount settles the bill, but is no part of the payment.
        if (header.GetView() == TViewType::Bill)
            settled += link.discount;
    }
    // Settling moves the amount towards zero from either side: an invoice of 100 with links of 30
    // and 20 leaves 50, and a credit of -50 with 30 used leaves -20.
    return header.GetAmount() + (IsCredit(header.GetView()) ? settled : -settled);
}
