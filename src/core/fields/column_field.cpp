#include "core/fields/column_field.h"

#include "host/base/log.h"

#include <algorithm>

namespace {
constexpr int kDefaultWidth = 15;

CF_COLUMN* FindColumn(CUSTOM_FORM& form, const FormField& field)
{
    const auto column = std::ranges::find_if(form.table.columns, [&](const CF_COLUMN& pair) {
        return pair.label.tag == field.GetLabelTag(0) && pair.data.tag == field.GetDataTag(0);
    });
    return column != form.table.columns.end() ? &*column : nullptr;
}

CF_FIELD Moved(CF_FIELD record, std::int32_t dx, std::int32_t dy)
{
    record.x += dx;
    record.y += dy;
    return record;
}
} // namespace

FormColumnField::FormColumnField()
{
    FormColumnField::Describe({.tab = FieldTab::kColumns, .width = kDefaultWidth});
}

void FormColumnField::Describe(const FieldTraits& traits)
{
    FormField::Describe(traits);
    m_SetupOrderID = traits.setupRow.order.value_or(m_SetupOrderID);
    if (traits.width)
        m_DefaultWidth = BalType::Quantity(*traits.width);
}

Result FormColumnField::SetOrder(short order, CBFunctor0)
{
    m_Order = order;
    return kOk;
}

Result FormColumnField::SetPrintOrder(short order, CBFunctor0)
{
    m_PrintOrder = order;
    return kOk;
}

bool FormColumnField::IsPossibleWidth(const BalType& width)
{
    return !width.IsNegative() && Bal2Double(width) <= kMaxWidth;
}

Result FormColumnField::SetWidth(const BalType& width, CBFunctor0)
{
    m_Width = width;
    return kOk;
}

Binder FormColumnField::OrderBinder()
{
    return MakeBinder(*this, &FormColumnField::GetOrder, &FormColumnField::SetOrder);
}

void FormColumnField::ResetDefaults(bool)
{
    FormField::ResetDefaults(false);
    m_Order = 0;
    m_PrintOrder = 0;
    m_Width = m_DefaultWidth;
}

void FormColumnField::RememberDataEntry()
{
    if (GetNumberOfDataFields() > 0)
        GetDataRes(0).SaveCFFAttributes(m_OldCFField);
}

Result FormColumnField::SetIsPrinted(bool printed, CBFunctor0 onChange)
{
    if (!printed)
        RememberDataEntry();
    return FormField::SetIsPrinted(printed, std::move(onChange));
}

void FormColumnField::SetHideOnPrint(bool hide)
{
    if (hide)
        RememberDataEntry();
    FormField::SetHideOnPrint(hide);
}

int FormColumnField::AddLabelField(const CPrintResInfo& attributes, const Util::TString& title)
{
    if (!Util::Ops::Verify(GetNumberOfLabelFields() == 0, "m_labelFields.GetItemCount() == 0"))
        return -1;
    return FormField::AddLabelField(attributes, title);
}

int FormColumnField::AddDataField(const CPrintResInfo& attributes)
{
    if (!Util::Ops::Verify(GetNumberOfDataFields() == 0, "m_dataFields.GetItemCount() == 0"))
        return -1;
    return FormField::AddDataField(attributes);
}

// The engine places columns relative to the table; the template keeps them relative to the page.
void FormColumnField::LoadCFFAttributes(CUSTOM_FORM& form, bool overwrite)
{
    const CF_COLUMN* column = GetIsPrinted() ? FindColumn(form, *this) : nullptr;
    if (!column)
        return;
    CF_FIELD data = Moved(column->data, form.table.x, form.table.y);
    data.height = form.table.height;
    LoadEntry(EntrySide::Data, 0, data, overwrite);
    LoadEntry(EntrySide::Label, 0, Moved(column->label, form.table.x, form.table.y), overwrite);
}

void FormColumnField::SaveCFFAttributes(CUSTOM_FORM& form) const
{
    CF_COLUMN* column = GetIsPrinted() ? FindColumn(form, *this) : nullptr;
    if (!column)
        return;
    GetDataRes(0).SaveCFFAttributes(column->data);
    GetLabelRes(0).SaveCFFAttributes(column->label);
    column->data = Moved(column->data, -form.table.x, -form.table.y);
    column->label = Moved(column->label, -form.table.x, -form.table.y);
}

void FormColumnField::AssignFrom(const FormField& other)
{
    FormField::AssignFrom(other);
    if (const auto* column = dynamic_cast<const FormColumnField*>(&other)) {
        m_Order = column->m_Order;
        m_PrintOrder = column->m_PrintOrder;
        m_Width = column->m_Width;
        m_DefaultWidth = column->m_DefaultWidth;
        m_SetupOrderID = column->m_SetupOrderID;
    }
}
