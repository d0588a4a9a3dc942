// The field classes of the build assembly.
#pragma once

#include "forms/orders/order_fields.h"
#include "forms/sales/sales_fields.h"

namespace BuildField {

/// Whether the company keeps serial or lot numbers of what it builds, and expiration dates with them.
bool TracksSerialOrLotNumbers();
// Three conditions must hold together: the sales-side test for tracking, the serial number
// preference for builds and the expiration preference for builds. With expiration dates switched
// on but serial numbers switched off for builds, the answer is false, so an expiration date is not
// offered without the number it belongs to.
bool TracksExpirationDates();
/// The preference for bins alone, whatever that for sites says.
bool HasBins();
/// What the company calls the numbers that it tracks.
Util::TString SerialOrLotText();

inline constexpr FieldTraits kDate{.screen = {30503}};
inline constexpr FieldTraits kNumber{.title = FieldTitle::BuildNumber, .screen = {30505}};
inline constexpr FieldTraits kTitle{.title = FieldTitle::BuildAssembly, .screen = {30524}};
// The assembly's item goes by the id BILLTO, and has no screen control here. The print table in
// build_print.cpp finds the item's name and description by that same id, so a change of id has to
// be made in both places or the field loses its printed value.
inline constexpr FieldTraits kItemName{.id = BILLTO,
                                       .type = CF_DATA_TYPE::Text,
                                       .title = FieldTitle::AssemblyItem,
                                       .setupRow = {19027, 19028, 19029, 19030},
                                       .printed = true};
// The header's own quantity, kept under BUILDQTY so that it does not collide with QTY, which is
// the column of quantities needed. BuildStyle anchors its columns on QTY, and prints BUILDQTY from
// the assembly rather than from a component line.
inline constexpr FieldTraits kQtyToBuild{.id = BUILDQTY,
                                         .type = CF_DATA_TYPE::Quantity,
                                         .title = FieldTitle::QuantityToBuild,
                                         .setupRow = {19023, 19024, 19025, 19026},
                                         .printed = true};
// `shown` and `printed` name the same function, so one preference settles both.
// BuildStyle::HideAppendedFields looks for this id together with ASSEMBLYRSB when it decides
// whether site and bin share one printed field.
inline constexpr FieldTraits kAssemblySite{.id = ASSEMBLYSITE,
                                           .type = CF_DATA_TYPE::Text,
                                           .title = FieldTitle::AssemblySite,
                                           .screen = {30572},
                                           .setupRow = {19032, 19033, 19034, 19036},
                                           .shown = SalesField::UsesSites,
                                           .printed = SalesField::UsesSites};
// Depends on HasBins and not on UsesSites. With bins on and sites off, the bin therefore has a
// field of its own while the site is off by default; nothing is appended then, because appending
// needs the site to be printed as well.
inline constexpr FieldTraits kAssemblyBin{.id = ASSEMBLYRSB,
                                          .type = CF_DATA_TYPE::Text,
                                          .title = FieldTitle::AssemblyBin,
                                          .screen = {30590},
                                          .setupRow = {19056, 19057, 19058, 19060},
                                          .shown = HasBins,
                                          .printed = HasBins};
// The title is a function instead of a fixed FieldTitle, because the wording comes from the
// company's preference for serial or lot numbers.
inline constexpr FieldTraits kAssemblySerialLotNumber{.id = ASSEMBLYSERIALLOTNUMBER,
                                                      .type = CF_DATA_TYPE::Text,
                                                      .title = SerialOrLotText,
                                                      .screen = {30588},
                                                      .setupRow = {19037, 19038, 19039, 19041},
                                                      .shown = TracksSerialOrLotNumbers};
inline constexpr FieldTraits kExpirationDate{.id = ASSEMBLYEXPIRATIONDATE,
                                             .title = FieldTitle::AssemblyExpiration,
                                             .screen = {30630},
                                             .shown = TracksExpirationDates};

// From here to kBin, `screen` holds a column number of the table, not the id of a control. Custom
// columns take 7 + number, so number 0 is column 7 and number 14 would be column 21. A higher
// number would run into the site at 22, the serial or lot number at 23 and the bin at 24.
inline constexpr FieldTraits kItem{.screen = {0}, .printed = true};
inline constexpr FieldTraits kDesc{.screen = {1}};
inline constexpr FieldTraits kQtyNeeded{.title = FieldTitle::QuantityNeeded, .screen = {2}};
// Not stored on the line: when it prints, QuantityPerAssembly in build_print.cpp divides the
// component's quantity by the quantity built.
inline constexpr FieldTraits kPerItemQty{.id = PERITEMQTY,
                                         .title = FieldTitle::PerItemQuantity,
                                         .screen = {3},
                                         .setupRow = {19013, 19014, 19015, 19016, 19017}};
inline constexpr FieldTraits kItemType{.id = ITEMTYPE,
                                       .type = CF_DATA_TYPE::Text,
                                       .title = FieldTitle::ItemType,
                                       .screen = {5},
                                       .setupRow = {19018, 19019, 19020, 19021, 19022},
                                       .shown = true,
                                       .printed = true};
inline constexpr FieldTraits kUnitOfMeasure{.screen = {6}};
inline constexpr FieldTraits kInventorySite{.screen = {22}};
// Uses the test for builds, which is narrower than the sales one. A company that tracks numbers on
// sales but not on builds does not get this column by default.
inline constexpr FieldTraits kSerialLotNumber{.screen = {23}, .shown = TracksSerialOrLotNumbers};
inline constexpr FieldTraits kBin{.screen = {24}};
/// Never shown; the company-wide switches place other columns by it.
inline constexpr FieldTraits kRate{.id = RATE, .type = CF_DATA_TYPE::Money, .title = FieldTitle::Rate};

// Turned off on screen and on paper, while BuildStyle still adds the field to its manager, so that
// a lookup by id can find it.
inline constexpr FieldTraits kCompanyAddress{.shown = false, .printed = false};
// The same memo is also printed under SHIPTO, with a limit one byte shorter than the one used for
// this id.
inline constexpr FieldTraits kMemo{
    .id = MEMO, .type = CF_DATA_TYPE::Text, .title = FieldTitle::Memo, .setupRow = {12651, 12653, 12652}};
inline constexpr FieldTraits kTotal{.shown = false, .printed = false};

} // namespace BuildField

