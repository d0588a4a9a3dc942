/*
 * Turns the header, lines and master record of a sales transaction into the values that a form
 * prints. Quantity and Amount undo the ledger's sign on a line, while the footer amounts keep the
 * sign they have and take the header's currency through TransactionAmount. The functions keep no
 * state of their own, so a form may ask for them in whatever order it prints.
 */
#include "forms/sales/sales_values.h"

namespace SalesValue {

PR_VAL ReadableQuantity(const BalType& quantity, const TargType& line, bool picking)
{
    return LineValue(ConvertTargetQty(BalNegate(quantity), line, picking), line);
}

bool HasTaxableMark(const LineSource& source)
{
    // A link row, or the end of a hidden group, is not the line whose index it has.
    const TargType* stored = source.edit.trans.GetTarget(source.lineIndex);
    // The stored line vouches for this row only when both hold the same item; otherwise, or
    // without a stored line, kEmptyItemMark is passed.
    const RecNum itemMark = stored && stored->GetItem() == source.line.GetItem() ? kNoRecord : kEmptyItemMark;
    return ShowTaxIndicator(&source.edit, source.lineIndex, itemMark,
                            source.style.GetPageInfo()->GetPrintTaxableMark());
}

PR_VAL TransactionAmount(const BalType& amount, const FormSource& source)
{
    return FooterValue(amount, source.Header().GetCurrency());
}

FieldValue Quantity(const LineSource& source)
{
    return ReadableQuantity(source.line.GetQuantity(), source.line);
}

FieldValue Amount(const LineSource& source)
{
    if (!source.edit.trans.GetTarget(source.lineIndex))
        return NoData();
    // Sales lines are stored with the ledger's sign; the customer reads them positive.
    PR_VAL amount = LineValue(BalNegate(source.line.GetForeignAmount()), source.line);
    amount.taxable = HasTaxableMark(source);
    return amount;
}

FieldValue TaxCode(const LineSource& source)
{
    const CSalesTaxCode code = source.line.GetSalesTaxCode();
    return code.IsValid() ? TextValue(code.GetName()) : NoData();
}

FieldValue Terms(const FormSource& source)
{
    return TextValue(source.Master().GetTerms().GetName());
}

FieldValue Message(const FormSource& source)
{
    return MessageWithin(source, Util::TString::npos);
}

FieldValue MessageWithin(const FormSource& source, std::size_t maxBytes)
{
    // The cut counts carriage returns that are stripped afterwards, so the text can end up below
    // the limit. With maxBytes 5, "ab\r\ncd" is cut to "ab\r\nc", shrinks to the four bytes
    // "ab\nc", and so has room for a last line feed.
    Util::TString message(Util::CutToBytes(source.Master().GetDunningMemo().GetName(), maxBytes));
    StripChars(message, '\r');
    // Finding a line feed proves that the text is not empty, which back() requires.
    if (message.find('\n') != Util::TString::npos && message.back() != '\n' && message.size() < maxBytes)
        message.push_back('\n');
    return TextValue(std::move(message));
}

FieldValue Total(const FormSource& source)
{
    return TransactionAmount(source.Header().GetForeignAmount(), source);
}

FieldValue BalanceDue(const FormSource& source)
{
    return TransactionAmount(source.Trans().GetTransBalance(), source);
}

FieldValue PaymentsApplied(const FormSource& source)
{
    // A total of 100 with 30 still open gives 30 - 100 = -70.
    return TransactionAmount(source.Trans().GetTransBalance() - source.Header().GetForeignAmount(), source);
}

} // namespace SalesValue
