#include "forms/payments/payment_values.h"

#include "host/company/transaction.h"

namespace PaymentValue {

FieldValue Date(const FormSource& source)
{
    return DateValue(source.Master().GetDate());
}

FieldValue Reference(const FormSource& source)
{
    return TextValue(source.edit.transaction ? source.edit.transaction->GetDocNumber() : "");
}

FieldValue Amount(const FormSource& source)
{
    return Money(source.edit, source.Header().GetAmount().Abs());
}

FieldValue NameAddress(const FormSource& source)
{
    Util::TString text;
    if (source.edit.transaction) {
        for (const Util::TString& line : source.Name().GetAddress())
            text.append(line).append("\n");
    }
    return TextValue(std::move(text));
}

FieldValue LineDate(const LineSource& source)
{
    return DateValue(source.line.GetDate());
}

FieldValue LineDocument(const LineSource& source)
{
    return TextValue(source.line.GetDocument());
}

FieldValue Money(const TEditTag& edit, const BalType& amount)
{
    return edit.transaction ? FooterValue(amount, edit.transaction->GetName().GetCurrency()) : PR_VAL();
}

} // namespace PaymentValue
