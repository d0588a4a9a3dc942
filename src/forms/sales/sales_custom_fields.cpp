/*
 * Sets up the custom boxes and columns of the sales forms and fills them from the old fixed-layout
 * record. The constructors layer numbered traits over a text type and take the caption from the
 * company's definitions. The two readers turn the dictionary index into a slot of the record.
 */
#include "forms/sales/sales_custom_fields.h"

#include "core/fields/old_record.h"
#include "host/base/log.h"
#include "host/company/list_element.h"

namespace {

/// Whether the positions of a list's custom fields can be looked up; the check is logged when they cannot.
bool CanLookUpSlots(EdListType list, std::string_view expression)
{
    return Util::Ops::Verify(EdListTypeToList(list)->HasView(), expression);
}

} // namespace

FormCustomBoxField::FormCustomBoxField(int number, CustomFieldRow nameKind) : m_Number(number), m_NameKind(nameKind)
{
    FormBoxField::Describe({.type = CF_DATA_TYPE::Text});
    // An out-of-range number throws here, since at() checks it.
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

void FormCustomBoxField::GetEdlistData54(const CustomStyleTag54& record)
{
    if (!CanLookUpSlots(EdListType::Name, "EdListTypeToList(EL_NAME)->hView"))
        return;
    const int slot = GetDictIndex();
    // Without a usable slot the field is reset to an empty title and switched off.
    if (slot < 0 || slot >= CustomStyleTag54::kCustomSlots)
        TakeOldSettings({}, false, false);
    else
        TakeOldSettings(record.nameCustomTitles[slot], record.customOnScreen.Has(slot), record.customPrinted.Has(slot));
}

void FormCustomColumnField::GetEdlistData54(const CustomStyleTag54& record)
{
    if (!CanLookUpSlots(EdListType::Item, "EdListTypeToList(EL_ITEM)->hView"))
        return;
    const int slot = GetDictIndex();
    if (slot < 0 || slot >= CustomStyleTag54::kCustomSlots) {
        TakeOldSettings({}, false, false);
    } else {
        // Item slots past this limit keep their title but have no flags, so they come in switched
        // off.
        const bool flagged = slot < CustomStyleTag54::kItemSlotsWithFlags;
        // Names and items share one set of bits: item slot 2 is bit kCustomSlots + 2.
        const int bit = CustomStyleTag54::kCustomSlots + slot;
        TakeOldSettings(record.itemCustomTitles[slot], flagged && record.customOnScreen.Has(bit),
                        flagged && record.customPrinted.Has(bit));
    }
    // Order and width are indexed by the column's own number, not by slot.
    if (slot >= 0) {
        SetOrder(record.customOrders.at(m_Number).Get());
        SetWidth(record.customWidths.at(m_Number).Get());
    }
}
