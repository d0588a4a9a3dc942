#pragma once

#include "host/base/date.h"
#include "host/base/decimal.h"
#include "host/company/list_element.h"

/// A class that transactions and lines are filed under.
class CClass : public EdListElement<EdListType::Class>
{
public:
    using EdListElement::EdListElement;
};

/// A message to customers; its name is its text.
class CMemo : public EdListElement<EdListType::Memo>
{
public:
    using EdListElement::EdListElement;
};

/// A shipping method.
class CShip : public EdListElement<EdListType::Ship>
{
public:
    using EdListElement::EdListElement;
};

/// A price level.
class CPriceLevel : public EdListElement<EdListType::PriceLevel>
{
public:
    using EdListElement::EdListElement;
};

/// An inventory site, or a bin within one.
class CInventorySite : public EdListElement<EdListType::InventorySite>
{
public:
    using EdListElement::EdListElement;
};

/// A sales representative.
class CSalesRep : public EdListElement<EdListType::SalesRep>
{
public:
    using EdListElement::EdListElement;

    /// The initials by which forms show the representative.
    const Util::TString& GetInitials() const;
};

/// Terms of payment.
class CTerm : public EdListElement<EdListType::Term>
{
public:
    using EdListElement::EdListElement;

    /// The day on which something dated `date` is due; without terms, that day itself.
    DateType32 CalculateDueDate(DateType32 date) const;
};

/// What kind of payment a payment method stands for.
enum class PayMethKind : std::int32_t {
    Cash = 0,
    Check = 1,
    CreditCard = 2,
    ChargeCard = 3,
    StoreCard = 4,
    OtherCard = 5,
    Other = 6,
    DebitCard = 7,
    GiftCard = 8,
    BankTransfer = 9,
    Electronic = 10
};

/// A way in which customers pay.
class CPayMeth : public EdListElement<EdListType::PayMeth>
{
public:
    using EdListElement::EdListElement;

    /// What kind of payment it is.
    PayMethKind GetKind() const;
};

/// The kinds of account that bills are paid from.
enum class AccountType : std::int32_t { Bank = 0, CreditCard = 6, Other = 14 };

/// An account that bills are paid from.
class CAccnt : public EdListElement<EdListType::Account>
{
public:
    using EdListElement::EdListElement;

    /// What kind of account it is.
    AccountType GetType() const;
};

/// How amounts of a currency are written.
struct CurrencyFormat
{
    Util::TString symbol;
    int decimals = 2;
};

/// A currency. One that is not valid is written as the home currency is.
class CCurrency : public EdListElement<EdListType::Currency>
{
public:
    using EdListElement::EdListElement;

    /// The currency that the company keeps its books in.
    static CCurrency Home();

    /// The three letters, such as "USD".
    const Util::TString& GetCode() const;
    const CurrencyFormat& GetForeignCurrencyFormat() const;
};

/// The amount with the format's decimals and without its symbol, such as "1,234.50".
Util::TString Money2StrWithCurrencyFormat(const BalType& amount, const CurrencyFormat& format);
