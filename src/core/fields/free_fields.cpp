#include "core/fields/free_fields.h"

#include "host/base/log.h"

FormItemListField::FormItemListField(CF_DATA_TYPE type)
{
    FormField::Describe({.type = type, .addable = false, .usesLabel = false});
}

int FormItemListField::AddItem(const CPrintResInfo& attributes, const Util::TString& text)
{
    // The text may be that of another item, which moves when the list grows.
    Util::TString title = text;
    const int index = AddDataField(attributes);
    if (Entry* item = FindEntry(EntrySide::Data, index))
        item->title = std::move(title);
    return index;
}

const Util::TString& FormItemListField::GetTitle(int index) const
{
    const Entry* pDataField = FindEntry(EntrySide::Data, index);
    return Util::Ops::Verify(pDataField != nullptr, "pDataField != NULL") ? pDataField->title : GetScreenTitle();
}

Result FormItemListField::SetTitle(const Util::TString& title, int index)
{
    Entry* item = FindEntry(EntrySide::Data, index);
    if (!item)
        return kInvalidArgument;
    item->title = title;
    return kOk;
}

FormFixedArtField::FormFixedArtField()
{
    FormField::Describe({.type = CF_DATA_TYPE::Art, .printed = true, .addable = false, .usesLabel = false});
}

HBITMAP FormFixedArtField::GetArt(int id)
{
    return id != 0 ? LoadBitmapA(GetTxnFormInstance(), id) : nullptr;
}

HBITMAP FormFixedArtField::GetArt() const
{
    return nullptr;
}
