// The fields of the statement.
#pragma once

#include "forms/print_only_fields.h"
#include "forms/sales/sales_fields.h"
#include "forms/statements/statement_field_ids.h"

/// A column of the statement, which is not on screen whatever its record says.
template <class Base>
class StmtColumnField : public Base
{
protected:
    // Overrides the on-screen flag each time a record is read, so a record that says true has no
    // effect.
    bool InternalRead(UTagBufReader& reader) override
    {
        // The record must be read before the flag is cleared, or the stored value would win. The
        // result is handed back unchanged, and the flag is cleared even after a failed read.
        const bool read = Base::InternalRead(reader);
        // The this-> is required: the base is a template parameter, so the compiler would not look
        // there for an unqualified name.
        this->SetIsOnScreen(false);
        return read;
    }
};

namespace StmtTraits {

// The traits are template arguments of FieldOf below and so must stay constexpr. Members that are
// not named keep the defaults of FieldTraits. The row numbers are given by position, so their
// order matters: the second and third are not in numeric order.
inline constexpr FieldTraits kTitle{
    .id = StmtField::kTitle, .title = FieldTitle::Statement, .setupRow = {15486, 15488, 15487}};
// Prints the date of the statement, not that of a transaction; the lines have kLineDate for that.
inline constexpr FieldTraits kDate{.id = StmtField::kDate, .setupRow = {15311, 15313, 15312}};
// The value is the address of the name that the statement is for, so a job with its own statement
// uses the job's address.
inline constexpr FieldTraits kBillTo{.id = StmtField::kBillTo, .setupRow = {15319, 15321, 15320}};
// Starts out neither shown nor printed, unlike the boxes for the amounts. The value comes from the
// root of the name's parents, so a job prints its customer's terms.
inline constexpr FieldTraits kTerms{
    .id = StmtField::kTerms, .setupRow = {15351, 15353, 15352}, .shown = false, .printed = false};
// Worked out by DueDateByTerms from the name and the statement date. The date on the balance-due
// line comes from CalcDueDate instead.
inline constexpr FieldTraits kDueDate{.id = StmtField::kDueDate, .setupRow = {15355, 15357, 15356}};
// Prints initials, taken from the root of the name's parents as for the terms.
inline constexpr FieldTraits kRep{.id = StmtField::kRep, .setupRow = {15359, 15361, 15360}};
// The class behind it is the general FormBoxField, which also serves kAmountEnclosed, so type,
// title and old field are spelled out here. The type is text, since the amount arrives already
// formatted.
inline constexpr FieldTraits kAmountDue{.id = StmtField::kAmountDue,
                                        .type = CF_DATA_TYPE::Text,
                                        .title = FieldTitle::AmountDue,
                                        .setupRow = {15363, 15365, 15364},
                                        .shown = true,
                                        .printed = true,
                                        .old = OldField::AmountDue};
// The table of form values has no entry for this box, so its value does not come from the
// balances.
inline constexpr FieldTraits kAmountEnclosed{.id = StmtField::kAmountEnclosed,
                                             .type = CF_DATA_TYPE::Text,
                                             .title = FieldTitle::AmountEnclosed,
                                             .setupRow = {15367, 15369, 15368},
                                             .shown = true,
                                             .printed = true,
                                             .old = OldField::AmountEnclosed};
// A column has five row numbers where a header field has three. That shown is false agrees with
// StmtColumnField, which clears the flag again after each read.
inline constexpr FieldTraits kLineDate{.id = StmtField::kLineDate,
                                       .title = FieldTitle::DateColumn,
                                       .setupRow = {15401, 15403, 15402, 15404, 15429},
                                       .shown = false,
                                       .printed = true};
// The text depends on the kind of line: a loaded text for the opening balance and the balance due,
// a description of the job or of the transaction otherwise.
inline constexpr FieldTraits kDescription{
    .id = StmtField::kDescription, .setupRow = {15405, 15407, 15406, 15408, 15430}, .shown = false, .printed = true};
// Not printed by default. It has a value only on the line of a statement charge and stays empty
// for an invoice or a payment.
inline constexpr FieldTraits kItem{
    .id = StmtField::kItem, .setupRow = {15409, 15411, 15410, 15412, 15431}, .shown = false, .printed = false};
// Printed with the sign opposite to the ledger's, and as 1 when the charge has no quantity.
inline constexpr FieldTraits kQuantity{
    .id = StmtField::kQuantity, .setupRow = {15413, 15415, 15414, 15416, 15432}, .shown = false, .printed = false};
// The unit price passes through ConvertTargetRate just as the quantity passes through
// ConvertTargetQty, so the two columns should be changed together.
inline constexpr FieldTraits kRate{
    .id = StmtField::kRate, .setupRow = {15417, 15419, 15418, 15420, 15433}, .shown = false, .printed = false};
// While the balance column is printed, this one is left empty on the opening and balance-due
// lines, whose amounts then stand under the balance alone.
inline constexpr FieldTraits kAmount{
    .id = StmtField::kAmount, .setupRow = {15421, 15423, 15422, 15424, 15434}, .shown = false, .printed = true};
// Its class is the general FormColumnField, so the type, title and old field are given here.
// Unlike the boxes it is typed as money. Asking for its value on a transaction line adds to the
// running balance.
inline constexpr FieldTraits kBalance{.id = StmtField::kBalance,
                                      .type = CF_DATA_TYPE::Money,
                                      .title = FieldTitle::Balance,
                                      .setupRow = {15425, 15427, 15426, 15428, 15435},
                                      .shown = false,
                                      .printed = true,
                                      .old = OldField::Balance};
// The first of five aging cells, fed from period 0 of the balances. The check on the customization
// page sets the printed flag of all five together, although each cell has its own.
inline constexpr FieldTraits kCurrentDue{.id = StmtField::kCurrentDue,
                                         .type = CF_DATA_TYPE::Text,
                                         .title = FieldTitle::AgingCurrent,
                                         .setupRow = {15455, 15457, 15456},
                                         .shown = true,
                                         .printed = true,
                                         .old = OldField::AgingCurrent};
// Fed from period 1. Like the other aging cells it uses FormFooterField, so only its traits tell
// it apart.
inline constexpr FieldTraits kDue1To30{.id = StmtField::kDue1To30,
                                       .type = CF_DATA_TYPE::Text,
                                       .title = FieldTitle::Aging1To30,
                                       .setupRow = {15459, 15461, 15460},
                                       .shown = true,
                                       .printed = true,
                                       .old = OldField::Aging1To30};
// Fed from period 2; the index is the cell's place in kAging.
inline constexpr FieldTraits kDue31To60{.id = StmtField::kDue31To60,
                                        .type = CF_DATA_TYPE::Text,
                                        .title = FieldTitle::Aging31To60,
                                        .setupRow = {15463, 15465, 15464},
                                        .shown = true,
                                        .printed = true,
                                        .old = OldField::Aging31To60};
// Fed from period 3, and formatted without the footer formatting that the total gets.
inline constexpr FieldTraits kDue61To90{.id = StmtField::kDue61To90,
                                        .type = CF_DATA_TYPE::Text,
                                        .title = FieldTitle::Aging61To90,
                                        .setupRow = {15467, 15469, 15468},
                                        .shown = true,
                                        .printed = true,
                                        .old = OldField::Aging61To90};
// The last aging cell, fed from period 4. A further period would need an identifier, traits, a
// place in kAging and an entry in the table of form values.
inline constexpr FieldTraits kDueOver90{.id = StmtField::kDueOver90,
                                        .type = CF_DATA_TYPE::Text,
                                        .title = FieldTitle::AgingOver90,
                                        .setupRow = {15471, 15473, 15472},
                                        .shown = true,
                                        .printed = true,
                                        .old = OldField::AgingOver90};
// Has the same row numbers as kAmountDue; the two are bound on different pages, so they do not
// meet. While this field is printed, the table leaves out its balance-due line.
inline constexpr FieldTraits kAmountDueFooter{.id = StmtField::kAmountDueFooter,
                                              .type = CF_DATA_TYPE::Text,
                                              .title = FieldTitle::AmountDueFooter,
                                              .setupRow = {15363, 15365, 15364},
                                              .shown = true,
                                              .printed = true,
                                              .old = OldField::AmountDueFooter};
// The field type below wraps this in BesideLogoField with the logo's identifier, so the name and
// the address both depend on kLogo.
inline constexpr FieldTraits kCompanyName{.id = StmtField::kCompanyName};
inline constexpr FieldTraits kCompanyAddress{.id = StmtField::kCompanyAddress};
inline constexpr FieldTraits kLogo{.id = StmtField::kLogo};
// Naming the members leaves the other row numbers at their defaults, which suits a row with just a
// label and a print check. The text itself is kept in the field, not in the company or the name.
inline constexpr FieldTraits kStaticText{.id = StmtField::kStaticText, .setupRow = {.label = 15483, .print = 15484}};
// The tab is given explicitly because this field belongs with the boxes, where the customization
// lists it among the box rows.
inline constexpr FieldTraits kAccountNumber{
    .id = StmtField::kAccountNumber, .tab = FieldTab::kBoxes, .setupRow = {.label = 15490, .print = 15491}};
// Not to be confused with kNameEmail, which prints the address of the statement's name. This one
// has no entry among the form values and is looked up with the letterhead.
inline constexpr FieldTraits kEmail{.id = StmtField::kEmail, .setupRow = {.label = 15493, .print = 15494}};
inline constexpr FieldTraits kPhone{.id = StmtField::kPhone, .setupRow = {.label = 15497, .print = 15498}};
inline constexpr FieldTraits kFax{.id = StmtField::kFax, .setupRow = {.label = 15499, .print = 15500}};
// Its place after the fax has no effect, since the fields are found by identifier.
inline constexpr FieldTraits kWebSite{.id = StmtField::kWebSite, .setupRow = {.label = 15495, .print = 15496}};
// Has an identifier and nothing else: no row on a setup page is given, and all other traits are
// the defaults.
inline constexpr FieldTraits kText{.id = StmtField::kText};
inline constexpr FieldTraits kImage{.id = StmtField::kImage};
// From here to the credit limit, the values are read from the statement's own name. A job with its
// own statement thus prints its own contact, while terms and rep come from the root.
inline constexpr FieldTraits kNameContact{.id = StmtField::kNameContact};
inline constexpr FieldTraits kNamePhone{.id = StmtField::kNamePhone};
inline constexpr FieldTraits kNameFax{.id = StmtField::kNameFax};
inline constexpr FieldTraits kNameAltPhone{.id = StmtField::kNameAltPhone};
inline constexpr FieldTraits kNameAltContact{.id = StmtField::kNameAltContact};
inline constexpr FieldTraits kNameEmail{.id = StmtField::kNameEmail};
inline constexpr FieldTraits kNamePriceLevel{.id = StmtField::kNamePriceLevel};
inline constexpr FieldTraits kNameResaleNumber{.id = StmtField::kNameResaleNumber};
// An amount, unlike the other fields of the name: it is formatted in the currency of that name.
inline constexpr FieldTraits kNameCreditLimit{.id = StmtField::kNameCreditLimit};
inline constexpr FieldTraits kCompanyID{.id = StmtField::kCompanyID};
// The setup of the columns tab hides this column while the unit-of-measure feature is off.
inline constexpr FieldTraits kUnit{
    .id = StmtField::kUnit, .setupRow = {15501, 15503, 15502, 15504, 15505}, .shown = false, .printed = false};
// Hidden on the columns tab unless the company uses several sites; the default is not to print it.
inline constexpr FieldTraits kSite{
    .id = StmtField::kSite, .setupRow = {15506, 15508, 15507, 15509, 15510}, .shown = false, .printed = false};

} // namespace StmtTraits

