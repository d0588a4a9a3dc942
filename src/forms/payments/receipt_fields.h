// The fields of the payment receipt.
#pragma once

#include "forms/payments/payment_fields.h"
#include "forms/sales/card_payment_fields.h"

/// What the field identifiers mean on a receipt.
namespace ReceiptField {
inline constexpr STYLE_FIELDS kTitle{0};
inline constexpr STYLE_FIELDS kDate{1};
inline constexpr STYLE_FIELDS kReference{2};
inline constexpr STYLE_FIELDS kInvoiceDate{3};
inline constexpr STYLE_FIELDS kInvoiceNumber{5};
inline constexpr STYLE_FIELDS kAmountApplied{6};
inline constexpr STYLE_FIELDS kAmountDue{7};
inline constexpr STYLE_FIELDS kTotal{13};
inline constexpr STYLE_FIELDS kLogo{19};
inline constexpr STYLE_FIELDS kCompanyName{20};
inline constexpr STYLE_FIELDS kCompanyAddress{21};
inline constexpr STYLE_FIELDS kEmail{22};
inline constexpr STYLE_FIELDS kWebSite{23};
inline constexpr STYLE_FIELDS kPhone{24};
inline constexpr STYLE_FIELDS kFax{25};
inline constexpr STYLE_FIELDS kText{26};
inline constexpr STYLE_FIELDS kImage{27};
inline constexpr STYLE_FIELDS kPaymentMethod{29};
inline constexpr STYLE_FIELDS kPaymentAmount{30};
inline constexpr STYLE_FIELDS kOutstanding{31};
inline constexpr STYLE_FIELDS kReceivedFrom{32};
inline constexpr STYLE_FIELDS kReceivedFromAddress{33};
inline constexpr STYLE_FIELDS kTableTitle{34};
inline constexpr STYLE_FIELDS kCompanyID{35};
inline constexpr STYLE_FIELDS kDisclosureLegal{36};
inline constexpr STYLE_FIELDS kDisclosureTotal{37};
inline constexpr STYLE_FIELDS kDisclosureDetails{38};
inline constexpr STYLE_FIELDS kDisclosureFees{39};
} // namespace ReceiptField

namespace ReceiptTraits {
inline constexpr FieldTraits kTitle =
    PaymentHeader(ReceiptField::kTitle, CF_DATA_TYPE::Text, FieldTitle::PaymentReceipt, {15606, 15609, 15607});
inline constexpr FieldTraits kReceivedFrom =
    PaymentHeader(ReceiptField::kReceivedFrom, CF_DATA_TYPE::None, FieldTitle::ReceivedFrom);
inline constexpr FieldTraits kReceivedFromAddress = PaymentHeader(
    ReceiptField::kReceivedFromAddress, CF_DATA_TYPE::Text, FieldTitle::ReceivedFrom, {15668, 15669, 15670});
inline constexpr FieldTraits kDate =
    PaymentHeader(ReceiptField::kDate, CF_DATA_TYPE::Date, FieldTitle::Date, {15610, 15613, 15611});
inline constexpr FieldTraits kPaymentMethod = PaymentHeader(ReceiptField::kPaymentMethod, CF_DATA_TYPE::Text,
                                                            FieldTitle::ReceiptPaymentMethod, {15614, 15617, 15615});
inline constexpr FieldTraits kReference =
    PaymentHeader(ReceiptField::kReference, CF_DATA_TYPE::Text, FieldTitle::ReceiptReference, {15618, 15619, 15620});
inline constexpr FieldTraits kPaymentAmount =
    PaymentHeader(ReceiptField::kPaymentAmount, CF_DATA_TYPE::Money, FieldTitle::ReceiptAmount, {15622, 15623, 15624});
inline constexpr FieldTraits kOutstanding = PaymentHeader(ReceiptField::kOutstanding, CF_DATA_TYPE::Money,
                                                          FieldTitle::OutstandingBalance, {15626, 15627, 15628});
inline constexpr FieldTraits kTableTitle{.id = ReceiptField::kTableTitle,
                                         .title = FieldTitle::InvoicesPaid,
                                         .setupRow = {15664, 15665, 15666},
                                         .shown = true,
                                         .printed = true,
                                         .usesData = false};
inline constexpr FieldTraits kInvoiceDate =
    PaymentColumn(ReceiptField::kInvoiceDate, CF_DATA_TYPE::Date, FieldTitle::DateColumn);
inline constexpr FieldTraits kInvoiceNumber =
    PaymentColumn(ReceiptField::kInvoiceNumber, CF_DATA_TYPE::None, FieldTitle::ReceiptInvoiceNumber,
                  {15635, 15639, 15636, 15638, 15637});
inline constexpr FieldTraits kAmountDue = PaymentColumn(
    ReceiptField::kAmountDue, CF_DATA_TYPE::Money, FieldTitle::ReceiptAmountDue, {15645, 15659, 15646, 15647, 15667});
inline constexpr FieldTraits kAmountApplied = PaymentColumn(
    ReceiptField::kAmountApplied, CF_DATA_TYPE::Money, FieldTitle::AmountApplied, {15640, 15644, 15641, 15643, 15642});
inline constexpr FieldTraits kTotal{
    .id = ReceiptField::kTotal, .setupRow = {15660, 15661, 15662, 15663}, .printed = true};
inline constexpr FieldTraits kPhone = PaymentContact(ReceiptField::kPhone, 15657, 15658);
inline constexpr FieldTraits kFax = PaymentContact(ReceiptField::kFax, 15655, 15656);
inline constexpr FieldTraits kEmail = PaymentContact(ReceiptField::kEmail, 15651, 15652);
inline constexpr FieldTraits kWebSite = PaymentContact(ReceiptField::kWebSite, 15653, 15654);
} // namespace ReceiptTraits

