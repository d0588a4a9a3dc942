// Where the line-item columns print, and how they look.
#include "core/form_style.h"

#include "host/company/preferences.h"

namespace {

/// Where the column printed, if the table is to take that room back.
const CF_FIELD* RoomLeftBy(const FormColumnField* removed)
{
    // Tracked serial numbers print below the description, and never had room of their own.
    if (!removed || (removed->GetID() == SERIALLOTNUMBER && PrefGetPrefHandle()->GetSerialNumberTracking()))
        return nullptr;
    return &removed->GetOldCFField();
}

void Widen(D_RECT& bounds, std::int32_t left, std::int32_t right)
{
    bounds.left = std::min(bounds.left, left);
    bounds.right = std::max(bounds.right, right);
}

} // namespace

CFormStyle::TableBox CFormStyle::ComputeTableBoundingBox(const CF_FIELD* extra) const
{
    TableBox box;
    BalType totalWidth;
    std::optional<D_RECT> bounds;
    for (const FormColumnField* column : m_FieldMgr.GetColumns()) {
        if (!column->GetIsPrinted())
            continue;
        ++box.columnCount;
        totalWidth += column->GetWidth();
        if (!column->GetLockedState())
            continue;

        const D_RECT label = column->GetLabelRes(0).GetRect();
        const D_RECT data = column->GetDataRes(0).GetRect();
        if (!bounds) {
            box.labelHeight = label.Height();
            bounds = {data.left, label.top, data.right, label.bottom + data.Height()};
        }
        Widen(*bounds, data.left, data.right);
    }
    if (!bounds || !totalWidth.IsPositive())
        return box;

    // A column that never printed has no old room to give.
    if (extra && extra->width > 0)
        Widen(*bounds, extra->x, extra->x + extra->width);
    box.bounds = *bounds;
    box.scale = BalDivide(BalType::Amount(bounds->Width()), totalWidth);
    return box;
}

void CFormStyle::FixupColumnPositions(const FormColumnField* removed)
{
    const TableBox box = ComputeTableBoundingBox(RoomLeftBy(removed));
    if (box.bounds.Width() <= 0)
        return;

    const std::int32_t dataTop = box.bounds.top + box.labelHeight;
    std::int32_t left = box.bounds.left;
    for (FormColumnField* column : m_FieldMgr.GetColumnsByOrder(&FormColumnField::GetIsPrinted)) {
        const auto right = static_cast<std::int32_t>(left + BalMultiply(box.scale, column->GetWidth()).ToInteger());
        column->ChangeEntry(EntrySide::Label, 0, [&](CPrintResInfo& label) {
            label.SetRect({left, box.bounds.top, right, dataTop});
        });
        column->ChangeEntry(EntrySide::Data, 0, [&](CPrintResInfo& data) {
            data.SetRect({left, dataTop, right, box.bounds.bottom});
        });
        column->SetLockedState(true);
        left = right;
    }
}

void CFormStyle::FixupColumnPositions(const StyleEditTag& edit, const FormColumnField* removed)
{
    SetStyleData(edit);
    SetAttributesDefaults(true);
    SortPrintColumns();
    FixupColumnPositions(removed);
}

void CFormStyle::ApplyColumnSmartDefaults(FormField& field)
{
    if (!field.GetIsPrinted() || !dynamic_cast<FormColumnField*>(&field))
        return;
    const std::vector<FormColumnField*>& columns = m_FieldMgr.GetColumns();
    const auto model = std::ranges::find_if(
        columns, [&](const FormColumnField* column) { return column != &field && column->GetIsPrinted(); });
    if (model != columns.end())
        CopyColumnFieldStyle(field, **model);
}

void CFormStyle::CopyColumnFieldStyle(FormField& destination, const FormField& source)
{
    for (const EntrySide side : kEntrySides)
        destination.ChangeEntry(side, 0, [&](CPrintResInfo& entry) { CopyStyle(entry, source.GetRes(side, 0)); });
    // A template that was never placed is laid out afresh when it prints, and its other columns are not locked. A
    // lock here would keep this column's place from when it was switched on, so that once the columns were moved
    // the check on OK would see it overlap the others and offer to throw the user's layout away.
    destination.SetLockedState(source.GetLockedState());
}

void CFormStyle::ReorderFormElements(CUSTOM_FORM& form)
{
    std::ranges::stable_sort(form.table.columns, {}, [this](const CF_COLUMN& entries) {
        const FormColumnField* column = m_FieldMgr.GetColumnFieldByID(TagToFieldID(entries.label.tag));
        return column ? column->GetPrintOrder() : MAX_COLUMNS;
    });
}

void CFormStyle::PositionColumns(CUSTOM_FORM& form)
{
    std::int32_t left = 0;
    for (CF_COLUMN& column : form.table.columns) {
        column.label.x = left;
        column.data.x = left;
        left += column.label.width;
    }
}
