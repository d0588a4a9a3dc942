/*
 * Turns the first label and data records of a field's print resource into entries placed on the
 * page, and tells from the same resource whether the label is hidden.
 */
#include "print/default_entries.h"

#include "core/form_style.h"

std::optional<EntryPair> ReadDefaultResObjectsForField(const CFormStyle& style, FormField& field)
{
    std::optional<PrintResource> resource = style.ReadPrintResourceForField(field.GetID());
    if (!resource)
        return std::nullopt;

    const PR_PAGEMETRIC page = style.NormalizePageMetric();
    // The right edge, for example 36 + 540 = 576, is set for the whole class, not for one field,
    // so it must be current before any position is calculated.
    FormBoxField::SetPrintInformation(page.left + page.width);
    FormFooterField::SetPrintInformation(page.left + page.width);
    PrintResourcePair& records = resource->front();
    // Some footer fields are as high as their row, which nothing has claimed yet.
    if (auto* footer = dynamic_cast<FormFooterField*>(&field))
        footer->CalculateHeight(records.data, records.label);
    field.CalculatePosition(records.data, records.label, page);

    EntryPair entries;
    entries.label.LoadPrintGenericResAttributes(records.label);
    entries.data.LoadPrintGenericResAttributes(records.data);
    return entries;
}

bool IsLabelHidden(const CFormStyle& style, const FormField& field)
{
    const std::optional<PrintResource> resource = style.ReadPrintResourceForField(field.GetID());
    // A field without a resource counts as having a visible label.
    return resource && resource->front().label.role == PrintRole::LabelHidden;
}
