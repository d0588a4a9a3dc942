#include "forms/sales/sales_custom_fields.h"

FormCustomBoxField::FormCustomBoxField(int number, CustomFieldRow nameKind) : m_Number(number), m_NameKind(nameKind)
{
    FormBoxField::Describe({.type = CF_DATA_TYPE::Text});
    FormBoxField::Describe(SalesField::kCustomBoxes.at(number));
    if (GetDictIndex() >= 0)
        SetDefaultTitle(CCustomFieldDefs::GetNameCustomDictLabel(GetDictIndex()));
}

FormCustomColumnField::FormCustomColumnField(int number) : m_Number(number)
{
    FormColumnField::Describe({.type = CF_DATA_TYPE::Text});
    FormColumnField::Describe(SalesField::kCustomColumns.at(number));
    if (GetDictIndex() >= 0)
        SetDefaultTitle(CCustomFieldDefs::GetItemCustomDictLabel(GetDictIndex()));
}
