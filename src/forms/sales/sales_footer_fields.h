// The amounts and texts in the footer of the sales forms. Each is built with its row; the balance due and the payments
// also with their title.
#pragma once

#include "core/fields/footer_fields.h"
#include "forms/sales/company_traits.h"

namespace SalesField {

inline constexpr FieldTraits kTotal{.id = TOTAL,
                                    .title = FieldTitle::Total,
                                    .screen = {14, 0},
                                    .setupRow = {12655, 12657, 12656},
                                    .shown = true,
                                    .printed = true,
                                    .old = OldField::Total};
inline constexpr FieldTraits kBalanceDue{.id = BALANCEDUE, .screen = {645, 0}, .setupRow = {12680, 12681, 12682}};
inline constexpr FieldTraits kSubtotal{.id = SUBTOTAL,
                                       .title = FieldTitle::Subtotal,
                                       .setupRow = {12684, 12685, 12686},
                                       .printed = UsesSalesTax,
                                       .addable = UsesSalesTax};
inline constexpr FieldTraits kSalesTax{.id = SALESTAX,
                                       .title = FieldTitle::SalesTax,
                                       .setupRow = {12688, 12689, 12690},
                                       .shown = UsesSalesTax,
                                       .printed = UsesSalesTax,
                                       .addable = UsesSalesTax};
inline constexpr FieldTraits kPrePayments{.id = PREPAYMENT, .setupRow = {12692, 12693, 12694}};
inline constexpr FieldTraits kCustomerTotalBalance{
    .id = CUSTOMERTOTAL_BALANCE, .title = FieldTitle::CustomerTotalBalance, .setupRow = {15801, 15802, 15803}};
inline constexpr FieldTraits kJobTotalBalance{
    .id = JOBTOTAL_BALANCE, .title = FieldTitle::JobTotalBalance, .setupRow = {15805, 15806, 15807}};
inline constexpr FieldTraits kMsg{.id = MSG,
                                  .type = CF_DATA_TYPE::Text,
                                  .title = FieldTitle::Message,
                                  .screen = {0, 3},
                                  .setupRow = {12651, 12653, 12652},
                                  .shown = true,
                                  .printed = true,
                                  .usesLabel = false,
                                  .old = OldField::Message};
inline constexpr FieldTraits kInvoiceStaticTextFooter{.id = STATICTEXTFOOTER, .setupRow = {12676, 12678, 12677, 12679}};
inline constexpr FieldTraits kSalesTaxSummary{.id = SUMMARY,
                                              .title = FieldTitle::SalesTaxSummary,
                                              .setupRow = {15833, 15834, 15835},
                                              .rows = 3,
                                              .printed = PrintsTaxDetail,
                                              .addable = PrintsTaxDetail};
inline constexpr FieldTraits kFooterURL{.id = FOOTERURL,
                                        .type = CF_DATA_TYPE::Text,
                                        .title = FieldTitle::PaymentLink,
                                        .setupRow = {12696, 12697, 12698},
                                        .printed = OffersPaymentLink,
                                        .usesLabel = false,
                                        .ownDataFont = true};

} // namespace SalesField

using FormTotalField = FieldOf<FormAmountFooterField, SalesField::kTotal>;
using FormBalanceDueField = FieldOf<FormAmountFooterField, SalesField::kBalanceDue>;
using FormSubtotalField = FieldOf<FormAmountFooterField, SalesField::kSubtotal>;
using FormSalesTaxField = FieldOf<FormAmountFooterField, SalesField::kSalesTax>;
using FormPrePaymentsField = FieldOf<FormAmountFooterField, SalesField::kPrePayments>;
using FormCustomerTotalBalanceField = FieldOf<FormAmountFooterField, SalesField::kCustomerTotalBalance>;
using FormJobTotalBalanceField = FieldOf<FormAmountFooterField, SalesField::kJobTotalBalance>;

/// A text that gives its row a height only while no field of fixed height is in it.
template <class Base>
class FormYieldingFooterField : public Base
{
public:
    using Base::Base;

    void CalculateHeight(PrintGenericResType& data, PrintGenericResType&) override
    {
        int& claim = Base::RowClaim(this->GetFooterRowNumber());
        if (claim <= 0)
            claim = std::min<int>(claim, -data.height);
    }
};

/// The message to the customer, as high as its row.
class FormMsgField : public FieldOf<FormYieldingFooterField<FormLeftFixedFooterField>, SalesField::kMsg>
{
public:
    explicit FormMsgField(int row) : FieldOf(row) {}

    void Create(FormWinTag* window, ZoritTableTag* table) override;
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// The long text, which runs from its row to the bottom of the footer.
class FormInvoiceStaticTextFooterField
    : public FieldOf<FormYieldingFooterField<FormStaticTextFooterField>, SalesField::kInvoiceStaticTextFooter>
{
public:
    explicit FormInvoiceStaticTextFooterField(int row) : FieldOf(row) {}

    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// The tax by rate, spread over three rows.
class FormSalesTaxSummaryField : public FieldOf<FormLeftFixedFooterField, SalesField::kSalesTaxSummary>
{
public:
    explicit FormSalesTaxSummaryField(int row) : FieldOf(row) {}

    void CalculateHeight(PrintGenericResType& data, PrintGenericResType& label) override;
};

/// The link to pay online. It follows a message that the user has placed, until it is placed itself.
class FormFooterURLField : public FieldOf<FormYieldingFooterField<FormLeftFixedFooterField>, SalesField::kFooterURL>
{
public:
    static constexpr int kDefaultRow = 2;

    FormFooterURLField() : FieldOf(kDefaultRow) {}

    /// While special, the link prints without a border. The mark is not stored.
    virtual void SetIsSpecial(bool special) { m_Special = special; }

    CPrintResInfo GetDataRes(int index) const override;
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
    /// The sample address; the title where none is configured.
    Util::TString GetLayoutDesignerStr() const override
    {
        const Util::TString address = GetSampleText();
        return address.empty() ? GetDefaultTitle() : address;
    }
    Util::TString GetSampleText() const override;

private:
    std::optional<D_RECT> FindPlaceUnderMessage() const;

    bool m_Special = false;
};
