// The header blocks and header boxes of the sales forms.
#pragma once

#include "core/fields/header_fields.h"
#include "forms/sales/company_traits.h"

namespace SalesField {

inline constexpr FieldTraits kDate{.id = DATE,
                                   .type = CF_DATA_TYPE::Date,
                                   .title = FieldTitle::Date,
                                   .screen = {609, 2},
                                   .setupRow = {12345, 12347, 12346},
                                   .shown = true,
                                   .printed = true,
                                   .old = OldField::Date};
inline constexpr FieldTraits kInvNum{.id = INVNUM,
                                     .type = CF_DATA_TYPE::Text,
                                     .title = FieldTitle::InvoiceNumber,
                                     .screen = {611, 2},
                                     .setupRow = {12349, 12351, 12350},
                                     .shown = true,
                                     .printed = true,
                                     .old = OldField::Number};
inline constexpr FieldTraits kTitle{.id = TITLE,
                                    .type = CF_DATA_TYPE::Text,
                                    .title = FieldTitle::Invoice,
                                    .screen = {608, 2},
                                    .tab = FieldTab::kHeader,
                                    .setupRow = {12341, 12343, 12342},
                                    .shown = true,
                                    .printed = true,
                                    .usesData = false,
                                    .ownLabelFont = true,
                                    .old = OldField::Title};
inline constexpr FieldTraits kBillTo{.id = BILLTO,
                                     .type = CF_DATA_TYPE::Text,
                                     .title = FieldTitle::BillTo,
                                     .screen = {613, 7},
                                     .setupRow = {12353, 12355, 12354},
                                     .shown = true,
                                     .printed = true,
                                     .old = OldField::BillTo};
inline constexpr FieldTraits kShipTo{.id = SHIPTO,
                                     .type = CF_DATA_TYPE::Text,
                                     .title = FieldTitle::ShipTo,
                                     .screen = {620, 7},
                                     .setupRow = {12357, 12359, 12358},
                                     .old = OldField::ShipTo};
inline constexpr FieldTraits kPONum{.id = PONUM,
                                    .type = CF_DATA_TYPE::Text,
                                    .title = FieldTitle::PONumber,
                                    .screen = {627, 2},
                                    .setupRow = {12409, 12411, 12410},
                                    .shown = true,
                                    .printed = true,
                                    .old = OldField::PONumber};
inline constexpr FieldTraits kTerms{.id = TERMS,
                                    .type = CF_DATA_TYPE::Text,
                                    .title = FieldTitle::Terms,
                                    .screen = {629, 2},
                                    .setupRow = {12401, 12403, 12402},
                                    .shown = true,
                                    .printed = true,
                                    .old = OldField::Terms};
inline constexpr FieldTraits kDueDate{.id = DUEDATE,
                                      .type = CF_DATA_TYPE::Date,
                                      .title = FieldTitle::DueDate,
                                      .screen = {677, 2},
                                      .setupRow = {12405, 12407, 12406},
                                      .old = OldField::DueDate};
inline constexpr FieldTraits kRep{.id = REP,
                                  .type = CF_DATA_TYPE::Text,
                                  .title = FieldTitle::Rep,
                                  .screen = {631, 2},
                                  .setupRow = {12429, 12431, 12430},
                                  .old = OldField::Rep};
inline constexpr FieldTraits kShipDate{.id = SHIPDATE,
                                       .type = CF_DATA_TYPE::Date,
                                       .title = FieldTitle::ShipDate,
                                       .screen = {633, 2},
                                       .setupRow = {12421, 12423, 12422},
                                       .old = OldField::ShipDate};
inline constexpr FieldTraits kShipVia{.id = SHIPVIA,
                                      .type = CF_DATA_TYPE::Text,
                                      .title = FieldTitle::ShipVia,
                                      .screen = {635, 2},
                                      .setupRow = {12425, 12427, 12426},
                                      .old = OldField::ShipVia};
inline constexpr FieldTraits kFOB{.id = FOB,
                                  .type = CF_DATA_TYPE::Text,
                                  .title = FieldTitle::FOB,
                                  .screen = {637, 2},
                                  .setupRow = {12417, 12419, 12418},
                                  .old = OldField::FOB};
inline constexpr FieldTraits kJob{.id = JOB,
                                  .type = CF_DATA_TYPE::Text,
                                  .title = FieldTitle::Project,
                                  .screen = {639, 2},
                                  .setupRow = {12433, 12434, 12435},
                                  .printed = true,
                                  .old = OldField::Job};
inline constexpr FieldTraits kOther1{.id = OTHER1,
                                     .type = CF_DATA_TYPE::Text,
                                     .title = FieldTitle::Other,
                                     .screen = {679, 2},
                                     .setupRow = {12413, 12415, 12414},
                                     .old = OldField::Other1};
inline constexpr FieldTraits kAccNum{
    .id = ACCNUM, .type = CF_DATA_TYPE::Text, .title = FieldTitle::AccountNumber, .setupRow = {12465, 12466, 12467}};
inline constexpr FieldTraits kSONum{.id = SONUM,
                                    .type = CF_DATA_TYPE::Text,
                                    .title = FieldTitle::SONumber,
                                    .screen = {702, 2},
                                    .setupRow = {12469, 12471, 12470}};
inline constexpr FieldTraits kTaxID{.id = TAXID,
                                    .type = CF_DATA_TYPE::Text,
                                    .title = FieldTitle::NameTaxID,
                                    .screen = {713, 2},
                                    .setupRow = {19009, 19010, 19011, 19012}};

/// Makes room in front of the title of an address block's first control.
void IndentBlockTitle(FormWinTag* window, int control);

} // namespace SalesField

