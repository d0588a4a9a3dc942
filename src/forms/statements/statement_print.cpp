// The values of a statement's fields, and the rows of its table.
#include "forms/statements/statement_style.h"

#include "forms/statements/statement_field_ids.h"
#include "forms/statements/statement_text.h"
#include "host/company/ledger.h"
#include "print/table_rows.h"

#include <algorithm>
#include <utility>

namespace {

using namespace StmtField;

constexpr std::size_t kMaxInitialsLength = 41;
constexpr std::size_t kMaxAccountNumberLength = 99;

// The limit counts bytes, not characters. Without a limit the whole text is kept.
FieldValue Text(std::string_view text, std::size_t maxLength = std::string_view::npos)
{
    return TextValue(Util::TString(Util::CutToBytes(text, maxLength)));
}

// For totals and line amounts; the aging cells and the credit limit use PlainAmount instead. Both
// format in the currency of the statement's name.
FieldValue Amount(const BalType& amount, const StmtPrintInfoTag& info)
{
    return FooterValue(amount, info.name.GetCurrency());
}

FieldValue PlainAmount(const BalType& amount, const StmtPrintInfoTag& info)
{
    return ZoritBalToPrintBalWithCurrencyFormatting(amount, info.name.GetCurrency(), false);
}

using Info = const StmtPrintInfoTag&;

// The period is a template argument, so each aging cell gets a plain function of its own that fits
// into the constant table. It must be a valid index of balances.periods.
template <int period>
FieldValue Aged(Info info)
{
    return PlainAmount(info.balances.periods[period], info);
}

// clang-format off
constexpr ValueTable<StmtPrintInfoTag> kFormValues{
    {kDate,             [](Info i) -> FieldValue { return DateValue(i.statementDate); }},
    {kBillTo,           [](Info i) -> FieldValue { return AddressValue(i.name.GetAddress()); }},
    {kTerms,            [](Info i) { return Text(i.name.GetParentRoot().GetTerms().GetName()); }},
    {kDueDate,          [](Info i) -> FieldValue { return DateValue(DueDateByTerms(i.name, i.statementDate)); }},
    {kRep,              [](Info i) { return Text(i.name.GetParentRoot().GetSalesRep().GetInitials(), kMaxInitialsLength); }},
    {kAccountNumber,    [](Info i) { return Text(i.name.GetAccountNumber(), kMaxAccountNumberLength); }},
    {kAmountDue,        [](Info i) { return Amount(i.balances.total, i); }},
    {kAmountDueFooter,  [](Info i) { return Amount(i.balances.total, i); }},
    {kCurrentDue,       Aged<0>},
    {kDue1To30,         Aged<1>},
    {kDue31To60,        Aged<2>},
    {kDue61To90,        Aged<3>},
    {kDueOver90,        Aged<4>},
    {kNameContact,      [](Info i) { return Text(i.name.GetContact1()); }},
    {kNamePhone,        [](Info i) { return Text(i.name.GetTel1()); }},
    {kNameFax,          [](Info i) { return Text(i.name.GetFaxNum()); }},
    {kNameAltPhone,     [](Info i) { return Text(i.name.GetTel2()); }},
    {kNameAltContact,   [](Info i) { return Text(i.name.GetContact2()); }},
    {kNameEmail,        [](Info i) { return Text(i.name.GetEmail()); }},
    {kNamePriceLevel,   [](Info i) { return Text(i.name.GetPriceLevel().GetName()); }},
    {kNameResaleNumber, [](Info i) { return Text(i.name.GetResaleNum()); }},
    {kNameCreditLimit,  [](Info i) { return PlainAmount(i.name.GetCreditLimit(), i); }},
};
// clang-format on

FieldValue ChargeQuantity(const TargType& line)
{
    // The ledger keeps it negative, and a charge without one is for one of its item.
    const BalType quantity = line.GetQuantity().IsUnset() ? BalType::Quantity(1) : BalNegate(line.GetQuantity());
    // The sign is turned before the units are converted: a ledger quantity of -3 goes in as 3, and
    // an unset one as 1.
    return LineValue(ConvertTargetQty(quantity, line), line);
}

using Line = const TargType&;

/// The columns that only a statement charge fills, from its first line.
constexpr ValueTable<TargType> kChargeValues{
    {kItem, [](Line line) { return Text(line.GetItem().GetName()); }},
    {kQuantity, ChargeQuantity},
    {kRate,
     [](Line line) -> FieldValue {
         // Uses the currency of the line, not that of the statement's name as the amounts do.
         return FooterValue(ConvertTargetRate(line.GetUnitPrice(), line), line.GetCurrency());
     }},
    {kUnit, [](Line line) { return Text(line.GetUnit().GetName()); }},
    {kSite, [](Line line) { return Text(line.GetInventorySite().GetName()); }},
};

/// What is known of a transaction that cannot be read any more, so that its statement still adds up.
TargType TargetOf(const ItemInTxListTag& item)
{
    // The date is not among the values copied, so callers must not rely on it here.
    TargType target;
    target.Data().view = item.view;
    target.Data().name = item.name;
    target.SetAmount(item.amount);
    return target;
}

/// A reminder covers all time, which it says by a period from the start of 1901: nothing is brought forward.
bool IsReminder(const StmtPrintInfoTag& info)
{
    // The opening balance is dated one day before the period, so a start on 1 January 1901 gives
    // 31 December 1900. The date alone is not enough; the feature must be on as well.
    return info.openingBalanceDate == DateType32(1900, 12, 31) &&
           ReminderEmailStateHandler::IsReminderEmailFlowEnabled();
}

} // namespace

