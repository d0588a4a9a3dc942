#pragma once

#include "core/fields/field_title.h"
#include "host/company/style_fields.h"
#include "host/printing/custom_form.h"

#include <optional>
#include <type_traits>

/// Stands for a control that a field does not have, on the transaction form or in the customization tabs.
inline constexpr int SCREEN_FIELD_NOTUSED = -1;

/// The customization tabs that list fields.
namespace FieldTab {
inline constexpr int kHeader = 100;
inline constexpr int kBoxes = 101;
inline constexpr int kColumns = 102;
inline constexpr int kFooter = 103;
inline constexpr int kFormat = 104;
inline constexpr int kProgressColumns = 105;
inline constexpr int kAdvancedHeader = 109;
} // namespace FieldTab

/// A trait that is not given, is a constant, or is asked of the company when the field is built.
template <class Constant, class Computed = Constant>
struct CompanyTrait
{
    constexpr CompanyTrait() = default;
    constexpr CompanyTrait(Constant value) : constant(value) {}
    constexpr CompanyTrait(Computed (*function)()) : compute(function) {}

    std::optional<Constant> constant;
    /// Asks the company when the field is built; null when the trait is a constant or not given.
    Computed (*compute)() = nullptr;
};

/// Where a field is on the transaction form: its first control, table column or footer cell, and how many it has.
struct ScreenControls
{
    std::optional<int> first{};
    std::optional<int> count{};
};

/// The controls of a field's row in a customization tab.
struct SetupRow
{
    std::optional<int> label{};
    std::optional<int> screen{};
    std::optional<int> print{};
    std::optional<int> title{};
    std::optional<int> order{};
};

/// The fields that a template record of the old fixed layout has, in the order of their titles there.
// clang-format off
enum class OldField {
    Date, Number, Terms, DueDate, BillTo, ShipTo, PONumber, Other1, Item, Description, Quantity, Rate, Amount,
    ServiceDate, Other2, Other3, Rep, FOB, ShipVia, ShipDate, Title, Message, Total, Job, Class,
    // The statement's.
    AmountDue, AmountEnclosed, Balance, AmountDueFooter, AgingCurrent, Aging1To30, Aging31To60, Aging61To90, AgingOver90
};
// clang-format on

/// What sets one field class apart from its base class. Whatever a row leaves out stays as the base class has it.
struct FieldTraits
{
    std::optional<STYLE_FIELDS> id{};
    std::optional<CF_DATA_TYPE> type{};
    CompanyTrait<FieldTitle, Util::TString> title{};
    ScreenControls screen{};
    std::optional<int> tab{};
    SetupRow setupRow{};
    std::optional<int> width{}; ///< Columns: the default width.
    std::optional<int> rows{};  ///< Footer fields: the number of footer rows spanned.
    CompanyTrait<bool> shown{};
    CompanyTrait<bool> printed{};
    CompanyTrait<bool> addable{};
    std::optional<bool> usesLabel{};
    std::optional<bool> usesData{};
    std::optional<bool> ownLabelFont{};
    std::optional<bool> ownDataFont{};
    std::optional<OldField> old{}; ///< Whose settings it takes from a record of the old layout.
};

/// The field class that is `Base` with one row of traits; it takes the constructor arguments of `Base`.
///
///     inline constexpr FieldTraits kSoldTo{.title = FieldTitle::SoldTo};
///     using FormCashSaleBillToField = FieldOf<FormBillToField, kSoldTo>;
template <class Base, const FieldTraits& traits>
class FieldOf : public Base
{
public:
    template <class... Arguments>
    requires(std::is_scalar_v<Arguments>&&...) explicit FieldOf(Arguments... arguments) : Base(arguments...)
    {
        Base::Describe(traits);
    }
};

/// The field class that is `Base` built with a fixed first argument: one member of a numbered family.
template <class Base, int number>
class NumberedField : public Base
{
public:
    template <class... Arguments>
    requires(std::is_scalar_v<Arguments>&&...) explicit NumberedField(Arguments... arguments)
        : Base(number, arguments...)
    {}
};
