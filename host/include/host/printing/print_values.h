#pragma once

#include "host/base/date.h"
#include "host/base/decimal.h"
#include "host/graphics/image.h"
#include "host/printing/custom_form.h"

#include <variant>

class CCurrency;

/// An amount, quantity or percentage to print. The default one prints nothing.
struct PR_VAL
{
    BalType value = BalType::Blank();
    /// Printed before an amount.
    Util::TString currencySign;
    /// The fewest decimals that an amount prints with.
    int currencyDecimals = 2;
    /// Asks for the taxable mark after the amount.
    bool taxable = false;
};

/// A date to print; the zero date prints nothing.
using PR_DATE = DateType32;

/// The print value of a number. With `withSign` an amount, but never a quantity, carries the currency's sign.
PR_VAL ZoritBalToPrintBalWithCurrencyFormatting(const BalType& value, const CCurrency& currency, bool withSign);

/// The print value of a date.
constexpr PR_DATE ZoritDateToPrintDate(DateType32 date)
{
    return date;
}

/// What one data entry shows: nothing, a text or picture name, a number, a date or a stamp.
using PrintValue = std::variant<std::monostate, Util::TString, PR_VAL, PR_DATE, HBITMAP>;

/// The value of the data entry with this tag.
struct CF_DATA_ITEM
{
    PrintTag tag = 0;
    PrintValue value;
};

/// The values of a form's header and footer, or of one row of its table. Tags that the form lacks are ignored.
using PrintData = std::vector<CF_DATA_ITEM>;

/// One row of the table on its way to the engine.
struct CUSTOM_FORM_INFO
{
    PrintData row;
    /// Set on every second row, which is shaded when the job asks for shading.
    bool alternateRow = false;
    /// Set on a row that heads the one that follows it, such as a heading: it goes to the page where that one starts,
    /// so that no page ends with it.
    bool keepWithNext = false;
    /// Set by the template when it starts handing over the rows of the table.
    bool rowsStarted = false;
};
