/*
 * Answers questions about elements of the small lists by indexing the current lists with the
 * element itself, with fallbacks where an element has no value of its own.
 */
#include "host/company/small_lists.h"

#include "company/lists.h"

const Util::TString& CSalesRep::GetInitials() const
{
    const SalesRepData& rep = CurrentLists().reps[*this];
    // A rep without initials goes by the full name, so the result is empty only if both are.
    return rep.initials.empty() ? rep.name : rep.initials;
}

DateType32 CTerm::CalculateDueDate(DateType32 date) const
{
    // The days count from the date passed in: 1 March with 30 days gives 31 March.
    return date.AddDays(CurrentLists().terms[*this].days);
}

PayMethKind CPayMeth::GetKind() const
{
    return CurrentLists().paymentMethods[*this].kind;
}

AccountType CAccnt::GetType() const
{
    return CurrentLists().accounts[*this].type;
}

CCurrency CCurrency::Home()
{
    return CCurrency(1);
}

const Util::TString& CCurrency::GetCode() const
{
    return GetName();
}

const CurrencyFormat& CCurrency::GetForeignCurrencyFormat() const
{
    // An invalid currency takes the format of the home currency, which is element 1, so the list
    // is not indexed with an invalid element.
    return CurrentLists().currencies[IsValid() ? *this : Home()].format;
}

Util::TString Money2StrWithCurrencyFormat(const BalType& amount, const CurrencyFormat& format)
{
    return FormatDecimal(amount, format.decimals, format.decimals);
}