// Five kinds of transaction can be open, and then only if their balance at the given day is not
// zero. An invoice paid in full by that day gives false.
bool CStatementStyle::IsOpenTransaction(const TEditTag& edit, DateType32 asOf)
{
    using enum TViewType;
    const TViewType view = edit.GetView();
    return (view == Refund || view == Invoice || view == CreditMemo || view == Payment || view == StatementCharge) &&
           !OpenTransactionBalance(edit.trans, asOf).IsZero();
}

// The pointer must come from a StmtPrintInfoTag, since the cast checks nothing. The info keeps
// ownership of the record.
TEditTag* CStatementStyle::GetEditRecord(void* printInfo) const
{
    return static_cast<StmtPrintInfoTag*>(printInfo)->edit.get();
}

// Looks for the value in a fixed order: with a line it is a column; otherwise the form values are
// tried, then a long text field, and last the letterhead. Needs m_pPrintInfo, which is set only
// while a statement is printed.
bool CStatementStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result, int)
{
    if (!m_pPrintInfo || !edit)
        return false;
    const STYLE_FIELDS id = FormField::GetIDFromTag(tag);
    if (line)
        return AddValue(result, tag, GetLineValue(id, *line, *edit));
    if (const auto get = kFormValues.Find(id))
        return AddValue(result, tag, get(*m_pPrintInfo));
    if (const auto* longText = m_FieldMgr.GetFieldAs<FormStaticTextFooterField>(id))
        return AddValue(result, tag, Text(longText->GetStaticText()));
    return AddValue(result, tag, GetLetterheadValue(tag));
}

FieldValue CStatementStyle::GetLineValue(STYLE_FIELDS id, const TargType& line, const TEditTag& edit)
{
    StmtPrintInfoTag& info = *m_pPrintInfo;
    // A value is left empty for a field that is not a column, for a transaction that is no longer
    // open when open ones are printed, and for the opening line of a reminder.
    if (!m_FieldMgr.GetColumnFieldByID(id) || (info.openTransactions && !IsOpenTransaction(edit, info.statementDate)) ||
        (IsDoingOpeningBalance() && IsReminder(info)))
        return std::nullopt;

    const bool ofTransaction = IsDoingTxnData();
    if (id == kLineDate)
        return GetLineDate(edit);
    if (id == kDescription)
        return GetLineDescription(line, edit);
    if (const auto get = kChargeValues.Find(id)) {
        const bool ofCharge = ofTransaction && edit.GetView() == TViewType::StatementCharge;
        // Target 0 is the transaction's own record, so the first line of the charge is target 1.
        const TargType* charged = ofCharge ? edit.trans.GetTarget(1) : nullptr;
        return charged ? get(*charged) : std::nullopt;
    }

    const std::optional<BalType> amount = GetLineAmount(line);
    // Blank lines and job names have no amount, so they leave here before they can touch the
    // running balance.
    if (!amount)
        return std::nullopt;
    if (id == kAmount)
        return ofTransaction || !IsFieldPrinted(kBalance) ? Amount(*amount, info) : std::nullopt;
    // The addition is part of the value, so the column must be asked once per line. From 0, an
    // opening 100, a charge of 50 and a payment of -30 print 100, 150 and 120. The balance-due
    // line prints the total and adds nothing.
    return Amount(IsDoingBalanceDue() ? *amount : info.runningBalance += *amount, info);
}

