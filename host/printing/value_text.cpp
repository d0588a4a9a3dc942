/*
 * Finds a print value by its tag and turns it into the text that a form entry shows. TextOfValue
 * passes words through, sends dates to DateToString and leaves numbers to NumberText, which asks
 * the entry's data type and the value's own kind. The taxable mark follows the same conditions in
 * TextOfValue and HasTaxableMark, so the two must change together.
 */
#include "printing/value_text.h"

#include <algorithm>

namespace {

constexpr int kPercentageDecimals = 2;
constexpr int kMostDecimals = 5;

Util::TString MoneyText(const PR_VAL& number)
{
    // The currency sets the fewest decimals, and its sign goes behind a minus: with "$", -5.00
    // becomes -$5.00.
    Util::TString text = FormatDecimal(number.value, number.currencyDecimals, kMostDecimals);
    return text.insert(text.starts_with('-') ? 1 : 0, number.currencySign);
}

Util::TString NumberText(const PR_VAL& number, const CF_FIELD& entry)
{
    const BalType& value = number.value;
    if (entry.dataType == CF_DATA_TYPE::Percent)
        return FormatDecimal(value.AsPercent(), 0, kPercentageDecimals);
    if (value.IsPercent())
        return FormatDecimal(value, 0, kMostDecimals);
    // The entry's type outranks the value's kind: a quantity in a Money entry still prints as
    // money.
    if (entry.dataType == CF_DATA_TYPE::Quantity || (entry.dataType != CF_DATA_TYPE::Money && value.IsQuantity())) {
        // The format bits can hold more than the most decimals allowed, hence the cap.
        const int fewest = static_cast<int>(entry.format & FieldFormat::kDecimalsMask);
        return FormatDecimal(value, std::min(fewest, kMostDecimals), kMostDecimals);
    }
    return MoneyText(number);
}

} // namespace

Util::TString TextOfValue(const PrintValue& value, const CF_FIELD& entry)
{
    if (const auto* text = std::get_if<Util::TString>(&value))
        return *text;
    if (const auto* date = std::get_if<PR_DATE>(&value))
        return DateToString(*date);
    const auto* number = std::get_if<PR_VAL>(&value);
    if (!number || number->value.IsUnset())
        return {};
    return NumberText(*number, entry).append(number->taxable ? kTaxableMark : "");
}

bool HasTaxableMark(const PrintValue& value)
{
    const auto* number = std::get_if<PR_VAL>(&value);
    return number && number->taxable && !number->value.IsUnset();
}

const PrintValue& FindValue(const PrintData& data, PrintTag tag)
{
    // Static, because the function returns a reference that must outlive the call. A value that is
    // found lives in `data` instead.
    static const PrintValue nothing;
    const auto item = std::ranges::find(data, tag, &CF_DATA_ITEM::tag);
    return item != data.end() ? item->value : nothing;
}
