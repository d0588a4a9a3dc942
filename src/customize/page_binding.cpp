/*
 * Builds the bindings that join the controls of a tab page to a template's fields, and hands them
 * to the page. BindRows makes one binding for each field and column through BindCell, and BindPage
 * passes the list on together with the page's control list. Bindings carry no control ids, so
 * their order has to match that of the controls. PreparePage takes the manager that BindPage
 * answers and runs the set-up steps on it.
 */
#include "customize/page_binding.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/windows/tabs.h"

namespace {

Binding BindCell(const FormFieldManager& fields, STYLE_FIELDS id, RowColumn column)
{
    switch (column) {
    case RowColumn::Screen:
        return Bind::Check(fields.GetIsOnScreenBinderByID(id));
    case RowColumn::Print:
        return Bind::Check(fields.GetIsPrintedBinderByID(id));
    case RowColumn::Visible:
        return Bind::Check(fields.GetIsVisibleBinderByID(id));
    case RowColumn::Order:
        return Bind::Number(fields.GetOrderBinderByID(id));
    case RowColumn::Title:
        break;
    }
    // Only Title gets this far. The class of the field, not its id, decides between a long text
    // and a plain title.
    const Binder title = fields.GetScreenTitleBinderByID(id);
    return fields.GetFieldAs<FormStaticTextFooterField>(id) ? Bind::LongText(title) : Bind::Title(title);
}

} // namespace

FieldList WithCustomFields(FieldList ids, CustomFieldFamily family, int count)
{
    for (int position = 0; position < count; ++position)
        ids.push_back(family(position));
    return ids;
}

BindingList BindRows(const FormFieldManager& fields, std::span<const STYLE_FIELDS> ids,
                     std::span<const RowColumn> columns)
{
    BindingList bindings;
    bindings.reserve(ids.size() * columns.size());
    for (const STYLE_FIELDS id : ids) {
        for (const RowColumn column : columns) {
            bindings.push_back(BindCell(fields, id, column));
            // The binding stays in the list with no source; dropping it would shift all later
            // bindings onto the wrong controls.
            if (!fields.GetFieldByID(id))
                bindings.back().source = nullptr;
        }
    }
    return bindings;
}

FormMgrTag* BindPage(SubFormTag* page, TabList list, BindingList bindings)
{
    if (!SubFormSetOffsets(page, GetStyleInstance(), list.itemList, list.layout, std::move(bindings)))
        return nullptr;
    return SubFormGetFormMgrHandle(page);
}

FormMgrTag* BindFieldPage(SubFormTag* page, TabList list, const FormFieldManager& fields,
                          std::span<const STYLE_FIELDS> ids, std::span<const RowColumn> columns)
{
    return BindPage(page, list, BindRows(fields, ids, columns));
}

bool PreparePage(CFormStyle& style, FormMgrTag* page, std::initializer_list<Result (CFormStyle::*)(FormMgrTag*)> steps)
{
    if (!page)
        return false;
    for (const auto step : steps)
        (style.*step)(page);
    return true;
}
