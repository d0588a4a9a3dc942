#include "forms/orders/build_fields.h"

#include "core/form_style.h"
#include "host/company/preferences.h"

namespace {

/// On screen each box is a label and an edit.
constexpr int kFirstCustomBoxControl = 30525;
constexpr int kControlsOfBox = 2;
constexpr int kFirstCustomColumn = 7;

} // namespace

bool BuildField::TracksSerialOrLotNumbers()
{
    return SalesField::TracksSerialOrLotNumbers() && PrefGetPrefHandle()->GetSerialNumberBuilds();
}

bool BuildField::TracksExpirationDates()
{
    return TracksSerialOrLotNumbers() && PrefGetPrefHandle()->GetExpirationDateBuilds();
}

bool BuildField::HasBins()
{
    return PrefGetPrefHandle()->GetRSB();
}

Util::TString BuildField::SerialOrLotText()
{
    return PrefGetPrefHandle()->GetSerialOrLotNumberStr();
}

FormBuildCustomBoxField::FormBuildCustomBoxField(int number) : m_Number(number)
{
    // The box and the column of a custom field are on different tabs, and share the ids of their rows.
    FormBoxField::Describe({.id = CFormStyle::GetNameCustomFieldID(number),
                            .type = CF_DATA_TYPE::Text,
                            .screen = {kFirstCustomBoxControl + kControlsOfBox * number},
                            .setupRow = SalesField::kCustomColumns.at(number).setupRow});
    if (GetDictIndex() >= 0)
        SetDefaultTitle(CCustomFieldDefs::GetItemCustomDictLabel(GetDictIndex()));
}

FormBuildCustomColumnField::FormBuildCustomColumnField(int number) : FormCustomColumnField(number)
{
    FormCustomColumnField::Describe({.screen = {kFirstCustomColumn + number}});
}
