/*
 * Makes, reads and stores templates for tests, and gets at their fields, columns and fonts. A
 * lookup, read or write that fails throws std::runtime_error, so a test stops at the step that
 * failed and not later on a null pointer. ReadDefaultTemplate goes through ReadTemplate, and the
 * font helpers go through Field, so they share those checks. FontCountsMatchEntries reports a
 * mismatch as a GoogleTest result instead.
 */
#include "support/style_fixture.h"

#include "host/company/records.h"

namespace {

template <class T>
T& Require(T* field, STYLE_FIELDS id)
{
    if (!field)
        throw std::runtime_error("The template has no such field " + std::to_string(id) + ".");
    return *field;
}

} // namespace

StylePtr NewTemplate(CustomFormType kind)
{
    StylePtr style = MakeStyle(kind, nullptr);
    if (!style || !style->m_Read({}, true, true))
        throw std::runtime_error("No template of this kind can be made.");
    return style;
}

StylePtr ReadTemplate(std::string_view name)
{
    CCustomStyle element = CCustomStyle::Named(name);
    // The stored element names its own kind, so the caller needs no more than the name.
    StylePtr style = MakeStyle(element.GetStyleView(), &element);
    if (!style || !style->m_Read({}, false, true))
        throw std::runtime_error("The template \"" + std::string(name) + "\" cannot be read.");
    return style;
}

StylePtr ReadDefaultTemplate(CustomFormType kind)
{
    return ReadTemplate(ELStyleGetDefaultForView(ConvertCFTypeToTViewType(kind)).GetName());
}

void StoreTemplate(CFormStyle& style, std::string_view name)
{
    if (!style.m_Write(name, true))
        throw std::runtime_error("The template \"" + std::string(name) + "\" cannot be stored.");
}

Bytes StoredRecord(std::string_view name)
{
    Bytes record;
    DBRecord(DBRecordType::Template, CCustomStyle::Named(name).GetStyleRecNum()).Read(record);
    return record;
}

FormField& Field(CFormStyle& style, STYLE_FIELDS id)
{
    return Require(style.GetFieldManager().GetFieldByID(id), id);
}

FormColumnField& Column(CFormStyle& style, STYLE_FIELDS id)
{
    return Require(style.GetFieldManager().GetColumnFieldByID(id), id);
}

std::vector<int> FieldIds(const CFormStyle& style)
{
    std::vector<int> ids;
    for (const FormField* field : style.GetFieldManager().GetFields())
        ids.push_back(field->GetID());
    return ids;
}

std::vector<STYLE_FIELDS> ColumnOrder(const CFormStyle& style)
{
    std::vector<STYLE_FIELDS> ids;
    for (const FormColumnField* column : style.GetFieldManager().GetColumnsByOrder(&FormColumnField::IsInUse))
        ids.push_back(column->GetID());
    return ids;
}

VTFontTAG FontOf(CFormStyle& style, STYLE_FIELDS id, EntrySide side)
{
    VTFontTAG font;
    GetFont(font, *style.GetFontManager(), Field(style, id).GetRes(side, 0).GetFontRef());
    return font;
}

void SetFont(CFormStyle& style, STYLE_FIELDS id, EntrySide side, const VTFontTAG& font)
{
    // AddFont's index is held until the entries refer to it, and RemoveFont then gives up that
    // hold. The use count is left equal to the number of entries, which FontCountsMatchEntries
    // checks.
    const FontIndex index = style.GetFontManager()->AddFont(font);
    Field(style, id).ChangeEntries(side, [&](CPrintResInfo& entry) { entry.SetFontRef(index); });
    style.GetFontManager()->RemoveFont(index);
}

testing::AssertionResult FontCountsMatchEntries(const CFormStyle& style)
{
    std::map<FontIndex, int> entries;
    // Starting from zero brings in fonts that no entry refers to: one with two uses and no entries
    // is reported as well.
    for (const FontIndex font : style.GetFontManager()->GetFontIndexes())
        entries[font] = 0;
    for (const FormField* field : style.GetFieldManager().GetFields())
        for (const EntrySide side : kEntrySides)
            for (int index = 0; index < field->GetNumberOfEntries(side); ++index)
                ++entries[field->GetRes(side, index).GetFontRef()];
    // Entries without a font of their own were counted under this index, which stands for no font.
    entries.erase(FONTMGR_NIL);

    // An index that entries refer to but the manager does not list is here too, since the counting
    // above added it.
    for (const auto& [font, count] : entries)
        if (const int uses = style.GetFontManager()->GetUseCount(font); uses != count)
            return testing::AssertionFailure()
                   << "font " << font << " has " << uses << " uses and " << count << " entries";
    return testing::AssertionSuccess();
}

void MarkAsDesigned(CFormStyle& style)
{
    style.GetFieldManager().SetFieldsLockedState(true, WhichFieldsType::Printed);
    style.SetHasBeenToLayoutEditor(true);
}