using CFormStmtTitleField = FieldOf<FormTitleField, StmtTraits::kTitle>;
using CFormStmtDateField = FieldOf<FormDateField, StmtTraits::kDate>;
using CFormStmtBillToField = FieldOf<FormBillToField, StmtTraits::kBillTo>;
using CFormStmtTermsField = FieldOf<FormTermsField, StmtTraits::kTerms>;
using CFormStmtDueDateField = FieldOf<FormDueDateField, StmtTraits::kDueDate>;
using CFormStmtRepField = FieldOf<FormRepField, StmtTraits::kRep>;
using CFormStmtAmountDueField = FieldOf<FormBoxField, StmtTraits::kAmountDue>;
using CFormStmtAmountEnclosedField = FieldOf<FormBoxField, StmtTraits::kAmountEnclosed>;
using CFormStmtServiceDateField = FieldOf<StmtColumnField<FormServiceDateField>, StmtTraits::kLineDate>;
using CFormStmtDescField = FieldOf<StmtColumnField<FormDescField>, StmtTraits::kDescription>;
using CFormStmtItemField = FieldOf<StmtColumnField<FormItemField>, StmtTraits::kItem>;
using CFormStmtQtyField = FieldOf<StmtColumnField<FormQtyField>, StmtTraits::kQuantity>;
using CFormStmtRateField = FieldOf<StmtColumnField<FormRateField>, StmtTraits::kRate>;
using CFormStmtAmountField = FieldOf<StmtColumnField<FormAmountField>, StmtTraits::kAmount>;
using CFormStmtBalanceField = FieldOf<StmtColumnField<FormColumnField>, StmtTraits::kBalance>;
using CFormStmtCurrentDueField = FieldOf<FormFooterField, StmtTraits::kCurrentDue>;
using CFormStmtDue130Field = FieldOf<FormFooterField, StmtTraits::kDue1To30>;
using CFormStmtDue3160Field = FieldOf<FormFooterField, StmtTraits::kDue31To60>;
using CFormStmtDue6190Field = FieldOf<FormFooterField, StmtTraits::kDue61To90>;
using CFormStmtDueOver90Field = FieldOf<FormFooterField, StmtTraits::kDueOver90>;
using CFormStmtAmountDueFooterField = FieldOf<FormFooterField, StmtTraits::kAmountDueFooter>;
using CFormStmtCompanyNameField =
    FieldOf<BesideLogoField<FormCompanyNameField, StmtField::kLogo>, StmtTraits::kCompanyName>;