using FormBuildDateField = FieldOf<FormDateField, BuildField::kDate>;
using FormBuildNumField = FieldOf<FormInvNumField, BuildField::kNumber>;
using FormBuildTitleField = FieldOf<FormTitleField, BuildField::kTitle>;
using FormItemNameField = FieldOf<FormLeftFixedField, BuildField::kItemName>;
using FormBuildQtyField = FieldOf<FormBoxField, BuildField::kQtyToBuild>;
using FormAssemblySiteNameField = FieldOf<FormLeftFixedField, BuildField::kAssemblySite>;
using FormAssemblyRSBNameField = FieldOf<FormLeftFixedField, BuildField::kAssemblyBin>;
using FormAssemblySerialLotNumberNameField = FieldOf<FormBoxField, BuildField::kAssemblySerialLotNumber>;
using FormAssemblyExpirationDateField = FieldOf<FormDateField, BuildField::kExpirationDate>;
using FormBuildItemField = FieldOf<FormItemField, BuildField::kItem>;
using FormBuildDescField = FieldOf<FormDescField, BuildField::kDesc>;
using BuildItemTypeColumnField = FieldOf<FormColumnField, BuildField::kItemType>;
using FormBuildPerItemQtyField = FieldOf<FormQtyField, BuildField::kPerItemQty>;
using FormBuildQtyColumnField = FieldOf<FormQtyField, BuildField::kQtyNeeded>;
using FormBuildUnitMeasureField = FieldOf<FormUnitOfMeasureField, BuildField::kUnitOfMeasure>;
using FormBuildInventorySiteField = FieldOf<FormInventorySiteField, BuildField::kInventorySite>;
using FormBuildRSBField = FieldOf<FormRSBField, BuildField::kBin>;
using FormBuildSerialLotNumberField = FieldOf<FormSerialLotNumberField, BuildField::kSerialLotNumber>;
using FormBuildRateField = FieldOf<FormColumnField, BuildField::kRate>;
using BuildFormCompanyAddressField = FieldOf<FormCompanyAddressField, BuildField::kCompanyAddress>;
using FormBuildMemoField = FieldOf<FormLeftFixedFooterField, BuildField::kMemo>;

/// The assembly's total: the sales total's identity, but no place in a template of the old fixed layout.
class FormBuildTotalField : public FieldOf<FormTotalField, BuildField::kTotal>
{
public:
    // The footer row is left to the caller, because it depends on whether the company has sales
    // tax: BuildStyle passes RowAfterTax(kTotalRow).
    explicit FormBuildTotalField(int row) : FieldOf(row) {}

    // The empty body is needed: without it the inherited version would run and could put the total
    // into the old layout's data. `CustomStyleTag54` is left as the caller passed it.
    void GetEdlistData54(const CustomStyleTag54&) override {}
};

using FormBuildSignatureField = FormSignatureField;

/// The box of the assembly's custom field at one position; its default title is that field's label.
class FormBuildCustomBoxField : public FormBoxField
{
public:
    /// `number` counts from 0.
    explicit FormBuildCustomBoxField(int number);

    /// Only while the company has an item custom field at that position.
    bool CanBeAddedByUser() const override { return GetDictIndex() >= 0; }

private:
    // Looks the position up again on each call instead of keeping the result, so CanBeAddedByUser
    // follows the definitions as they are now. A negative index means that no item custom field is
    // defined there, and the constructor then leaves the default title unset. CustomBox in
    // build_print.cpp uses the same lookup, which keeps the box's label and its printed value on
    // one field.
    int GetDictIndex() const { return CCustomFieldDefs::GetDictIndex(CustomFieldRow::Item, m_Number); }

    // The position of the box, not the index in the dictionary; GetDictIndex turns one into the
    // other. The constructor also derives the screen control from it as 30525 + 2 * number,
    // because a label and an edit take two ids: position 0 gives 30525, position 1 gives 30527 and
    // position 2 gives 30529.
    int m_Number;
};

/// The column of the components' custom field at one position.
class FormBuildCustomColumnField : public FormCustomColumnField
{
public:
    /// `number` counts from 0.
    explicit FormBuildCustomColumnField(int number);
};
