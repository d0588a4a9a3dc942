// The fields of the bill payment stub.
#pragma once

#include "forms/payments/payment_fields.h"

/// What the field identifiers mean on a stub.
namespace StubField {
// The identifiers run from 0 to 24 without a gap or a repeat. The value table in
// bill_payment_print.cpp pairs them with the functions that supply their text, so two fields with
// one number could not be told apart there.
inline constexpr STYLE_FIELDS kTitle{0};
// This is the date of the payment itself, printed once. kBillDate is a column with one date for
// each bill, and kReference and kBillReference differ in the same way.
inline constexpr STYLE_FIELDS kDate{1};
inline constexpr STYLE_FIELDS kReference{2};
inline constexpr STYLE_FIELDS kBillDate{3};
inline constexpr STYLE_FIELDS kBillType{4};
inline constexpr STYLE_FIELDS kBillReference{5};
// The column shows the bill's open balance, while kBillAmount shows its original amount and
// kAmountPaid what this payment put toward it.
inline constexpr STYLE_FIELDS kBillBalance{6};
inline constexpr STYLE_FIELDS kBillAmount{7};
inline constexpr STYLE_FIELDS kDiscount{8};
inline constexpr STYLE_FIELDS kAmountPaid{9};
inline constexpr STYLE_FIELDS kLogo{10};
inline constexpr STYLE_FIELDS kCompanyName{11};
inline constexpr STYLE_FIELDS kCompanyAddress{12};
inline constexpr STYLE_FIELDS kEmail{13};
inline constexpr STYLE_FIELDS kWebSite{14};
inline constexpr STYLE_FIELDS kPhone{15};
inline constexpr STYLE_FIELDS kFax{16};
inline constexpr STYLE_FIELDS kText{17};
inline constexpr STYLE_FIELDS kImage{18};
inline constexpr STYLE_FIELDS kPaymentAmount{19};
inline constexpr STYLE_FIELDS kPaymentType{20};
inline constexpr STYLE_FIELDS kPaidTo{21};
inline constexpr STYLE_FIELDS kPaidToAddress{22};
// The table title carries the direct deposit line, and its text is empty when the payment was not
// made by direct deposit.
inline constexpr STYLE_FIELDS kTableTitle{23};
// This has to stay the highest identifier, because the style's constructor works out its record
// count from it: 2 * (24 + 1) = 50. A field numbered 25 would not be counted until that sum used
// the new last identifier.
inline constexpr STYLE_FIELDS kCompanyID{24};
} // namespace StubField

namespace StubTraits {
// The traits bear the same names as the identifiers, so each one needs the StubField qualifier; a
// bare kTitle in here would mean the trait. Only the screen member of this setup row is given, and
// the others keep their defaults.
inline constexpr FieldTraits kTitle =
    PaymentHeader(StubField::kTitle, CF_DATA_TYPE::Text, FieldTitle::BillPaymentStub, {.screen = 32609});
// It has the same title as kPaidToAddress but no data type and no setup row. The style's
// constructor adds the address field and not this one.
inline constexpr FieldTraits kPaidTo = PaymentHeader(StubField::kPaidTo, CF_DATA_TYPE::None, FieldTitle::PaidTo);
inline constexpr FieldTraits kPaidToAddress =
    PaymentHeader(StubField::kPaidToAddress, CF_DATA_TYPE::Text, FieldTitle::PaidTo, {32668, 32669, 32670});
// The three setup numbers are positional, so their order matters. Here 32613 stands before 32611,
// whereas the other rows of three run upward, and sorting them would give two members each other's
// number.
inline constexpr FieldTraits kDate =
    PaymentHeader(StubField::kDate, CF_DATA_TYPE::Date, FieldTitle::Date, {32610, 32613, 32611});
inline constexpr FieldTraits kReference =
    PaymentHeader(StubField::kReference, CF_DATA_TYPE::Text, FieldTitle::BillPaymentReference, {32618, 32619, 32620});
inline constexpr FieldTraits kPaymentAmount =
    PaymentHeader(StubField::kPaymentAmount, CF_DATA_TYPE::Money, FieldTitle::BillPaymentAmount, {32622, 32623, 32624});
inline constexpr FieldTraits kPaymentType =
    PaymentHeader(StubField::kPaymentType, CF_DATA_TYPE::Text, FieldTitle::BillPaymentType, {32626, 32627, 32628});
// This is built without PaymentHeader, which would also set shown to true. It has no title, type
// or setup row, and shown keeps its default.
inline constexpr FieldTraits kTableTitle{.id = StubField::kTableTitle, .printed = true};
// PaymentColumn sets shown to false and printed to true, so a column is on the printed stub by
// default without being shown. No column here passes a setup row.
inline constexpr FieldTraits kBillDate =
    PaymentColumn(StubField::kBillDate, CF_DATA_TYPE::Date, FieldTitle::DateColumn);
// The type and the reference of a bill are declared with no data type, although both print text;
// the date and money columns do name theirs.
inline constexpr FieldTraits kBillType = PaymentColumn(StubField::kBillType, CF_DATA_TYPE::None, FieldTitle::BillType);
inline constexpr FieldTraits kBillReference =
    PaymentColumn(StubField::kBillReference, CF_DATA_TYPE::None, FieldTitle::BillReference);
inline constexpr FieldTraits kBillAmount =
    PaymentColumn(StubField::kBillAmount, CF_DATA_TYPE::Money, FieldTitle::BillOriginalAmount);
inline constexpr FieldTraits kBillBalance =
    PaymentColumn(StubField::kBillBalance, CF_DATA_TYPE::Money, FieldTitle::BillBalance);
// The discount is the one money column whose value comes from a getter with an unrelated name,
// GetNewAmount, as the value table shows.
inline constexpr FieldTraits kDiscount =
    PaymentColumn(StubField::kDiscount, CF_DATA_TYPE::Money, FieldTitle::BillDiscount);
inline constexpr FieldTraits kAmountPaid =
    PaymentColumn(StubField::kAmountPaid, CF_DATA_TYPE::Money, FieldTitle::BillAmountPaid);
// PaymentContact sets neither shown nor printed, so contact lines keep the defaults of
// FieldTraits, unlike header fields and columns. The first number is the label and the second the
// print box.
inline constexpr FieldTraits kPhone = PaymentContact(StubField::kPhone, 32657, 32658);
inline constexpr FieldTraits kFax = PaymentContact(StubField::kFax, 32655, 32656);
inline constexpr FieldTraits kEmail = PaymentContact(StubField::kEmail, 32651, 32652);
// Two field classes below use this trait and so share identifier 14. Adding both to one style
// would give it two fields with the same identifier.
inline constexpr FieldTraits kWebSite = PaymentContact(StubField::kWebSite, 32653, 32654);
} // namespace StubTraits

