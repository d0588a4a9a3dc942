#include "core/fields/form_field_manager.h"

#include "host/base/log.h"

#include <algorithm>
#include <utility>

namespace {
template <class Field>
int CountEntries(const std::vector<Field*>& fields)
{
    int count = 0;
    for (const Field* field : fields)
        for (const EntrySide side : kEntrySides)
            if (field->Uses(side))
                count += field->GetNumberOfEntries(side);
    return count;
}

bool IsOrderedBefore(const FormColumnField* a, const FormColumnField* b)
{
    const short first = a->GetOrder();
    const short second = b->GetOrder();
    return CompareShortOrder(&first, &second) < 0;
}

} // namespace

int CompareShortOrder(const short* a, const short* b)
{
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

FormFieldManager& FormFieldManager::operator=(const FormFieldManager& other)
{
    if (this == &other)
        return *this;
    // The references copied are places in the other template's font table, so they must not be counted in ours.
    FontManager* const fonts = std::exchange(m_pFontManager, nullptr);
    for (FormField* field : GetFields())
        if (const FormField* source = other.GetFieldByID(field->GetID()))
            *field = *source;
    m_pFontManager = fonts;
    return *this;
}

void FormFieldManager::AddField(std::unique_ptr<FormField> field)
{
    if (!Util::Ops::Verify(field && IsValidID(field->GetID()), "the field has an identifier"))
        return;
    FormField* added = m_Owned.emplace_back(std::move(field)).get();
    added->SetFormFieldManager(this);
    added->ResetDefaults(false);

    m_All.Append(added);
    if (auto* box = dynamic_cast<FormBoxField*>(added))
        m_Boxes.Append(box);
    if (auto* footer = dynamic_cast<FormFooterField*>(added))
        m_Footers.Append(footer);
    if (auto* column = dynamic_cast<FormColumnField*>(added))
        m_Columns.Append(column);
    else
        m_NonColumns.Append(added);
}

bool FormFieldManager::RemoveField(const FormField* field) const
{
    return std::ranges::find(GetFields(), field) != GetFields().end();
}

int FormFieldManager::GetNumFields() const
{
    return CountEntries(GetFields());
}

int FormFieldManager::GetNumBoxes() const
{
    return CountEntries(GetBoxes());
}

int FormFieldManager::GetNumColumns() const
{
    return CountEntries(GetColumns());
}

int FormFieldManager::GetNumFooters() const
{
    return CountEntries(GetFooters());
}

int FormFieldManager::GetNumNonColumnFields() const
{
    return CountEntries(GetNonColumnFields());
}

void FormFieldManager::ResetDefaults()
{
    for (FormField* field : GetFields())
        field->ResetDefaults(true);
}

void FormFieldManager::SetFieldsLockedState(bool locked, WhichFieldsType which)
{
    for (FormField* field : GetFields())
        if (which == WhichFieldsType::All || field->GetIsPrinted())
            field->SetLockedState(locked);
}

void FormFieldManager::LoadCFFAttributes(CUSTOM_FORM& form, SkipFieldsType skip, bool overwrite)
{
    for (FormField* field : GetFields())
        if (skip == SkipFieldsType::None || !field->GetLockedState())
            field->LoadCFFAttributes(form, overwrite);
}

void FormFieldManager::SaveCFFAttributes(CUSTOM_FORM& form) const
{
    for (const FormField* field : GetFields())
        field->SaveCFFAttributes(form);
}

void FormFieldManager::ShiftAllColumnFieldOrderBy(int delta, int from)
{
    for (FormColumnField* column : GetColumns())
        if (column->GetOrder() >= from)
            column->SetOrder(static_cast<short>(column->GetOrder() + delta));
}

std::vector<FormColumnField*> FormFieldManager::GetColumnsByOrder(bool (FormColumnField::*passes)() const) const
{
    std::vector<FormColumnField*> columns;
    std::ranges::copy_if(GetColumns(), std::back_inserter(columns), passes);
    std::ranges::stable_sort(columns, IsOrderedBefore);
    return columns;
}

bool FormFieldManager::SortColumnsByOrder()
{
    if (GetNumColumns() == 0)
        return true;
    std::vector<FormColumnField*> sorted = MakeColumnIterator();
    std::ranges::stable_sort(sorted, IsOrderedBefore);
    m_Columns.fields.clear();
    for (FormColumnField* column : sorted)
        m_Columns.Append(column);
    return true;
}

const Util::TString& FormFieldManager::GetEmptyScreenTitle() const
{
    static const Util::TString kNone;
    return kNone;
}

const short& FormFieldManager::GetEmptyOrder() const
{
    static constexpr short kNone = 0;
    return kNone;
}

Binder FormFieldManager::EmptyIsVisibleBinder() const
{
    return MakeBinder(*this, &FormFieldManager::GetEmptyIsVisible, &FormFieldManager::SetEmptyIsVisible);
}

Binder FormFieldManager::EmptyIsOnScreenBinder() const
{
    return MakeBinder(*this, &FormFieldManager::GetEmptyIsOnScreen, &FormFieldManager::SetEmptyIsOnScreen);
}

Binder FormFieldManager::EmptyIsPrintedBinder() const
{
    return MakeBinder(*this, &FormFieldManager::GetEmptyIsPrinted, &FormFieldManager::SetEmptyIsPrinted);
}

Binder FormFieldManager::EmptyScreenTitleBinder() const
{
    return MakeBinder(*this, &FormFieldManager::GetEmptyScreenTitle, &FormFieldManager::SetEmptyScreenTitle);
}

Binder FormFieldManager::EmptyOrderBinder() const
{
    return MakeBinder(*this, &FormFieldManager::GetEmptyOrder, &FormFieldManager::SetEmptyOrder);
}

Binder FormFieldManager::GetIsOnScreenBinderByID(STYLE_FIELDS id) const
{
    FormField* field = GetFieldByID(id);
    return field ? field->IsOnScreenBinder() : EmptyIsOnScreenBinder();
}

Binder FormFieldManager::GetIsPrintedBinderByID(STYLE_FIELDS id) const
{
    FormField* field = GetFieldByID(id);
    return field ? field->IsPrintedBinder() : EmptyIsPrintedBinder();
}

Binder FormFieldManager::GetIsVisibleBinderByID(STYLE_FIELDS id) const
{
    FormField* field = GetFieldByID(id);
    return field ? field->IsVisibleBinder() : EmptyIsVisibleBinder();
}

Binder FormFieldManager::GetScreenTitleBinderByID(STYLE_FIELDS id) const
{
    FormField* field = GetFieldByID(id);
    return field ? field->ScreenTitleBinder() : EmptyScreenTitleBinder();
}

Binder FormFieldManager::GetOrderBinderByID(STYLE_FIELDS id) const
{
    FormColumnField* column = GetColumnFieldByID(id);
    return column ? column->OrderBinder() : EmptyOrderBinder();
}
