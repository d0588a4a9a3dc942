// The boxes and columns that show the custom fields of names and items.
#pragma once

#include "core/fields/column_field.h"
#include "core/fields/header_fields.h"
#include "host/company/custom_fields.h"

namespace SalesField {

inline constexpr std::array<FieldTraits, 12> kCustomBoxes{{
    {.id = CUSTFLDBOX1, .screen = {681, 2}, .setupRow = {12447, 12442, 12437, 12452}},
    {.id = CUSTFLDBOX2, .screen = {683, 2}, .setupRow = {12448, 12443, 12438, 12453}},
    {.id = CUSTFLDBOX3, .screen = {685, 2}, .setupRow = {12449, 12444, 12439, 12454}},
    {.id = CUSTFLDBOX4, .screen = {687, 2}, .setupRow = {12450, 12445, 12440, 12455}},
    {.id = CUSTFLDBOX5, .screen = {689, 2}, .setupRow = {12451, 12446, 12441, 12456}},
    {.id = CUSTFLDBOX6, .screen = {691, 2}, .setupRow = {12457, 12458, 12459, 12460}},
    {.id = CUSTFLDBOX7, .screen = {693, 2}, .setupRow = {12461, 12462, 12463, 12464}},
    {.id = CUSTFLDBOX8, .screen = {942, 2}, .setupRow = {12473, 12474, 12475, 12476}},
    {.id = CUSTFLDBOX9, .screen = {944, 2}, .setupRow = {12477, 12478, 12479, 12480}},
    {.id = CUSTFLDBOX10, .screen = {946, 2}, .setupRow = {12481, 12482, 12483, 12484}},
    {.id = CUSTFLDBOX11, .screen = {948, 2}, .setupRow = {12485, 12486, 12487, 12488}},
    {.id = CUSTFLDBOX12, .screen = {950, 2}, .setupRow = {12489, 12490, 12491, 12492}},
}};

// The Title edits of the eighth and thirteenth share their ids with controls of the tenth box, on another tab.
inline constexpr std::array<FieldTraits, 15> kCustomColumns{{
    {.id = CUSTFLD1, .screen = {3}, .setupRow = {12543, 12538, 12533, 12551, 12602}},
    {.id = CUSTFLD2, .screen = {4}, .setupRow = {12544, 12539, 12534, 12552, 12605}},
    {.id = CUSTFLD3, .screen = {5}, .setupRow = {12545, 12540, 12535, 12553, 12608}},
    {.id = CUSTFLD4, .screen = {6}, .setupRow = {12546, 12541, 12536, 12554, 12611}},
    {.id = CUSTFLD5, .screen = {7}, .setupRow = {12547, 12542, 12537, 12555, 12614}},
    {.id = CUSTFLD6, .screen = {34}, .setupRow = {12826, 12821, 12816, 12846, 12831}},
    {.id = CUSTFLD7, .screen = {35}, .setupRow = {12827, 12822, 12817, 12847, 12834}},
    {.id = CUSTFLD8, .screen = {36}, .setupRow = {12828, 12823, 12818, 12484, 12837}},
    {.id = CUSTFLD9, .screen = {37}, .setupRow = {12829, 12824, 12819, 12849, 12840}},
    {.id = CUSTFLD10, .screen = {38}, .setupRow = {12830, 12825, 12820, 12850, 12843}},
    {.id = CUSTFLD11, .screen = {39}, .setupRow = {12861, 12856, 12851, 12881, 12866}},
    {.id = CUSTFLD12, .screen = {40}, .setupRow = {12862, 12857, 12852, 12882, 12869}},
    {.id = CUSTFLD13, .screen = {41}, .setupRow = {12863, 12858, 12853, 12483, 12872}},
    {.id = CUSTFLD14, .screen = {42}, .setupRow = {12864, 12859, 12854, 12884, 12875}},
    {.id = CUSTFLD15, .screen = {43}, .setupRow = {12865, 12860, 12855, 12885, 12878}},
}};

} // namespace SalesField

/// The box of the customer's or vendor's custom field at one position; its default title is that field's label.
class FormCustomBoxField : public FormBoxField
{
public:
    static constexpr int kCount = SalesField::kCustomBoxes.size();

    /// `number` counts from 0.
    FormCustomBoxField(int number, CustomFieldRow nameKind);

    /// Only while the company has a custom field at that position.
    bool CanBeAddedByUser() const override { return GetDictIndex() >= 0; }
    void GetEdlistData54(const CustomStyleTag54& record) override;

private:
    int GetDictIndex() const { return CCustomFieldDefs::GetDictIndex(m_NameKind, m_Number); }

    int m_Number;
    CustomFieldRow m_NameKind;
};

/// The column of the item custom field at one position; its default title is that field's label.
class FormCustomColumnField : public FormColumnField
{
public:
    static constexpr int kCount = SalesField::kCustomColumns.size();

    /// `number` counts from 0.
    explicit FormCustomColumnField(int number);

    void GetEdlistData54(const CustomStyleTag54& record) override;

private:
    int GetDictIndex() const { return CCustomFieldDefs::GetDictIndex(CustomFieldRow::Item, m_Number); }

    int m_Number;
};

using FormCustomBoxField1 = NumberedField<FormCustomBoxField, 0>;
using FormCustomBoxField2 = NumberedField<FormCustomBoxField, 1>;
using FormCustomBoxField3 = NumberedField<FormCustomBoxField, 2>;
using FormCustomBoxField4 = NumberedField<FormCustomBoxField, 3>;
using FormCustomBoxField5 = NumberedField<FormCustomBoxField, 4>;
using FormCustomBoxField6 = NumberedField<FormCustomBoxField, 5>;
using FormCustomBoxField7 = NumberedField<FormCustomBoxField, 6>;
using FormCustomBoxField8 = NumberedField<FormCustomBoxField, 7>;
using FormCustomBoxField9 = NumberedField<FormCustomBoxField, 8>;
using FormCustomBoxField10 = NumberedField<FormCustomBoxField, 9>;
using FormCustomBoxField11 = NumberedField<FormCustomBoxField, 10>;
using FormCustomBoxField12 = NumberedField<FormCustomBoxField, 11>;

using FormCustomColumnField1 = NumberedField<FormCustomColumnField, 0>;
using FormCustomColumnField2 = NumberedField<FormCustomColumnField, 1>;
using FormCustomColumnField3 = NumberedField<FormCustomColumnField, 2>;
using FormCustomColumnField4 = NumberedField<FormCustomColumnField, 3>;
using FormCustomColumnField5 = NumberedField<FormCustomColumnField, 4>;
using FormCustomColumnField6 = NumberedField<FormCustomColumnField, 5>;
using FormCustomColumnField7 = NumberedField<FormCustomColumnField, 6>;
using FormCustomColumnField8 = NumberedField<FormCustomColumnField, 7>;
using FormCustomColumnField9 = NumberedField<FormCustomColumnField, 8>;
using FormCustomColumnField10 = NumberedField<FormCustomColumnField, 9>;
using FormCustomColumnField11 = NumberedField<FormCustomColumnField, 10>;
using FormCustomColumnField12 = NumberedField<FormCustomColumnField, 11>;
using FormCustomColumnField13 = NumberedField<FormCustomColumnField, 12>;
using FormCustomColumnField14 = NumberedField<FormCustomColumnField, 13>;
using FormCustomColumnField15 = NumberedField<FormCustomColumnField, 14>;