/// The form's date: beside the number, or in its place when that does not print.
class FormDateField : public FieldOf<FormRightFixedField, SalesField::kDate>
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// The form's title. On screen the window words and places it; the field only says whether it shows.
class FormTitleField : public FieldOf<FormRightFixedField, SalesField::kTitle>
{
public:
    void Create(FormWinTag* window, ZoritTableTag* table) override;
    void ScreenResize(FormWinTag*, int, int, bool) override {}
};

/// A name and address, placed as `Base` is.
template <class Base>
class FormAddressBlockField : public Base
{
public:
    void Create(FormWinTag* window, ZoritTableTag* table) override
    {
        Base::Create(window, table);
        SalesField::IndentBlockTitle(window, this->GetScreenFieldID());
    }
};

using FormInvNumField = FieldOf<FormRightFixedField, SalesField::kInvNum>;
using FormBillToField = FieldOf<FormAddressBlockField<FormLeftFixedField>, SalesField::kBillTo>;
using FormShipToField = FieldOf<FormAddressBlockField<FormRightFixedField>, SalesField::kShipTo>;
using FormPONumField = FieldOf<FormBoxField, SalesField::kPONum>;
using FormTermsField = FieldOf<FormBoxField, SalesField::kTerms>;
using FormDueDateField = FieldOf<FormBoxField, SalesField::kDueDate>;
using FormRepField = FieldOf<FormBoxField, SalesField::kRep>;
using FormShipDateField = FieldOf<FormBoxField, SalesField::kShipDate>;
using FormShipViaField = FieldOf<FormBoxField, SalesField::kShipVia>;
using FormFOBField = FieldOf<FormBoxField, SalesField::kFOB>;
using FormJobField = FieldOf<FormBoxField, SalesField::kJob>;
using FormOther1Field = FieldOf<FormBoxField, SalesField::kOther1>;
using FormAccNumField = FieldOf<FormBoxField, SalesField::kAccNum>;
using FormSONumField = FieldOf<FormBoxField, SalesField::kSONum>;
using FormTaxIDField = FieldOf<FormBoxField, SalesField::kTaxID>;