using CFormStmtCompanyAddressField =
    FieldOf<BesideLogoField<FormCompanyAddressField, StmtField::kLogo>, StmtTraits::kCompanyAddress>;
using CFormStmtLogoField = FieldOf<FormInvoiceLogoField, StmtTraits::kLogo>;
using CFormStmtStaticTextFooterField = FieldOf<FormStaticTextFooterField, StmtTraits::kStaticText>;
using CFormStmtAccNumField = FieldOf<FormAccNumField, StmtTraits::kAccountNumber>;
using CFormStmtEmailField = FieldOf<CFormEmailField, StmtTraits::kEmail>;
using CFormStmtPhoneField = FieldOf<CFormPhoneField, StmtTraits::kPhone>;
using CFormStmtFaxField = FieldOf<CFormFaxField, StmtTraits::kFax>;
using CFormStmtCompanyWebsiteField = FieldOf<CFormCompanyWebsiteField, StmtTraits::kWebSite>;
using CFormStmtTextField = FieldOf<FormTextField, StmtTraits::kText>;
using CFormStmtImageField = FieldOf<FormImageField, StmtTraits::kImage>;
using CFormStmtNameContactField = FieldOf<FormNameContactField, StmtTraits::kNameContact>;
using CFormStmtNamePhoneField = FieldOf<FormNamePhoneField, StmtTraits::kNamePhone>;
using CFormStmtNameFaxField = FieldOf<FormNameFaxField, StmtTraits::kNameFax>;
using CFormStmtNameAltPhoneField = FieldOf<FormNameAltPhoneField, StmtTraits::kNameAltPhone>;
using CFormStmtNameAltContactField = FieldOf<FormNameAltContactField, StmtTraits::kNameAltContact>;
using CFormStmtNameEmailField = FieldOf<FormNameEmailField, StmtTraits::kNameEmail>;
using CFormStmtNamePriceLevelField = FieldOf<FormNamePriceLevelField, StmtTraits::kNamePriceLevel>;
using CFormStmtNameResaleNumberField = FieldOf<FormNameResaleNumberField, StmtTraits::kNameResaleNumber>;
using CFormStmtNameCreditLimitField = FieldOf<FormNameCreditLimitField, StmtTraits::kNameCreditLimit>;
using CFormStmtCompanyID = FieldOf<FormCompanyIDField, StmtTraits::kCompanyID>;
using CFormUnitMeasureField = FieldOf<StmtColumnField<FormUnitOfMeasureField>, StmtTraits::kUnit>;
using CFormStmtInventorySiteField = FieldOf<StmtColumnField<FormInventorySiteField>, StmtTraits::kSite>;