// Reads the kind of line that PrintTableData has just set. Headings get an empty text rather than
// no value.
FieldValue CStatementStyle::GetLineDate(const TEditTag& edit) const
{
    const StmtPrintInfoTag& info = *m_pPrintInfo;
    switch (m_LineKind) {
    case LineKind::OpeningBalance:
        return Text(DateToString(info.openingBalanceDate));
    case LineKind::Transaction:
        return Text(DateToString(edit.trans.GetMaster()->GetDate()));
    case LineKind::BalanceDue: {
        DateType32 due;
        CalcDueDate(info, due);
        return Text(DateToString(due));
    }
    default:
        return Text({});
    }
}

FieldValue CStatementStyle::GetLineDescription(const TargType& line, const TEditTag& edit) const
{
    switch (m_LineKind) {
    case LineKind::OpeningBalance:
        return TextValue(LoadStatementText(StatementText::OpeningBalance));
    case LineKind::JobName:
        return TextValue(DescribeJob(line.GetName()));
    case LineKind::Transaction:
        return TextValue(DescribeTransaction(line, edit.trans, *m_pPrintInfo));
    case LineKind::BalanceDue:
        return TextValue(LoadStatementText(StatementText::BalanceDue));
    default:
        return Text({});
    }
}

std::optional<BalType> CStatementStyle::GetLineAmount(const TargType& line) const
{
    const StmtPrintInfoTag& info = *m_pPrintInfo;
    switch (m_LineKind) {
    case LineKind::OpeningBalance:
        return info.balances.opening;
    case LineKind::Transaction:
        // With open transactions the line shows what is still open at the statement date, not the
        // full amount.
        return info.openTransactions ? DatedOpenBalance(line, info.statementDate) : line.GetForeignAmount();
    case LineKind::BalanceDue:
        return info.balances.total;
    default:
        return std::nullopt;
    }
}

// Prints the opening balance, the transactions with a heading at each new job, and the balance
// due. Nothing to print counts as success, as does a template.
bool CStatementStyle::PrintTableData(void* userData, CUSTOM_FORM_INFO& form, PrintJobNumber job)
{
    const auto* info = static_cast<const StmtPrintInfoTag*>(userData);
    if (!info || !info->newList || m_TemplatePrinting)
        return true;

    // It is empty for the opening balance, and keeps the last transaction for the balance due.
    TEditTag edit;
    // Works on the edit record above, which is refilled for each transaction, so the record must
    // outlive the rows.
    TableRows rows(*this, edit, form, job);
    const auto print = [&](LineKind kind, const TargType& line) {
        // Must be set before the line is printed, because the value methods choose date, text and
        // amount by it.
        m_LineKind = kind;
        // The blank line and the job's name go with the job's first transaction.
        const bool heading = kind == LineKind::Blank || kind == LineKind::JobName;
        // Any outcome but a refusal counts as success, so a line that was not refused lets the
        // table go on.
        return rows.PrintLine(line, 0, heading ? TableRows::Role::Heading : TableRows::Role::Own) !=
               TableRows::Outcome::Refused;
    };
    CName currentName;
    const auto printItem = [&](const ItemInTxListTag& item) {
        // When the transaction cannot be loaded, the line is built from what the list item holds.
        const TargType target = FillTEditBuffer(item.transaction, &edit) ? *edit.trans.GetTarget(0) : TargetOf(item);
        // The exchange stores the new name and compares the old one, for customers too. Items of
        // job 1, job 1, job 2, the customer and job 1 give headings at the first, third and fifth.
        const bool startsJob =
            std::exchange(currentName, target.GetName()) != target.GetName() && target.GetName().IsJob();
        // A refused heading ends the item before its transaction is tried.
        return (!startsJob || (print(LineKind::Blank, target) && print(LineKind::JobName, target))) &&
               print(LineKind::Transaction, target);
    };

    // The opening line comes first, since its amount starts the running balance. The first refused
    // line stops the items after it.
    const bool printed =
        print(LineKind::OpeningBalance, TargType()) && std::ranges::all_of(TxListGetItems(info->newList), printItem);
    // This line is tried even if an earlier one was refused, but is left out when the footer
    // prints the amount due. Both parts must succeed for the table to count as printed.
    const bool closed = IsFieldPrinted(kAmountDueFooter) || print(LineKind::BalanceDue, TargType());
    return printed && closed;
}