using CFormBillPaymentTitleField = FieldOf<FormTitleField, StubTraits::kTitle>;
using CFormBillPaymentLogoField = RenumberedField<FormInvoiceLogoField, StubField::kLogo>;
using CFormBillPaymentCompanyNameField =
    RenumberedField<BesideLogoField<FormCompanyNameField, StubField::kLogo>, StubField::kCompanyName>;
using CFormBillPaymentCompanyAddressField =
    RenumberedField<BesideLogoField<FormCompanyAddressField, StubField::kLogo>, StubField::kCompanyAddress>;
using CFormBillPaymentPaidToAddressField = FieldOf<FormBillToField, StubTraits::kPaidToAddress>;
using CFormBillPaymentDateField = FieldOf<HorizontalAlignmentRightField, StubTraits::kDate>;
using CFormBillPaymentCheckRefNumberField = FieldOf<HorizontalAlignmentRightField, StubTraits::kReference>;
using CFormBillPaymentPaymentAmountField = FieldOf<HorizontalAlignmentRightField, StubTraits::kPaymentAmount>;
using CFormBillPaymentTypeField = FieldOf<HorizontalAlignmentRightField, StubTraits::kPaymentType>;
using CFormBillPaymentTableTitleField = FieldOf<FormLeftFixedField, StubTraits::kTableTitle>;
using CFormBillPaymentBillDateField = FieldOf<FormServiceDateField, StubTraits::kBillDate>;
using CFormBillPaymentTypeTableField = FieldOf<FormColumnField, StubTraits::kBillType>;
using CFormBillPaymentReferenceField = FieldOf<FormColumnField, StubTraits::kBillReference>;
using CFormBillPaymentOriginalAmountField = FieldOf<FormAmountField, StubTraits::kBillAmount>;
using CFormBillBalanceField = FieldOf<FormColumnField, StubTraits::kBillBalance>;
using CFormBillDiscountField = FieldOf<FormColumnField, StubTraits::kDiscount>;
using CFormBillPaymentField = FieldOf<FormColumnField, StubTraits::kAmountPaid>;
using CFormBillPaymentPhoneField = FieldOf<LoweredFooterField<CFormPhoneField>, StubTraits::kPhone>;
using CFormBillPaymentFaxField = FieldOf<LoweredFooterField<CFormFaxField>, StubTraits::kFax>;
using CFormBillPaymentEmailField = FieldOf<LoweredFooterField<CFormEmailField>, StubTraits::kEmail>;

/// It holds the web site.
using CFormBillPaymentCompanyEmailField = FieldOf<LoweredFooterField<CFormEmailField>, StubTraits::kWebSite>;
using CFormBillPaymentTextField = RenumberedField<FormTextField, StubField::kText>;
using CFormBillPaymentImageField = RenumberedField<FormImageField, StubField::kImage>;

// No template has these by default.
using CFormBillPaymentCompanyWebsiteField = FieldOf<LoweredFooterField<CFormCompanyWebsiteField>, StubTraits::kWebSite>;
using CFormBillPaymentCompanyID = RenumberedField<LoweredFooterField<FormCompanyIDField>, StubField::kCompanyID>;
using CFormBillPaymentPaidToField = FieldOf<FormLeftFixedField, StubTraits::kPaidTo>;