using CFormPaymentReceiptTitleField = FieldOf<FormTitleField, ReceiptTraits::kTitle>;
using CFormPaymentReceiptLogoField = RenumberedField<FormInvoiceLogoField, ReceiptField::kLogo>;
using CFormPaymentReceiptCompanyNameField =
    RenumberedField<BesideLogoField<FormCompanyNameField, ReceiptField::kLogo>, ReceiptField::kCompanyName>;
using CFormPaymentReceiptCompanyAddressField =
    RenumberedField<BesideLogoField<FormCompanyAddressField, ReceiptField::kLogo>, ReceiptField::kCompanyAddress>;
using CFormPaymentReceiptReceivedFromAddressField = FieldOf<FormBillToField, ReceiptTraits::kReceivedFromAddress>;
using CFormPaymentReceiptDateField = FieldOf<HorizontalAlignmentLeftField, ReceiptTraits::kDate>;
using CFormPaymentReceiptPaymentMethodField = FieldOf<HorizontalAlignmentLeftField, ReceiptTraits::kPaymentMethod>;
using CFormPaymentReceiptCheckRefNumberField = FieldOf<HorizontalAlignmentLeftField, ReceiptTraits::kReference>;
using CFormPaymentReceipPaymentAmountField = FieldOf<HorizontalAlignmentRightField, ReceiptTraits::kPaymentAmount>;
using CFormPaymentReceipOutstandingAmountField = FieldOf<HorizontalAlignmentRightField, ReceiptTraits::kOutstanding>;
using CFormPaymentReceiptTableTitleField = FieldOf<FormLeftFixedField, ReceiptTraits::kTableTitle>;
using CFormPaymentReceiptInvoiceDateField = FieldOf<FormServiceDateField, ReceiptTraits::kInvoiceDate>;
using CFormPaymentReceiptInvoiceNumberField = FieldOf<FormColumnField, ReceiptTraits::kInvoiceNumber>;
using CFormPaymentReceiptAmountDueField = FieldOf<FormColumnField, ReceiptTraits::kAmountDue>;
using CFormPaymentReceiptAmountAppliedField = FieldOf<FormAmountField, ReceiptTraits::kAmountApplied>;
using CFormPaymentReceiptPhoneField = FieldOf<LoweredFooterField<CFormPhoneField>, ReceiptTraits::kPhone>;
using CFormPaymentReceiptFaxField = FieldOf<LoweredFooterField<CFormFaxField>, ReceiptTraits::kFax>;
using CFormPaymentReceiptEmailField = FieldOf<LoweredFooterField<CFormEmailField>, ReceiptTraits::kEmail>;

/// It holds the web site.
using CFormPaymentReceiptCompanyEmailField = FieldOf<LoweredFooterField<CFormEmailField>, ReceiptTraits::kWebSite>;
using CFormPaymentReceiptTextField = RenumberedField<FormTextField, ReceiptField::kText>;
using CFormPaymentReceiptImageField = RenumberedField<FormImageField, ReceiptField::kImage>;

// The first disclosure page adds these to the template.
using CFormPaymentReceiptMTLDataFieldLegal = RenumberedField<FormMTLDataFieldLegal, ReceiptField::kDisclosureLegal>;
using CFormPaymentReceiptMTLDataFieldTotal = RenumberedField<FormMTLDataFieldTotal, ReceiptField::kDisclosureTotal>;
using CFormPaymentReceiptMTLDataFieldTransactionData =
    RenumberedField<FormMTLDataFieldTransactionData, ReceiptField::kDisclosureDetails>;

// No template has these by default.
using CFormPaymentReceiptCompanyWebsiteField =
    FieldOf<LoweredFooterField<CFormCompanyWebsiteField>, ReceiptTraits::kWebSite>;
using CFormPaymentReceiptCompanyID = RenumberedField<LoweredFooterField<FormCompanyIDField>, ReceiptField::kCompanyID>;
using CFormPaymentReceiptReceivedFromField = FieldOf<FormLeftFixedField, ReceiptTraits::kReceivedFrom>;
using CFormPaymentReceiptTotalAmountFooterField = FieldOf<FormAmountFooterField, ReceiptTraits::kTotal>;
using CFormPaymentReceiptMTLDataFeeDiscl = RenumberedField<FormMTLDataFeeDiscl, ReceiptField::kDisclosureFees>;
