/*
 * Names the numbers by which the statement's parts refer to a field: the traits, the setup pages
 * and the tables of printed values look fields up by them. Each number must therefore stay unique
 * within this list.
 */
#pragma once

#include "host/company/style_fields.h"

/// The meanings that the statement gives the field identifiers.
namespace StmtField {

inline constexpr STYLE_FIELDS kTitle{0};
inline constexpr STYLE_FIELDS kDate{1};
inline constexpr STYLE_FIELDS kBillTo{2};
inline constexpr STYLE_FIELDS kTerms{3};
inline constexpr STYLE_FIELDS kDueDate{4};
inline constexpr STYLE_FIELDS kRep{5};
inline constexpr STYLE_FIELDS kAmountDue{6};
inline constexpr STYLE_FIELDS kAmountEnclosed{7};
// The columns of the table start here and run to kBalance; kUnit and kSite, further down, are
// columns too.
inline constexpr STYLE_FIELDS kLineDate{8};
inline constexpr STYLE_FIELDS kDescription{9};
inline constexpr STYLE_FIELDS kItem{10};
inline constexpr STYLE_FIELDS kQuantity{11};
inline constexpr STYLE_FIELDS kRate{12};
inline constexpr STYLE_FIELDS kAmount{13};
inline constexpr STYLE_FIELDS kBalance{14};
inline constexpr STYLE_FIELDS kCurrentDue{15};
inline constexpr STYLE_FIELDS kDue1To30{16};
inline constexpr STYLE_FIELDS kDue31To60{17};
inline constexpr STYLE_FIELDS kDue61To90{18};
inline constexpr STYLE_FIELDS kDueOver90{19};
// A separate field from kAmountDue, although both print the same total, so each can be switched on
// alone.
inline constexpr STYLE_FIELDS kAmountDueFooter{20};
// The numbers jump from 20 to 22; 21 has no name here.
inline constexpr STYLE_FIELDS kCompanyName{22};
inline constexpr STYLE_FIELDS kCompanyAddress{23};
inline constexpr STYLE_FIELDS kLogo{24};
inline constexpr STYLE_FIELDS kStaticText{25};
inline constexpr STYLE_FIELDS kAccountNumber{26};
inline constexpr STYLE_FIELDS kEmail{27};
inline constexpr STYLE_FIELDS kWebSite{28};
inline constexpr STYLE_FIELDS kPhone{29};
inline constexpr STYLE_FIELDS kFax{30};
inline constexpr STYLE_FIELDS kText{31};
inline constexpr STYLE_FIELDS kImage{32};
inline constexpr STYLE_FIELDS kNameContact{33};
inline constexpr STYLE_FIELDS kNamePhone{34};
inline constexpr STYLE_FIELDS kNameFax{35};
inline constexpr STYLE_FIELDS kNameAltPhone{36};
inline constexpr STYLE_FIELDS kNameAltContact{37};
inline constexpr STYLE_FIELDS kNameEmail{38};
inline constexpr STYLE_FIELDS kNamePriceLevel{39};
inline constexpr STYLE_FIELDS kNameResaleNumber{40};
inline constexpr STYLE_FIELDS kNameCreditLimit{41};
inline constexpr STYLE_FIELDS kCompanyID{42};
// The number does not decide the place: the columns page lists kSite and kUnit on either side of
// kQuantity.
inline constexpr STYLE_FIELDS kUnit{43};
inline constexpr STYLE_FIELDS kSite{44};

/// The cells of the aging periods, from the current one on.
inline constexpr STYLE_FIELDS kAging[] = {kCurrentDue, kDue1To30, kDue31To60, kDue61To90, kDueOver90};

} // namespace StmtField
