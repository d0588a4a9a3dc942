#include "customize/page_rules.h"

#include "host/company/preferences.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

StyleEditTag& EditRecordOf(FormWinTag* window)
{
    return *FormWinGetDataHandle<StyleEditTag>(window);
}

StyleEditTag& EditRecordOf(FormMgrTag* page)
{
    return *FormMgrGetDataHandle<StyleEditTag>(page);
}

FormField* FieldOnPage(const FormFieldManager& fields, const StyleEditTag& edit, STYLE_FIELDS id)
{
    FormField* field = fields.GetFieldByID(id);
    return field && field->GetSetupTabID() == edit.tabID ? field : nullptr;
}

void ShowControls(FormMgrTag* page, ControlRange controls, bool show)
{
    for (int id = controls.first; id <= controls.last; ++id)
        FormMgrShowObj(page, id, show);
}

void EnableControls(FormMgrTag* page, ControlRange controls, bool enable)
{
    for (int id = controls.first; id <= controls.last; ++id)
        FormMgrEnableObj(page, id, enable);
}

std::vector<short> RowControls(const FormField& field)
{
    std::vector<int> ids{field.GetSetupLabelID(), field.GetSetupScreenID(), field.GetSetupPrintID(),
                         field.GetSetupTitleID()};
    if (const auto* column = dynamic_cast<const FormColumnField*>(&field))
        ids.push_back(column->GetSetupOrderID());
    return {ids.begin(), ids.end()};
}

void ShowRow(FormMgrTag* page, const FormField& field, bool show)
{
    FormMgrShowMultObj(page, RowControls(field), show);
}

void SetRowLabel(FormMgrTag* page, const FormFieldManager& fields, STYLE_FIELDS id, std::string_view label)
{
    if (const FormField* field = fields.GetFieldByID(id))
        FormMgrSetObjTitle(page, field->GetSetupLabelID(), label);
}

void ShowCustomFieldRows(FormMgrTag* page, const FormFieldManager& fields, CustomFieldRow definitions,
                         CustomFieldFamily family, int count)
{
    const std::vector<CustomFieldDefinition> defined = CCustomFieldDefs::GetDefinitions(definitions);
    for (int position = 0; position < count; ++position) {
        const FormField* field = fields.GetFieldByID(family(position));
        if (!field)
            continue;
        const bool isDefined = position < std::ssize(defined) && defined[position].dictIndex >= 0;
        ShowRow(page, *field, isDefined);
        FormMgrSetObjTitle(page, field->GetSetupLabelID(), isDefined ? defined[position].label : "");
    }
}

void ShowSalesTaxRows(FormMgrTag* page, bool summary)
{
    if (!PrefGetPrefHandle()->GetSalesTaxEnabled())
        return;
    ShowControls(page, PageRow::kSubtotal);
    ShowControls(page, PageRow::kSalesTax);
    if (summary)
        ShowControls(page, PageRow::kTaxSummary);
}

void FixScreenStates(FormMgrTag* page, const FormFieldManager& fields, const StyleEditTag& edit,
                     std::span<const FixedScreenState> states)
{
    for (const FixedScreenState& state : states) {
        if (FormField* field = FieldOnPage(fields, edit, state.id)) {
            field->SetIsOnScreen(state.onScreen);
            FormMgrDisableObj(page, field->GetSetupScreenID());
        }
    }
}

bool HasStatusStamp(const FormFieldManager& fields)
{
    return fields.GetFieldByID(PENDINGART) || fields.GetFieldByID(PAIDART) || fields.GetFieldByID(REFUNDEDART);
}
