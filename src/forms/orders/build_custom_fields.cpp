// A build shows each item custom field twice, as a box and as a column, and no name custom fields at all.
#include "forms/orders/build_style.h"
#include "host/base/messages.h"
#include "host/base/settings.h"

namespace {

constexpr int kCustomFieldsRemovedMessage = 65;

constexpr CustomFieldFamily kBoxesAndColumns[] = {CFormStyle::GetNameCustomFieldID, CFormStyle::GetItemCustomFieldID};

/// NIL for an entry that is not in use.
STYLE_FIELDS BoxOf(int dictIndex)
{
    return CFormStyle::GetNameCustomFieldID(CCustomFieldDefs::CustomDictIndexInUse(dictIndex + kItemDictionaryOffset));
}

} // namespace

void BuildStyle::CustomFieldCleanUp()
{
    bool lostAny = false;
    for (const CustomFieldFamily family : kBoxesAndColumns)
        if (m_ItemCustomFieldLimit > 0)
            lostAny |= RemoveUndefinedCustomFields(CustomFieldRow::Item, family, kCustomFieldPositions);
    if (lostAny && !IsServerMode())
        VTInfoMsgO(kCustomFieldsRemovedMessage);
}

void BuildStyle::FixCustomFieldsOnForm(EdListTag*, const CustomFieldTable& prevInUse, std::string_view styleName,
                                       CustomFieldRow row)
{
    if (row == CustomFieldRow::Item && !IsPrevInUseTableEmpty(prevInUse, row))
        CarryCustomFields(row, prevInUse.at(static_cast<std::size_t>(row)), kBoxesAndColumns, kCustomFieldPositions,
                          styleName);
}

bool BuildStyle::m_CustomFieldChangeLabel(EdListTag* list, int dictIndex, CustomFieldRow dictKind,
                                          std::string_view styleName, std::string_view newLabel)
{
    // The boxes have the identifiers of name custom fields, which the base would take them for.
    if (list != GetItemListPtr() ||
        !CFormStyle::m_CustomFieldChangeLabel(list, dictIndex, dictKind, styleName, newLabel))
        return false;

    FormField* box = m_FieldMgr.GetFieldByID(BoxOf(dictIndex));
    if (!m_Loaded || !box || Util::CompareStrings(box->GetScreenTitle(), newLabel) == 0 || !m_LockStyle(nullptr))
        return true;
    box->SetScreenTitle(Util::TString(newLabel));
    return m_Write(styleName);
}

bool BuildStyle::m_CustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow dictKind)
{
    return TableCustomFieldInUse(list, dictIndex, dictKind) || HeaderCustomFieldInUse(list, dictIndex, dictKind);
}

bool BuildStyle::HeaderCustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow)
{
    return list == GetItemListPtr() && ReadStoredTemplate() && m_FieldInUse(BoxOf(dictIndex));
}

bool BuildStyle::TableCustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow dictKind)
{
    return list == GetItemListPtr() && CFormStyle::m_CustomFieldInUse(list, dictIndex, dictKind);
}
