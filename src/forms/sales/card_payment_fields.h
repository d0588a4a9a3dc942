// The details of a card payment, and the fields of the disclosure page of its receipt.
#pragma once

#include "core/fields/free_fields.h"
#include "forms/sales/company_traits.h"

namespace SalesField {

inline constexpr FieldTraits kKPS{.type = CF_DATA_TYPE::Text, .addable = ShowsCardFields};
inline constexpr FieldTraits kKPSCreditCardNumber{.id = KPSCCNUMBER, .title = FieldTitle::CardNumber};
inline constexpr FieldTraits kKPSNameOnCard{.id = KPSNAMEONCARD, .title = FieldTitle::NameOnCard};
inline constexpr FieldTraits kKPSExpirationDate{
    .id = KPSEXPIRATIONDATE, .type = CF_DATA_TYPE::Date, .title = FieldTitle::CardExpiration};
inline constexpr FieldTraits kKPSAuthorizationNumber{.id = KPSAUTHNUMBER, .title = FieldTitle::AuthorizationNumber};
inline constexpr FieldTraits kKPSTransactionID{.id = KPSTXNID, .title = FieldTitle::TransactionID};
inline constexpr FieldTraits kKPSMerchantAccountNumber{.id = KPSACCNTNUMBER, .title = FieldTitle::MerchantAccount};
inline constexpr FieldTraits kKPSFullCreditCardNumber{.id = KPSFULLCCNUMBER, .title = FieldTitle::CardNumber};
inline constexpr FieldTraits kMTLDataLegal{.id = MTLLEGL, .printed = true};
inline constexpr FieldTraits kMTLDataTotal{.id = MTLTOTAL, .printed = true};
inline constexpr FieldTraits kMTLDataTransactionData{.id = MTLTRANS, .printed = true};
inline constexpr FieldTraits kMTLDataFeeDiscl{.id = MTLDISC, .printed = true};

} // namespace SalesField

/// A detail of a card payment. The layout designer offers these only where a setting asks for them.
class FormKPSField : public FieldOf<FormField, SalesField::kKPS>
{
public:
    Util::TString GetLayoutDesignerStr() const override { return "KPS " + GetDefaultTitle(); }
};

using FormKPSCreditCardNumberField = FieldOf<FormKPSField, SalesField::kKPSCreditCardNumber>;
using FormKPSNameOnCardField = FieldOf<FormKPSField, SalesField::kKPSNameOnCard>;
using FormKPSExpirationDateField = FieldOf<FormKPSField, SalesField::kKPSExpirationDate>;
using FormKPSAuthorizationNumberField = FieldOf<FormKPSField, SalesField::kKPSAuthorizationNumber>;
using FormKPSTransactionIDField = FieldOf<FormKPSField, SalesField::kKPSTransactionID>;
using FormKPSMerchantAccountNumberField = FieldOf<FormKPSField, SalesField::kKPSMerchantAccountNumber>;

/// The card number as the host holds it.
class FormKPSFullCreditCardNumberField : public FieldOf<FormKPSField, SalesField::kKPSFullCreditCardNumber>
{
public:
    Util::TString GetLayoutDesignerStr() const override { return FormKPSField::GetLayoutDesignerStr() + " - unmasked"; }
};

/// The legal text, across the bottom of the page.
class FormMTLDataFieldLegal : public FieldOf<FormTextField, SalesField::kMTLDataLegal>
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// The total, at the right a third of the way down.
class FormMTLDataFieldTotal : public FieldOf<FormTextField, SalesField::kMTLDataTotal>
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// The payment's details, left of the total.
class FormMTLDataFieldTransactionData : public FieldOf<FormTextField, SalesField::kMTLDataTransactionData>
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// The line about fees, two thirds of the way down.
class FormMTLDataFeeDiscl : public FieldOf<FormTextField, SalesField::kMTLDataFeeDiscl>
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};
