// Settings of single fields and of groups of them: where they show, their footer rows and their default attributes.
#include "core/form_style.h"

#include "core/style_errors.h"
#include "host/base/lists.h"
#include "host/windows/form_manager.h"

#include <algorithm>
#include <utility>

namespace {

void SetPages(FormField& field, EntrySide side, bool lastPageOnly)
{
    field.ChangeEntry(side, 0, [&](CPrintResInfo& entry) {
        entry.SetPagesPrintedOn(CFormStyle::SetPagesToAllPagesOrLastPageOnly(entry.GetPagesPrintedOn(), lastPageOnly));
    });
}

/// Whether the field prints with an entry that covers nothing, as those do that it was given when it was switched on.
bool HasNoPlaceYet(const FormField* field)
{
    if (!field->GetIsPrinted())
        return false;
    return std::ranges::any_of(kEntrySides, [field](EntrySide side) {
        return field->Uses(side) && field->GetNumberOfEntries(side) > 0 && field->GetRes(side, 0).GetRect().IsEmpty();
    });
}

} // namespace

bool CFormStyle::m_FieldInUse(STYLE_FIELDS id) const
{
    const FormField* field = m_FieldMgr.GetFieldByID(id);
    return field && (field->GetIsOnScreen() || field->GetIsPrinted());
}

bool CFormStyle::IsFieldPrinted(STYLE_FIELDS id) const
{
    const FormField* field = m_FieldMgr.GetFieldByID(id);
    return field && field->GetIsPrinted();
}

void CFormStyle::SetFieldUse(STYLE_FIELDS id, bool onScreen, bool printed)
{
    if (FormField* field = m_FieldMgr.GetFieldByID(id)) {
        field->SetIsPrinted(printed);
        field->SetIsOnScreen(onScreen);
    }
}

void CFormStyle::ResetFields(std::initializer_list<STYLE_FIELDS> ids)
{
    for (const STYLE_FIELDS id : ids)
        if (FormField* field = m_FieldMgr.GetFieldByID(id))
            field->ResetDefaults(false);
}

bool CFormStyle::IsLumastepForm() const
{
    const FormField* title = m_FieldMgr.GetFieldByID(TITLE);
    return title && title->GetIsVisible();
}

void CFormStyle::InitializeFieldVisibility()
{
    for (const STYLE_FIELDS id : {TITLE, DATE, INVNUM, BILLTO, ITEM, DESC, QTY, RATE, AMOUNT, MSG, TOTAL, TEXT})
        if (FormField* field = m_FieldMgr.GetFieldByID(id))
            field->SetIsVisible(true);
}

void CFormStyle::HideFieldOnPrint(FormFieldManager& fields, STYLE_FIELDS id)
{
    if (FormField* field = fields.GetFieldByID(id))
        field->SetHideOnPrint(true);
}

void CFormStyle::ShowFieldOnPrint(FormFieldManager& fields, STYLE_FIELDS id)
{
    if (FormField* field = fields.GetFieldByID(id))
        field->SetHideOnPrint(false);
}

void CFormStyle::RemoveFieldFromTemplate(FormFieldManager& fields, STYLE_FIELDS id)
{
    if (const FormField* field = fields.GetFieldByID(id))
        fields.RemoveField(field);
}

void CFormStyle::ShowAppendedFields()
{
    if (std::exchange(m_appendSNToDesc, false))
        ShowFieldOnPrint(m_FieldMgr, SERIALLOTNUMBER);
}

void CFormStyle::HideColumn(FormMgrTag* page, STYLE_FIELDS id)
{
    const FormColumnField* column = m_FieldMgr.GetColumnFieldByID(id);
    if (!Util::Ops::Verify(column != nullptr, "pColumnField != NULL"))
        return;
    SetFieldUse(id, false, false);
    for (const int control : {column->GetSetupLabelID(), column->GetSetupScreenID(), column->GetSetupPrintID(),
                              column->GetSetupOrderID(), column->GetSetupTitleID()})
        FormMgrHideObj(page, control);
}

bool CFormStyle::IsFooterField(STYLE_FIELDS id) const
{
    return IsIn(id, GetFooterFields(false)) || IsIn(id, GetFooterFields(true));
}

CF_PAGES CFormStyle::SetPagesToAllPagesOrLastPageOnly(CF_PAGES pages, bool lastPageOnly)
{
    return (pages & ~FieldPages::kAll) | (lastPageOnly ? FieldPages::kLast : FieldPages::kAll);
}

void CFormStyle::FixupFooterFieldRowsCommon()
{
    FixupFooterFieldRowsHelper(GetFooterFields(true));
    FixupFooterFieldRowsHelper(GetFooterFields(false));
}

void CFormStyle::FixupFooterFieldRowsHelper(std::span<const STYLE_FIELDS> ids)
{
    const bool lastPageOnly = m_PageInfo.GetShowTotalOnLastPageOnly();
    int row = 1;
    for (const STYLE_FIELDS id : ids) {
        FormFooterField* field = m_FieldMgr.GetFooterFieldByID(id);
        if (!field)
            continue;
        field->SetFooterRowNumber(field->GetIsPrinted() ? row : 1);
        if (field->GetIsPrinted())
            row += field->GetNumberOfRows();
        SetPages(*field, EntrySide::Label, lastPageOnly);
        SetPages(*field, EntrySide::Data, lastPageOnly || id != MSG);
    }
}

void CFormStyle::SetAttributesDefaults(bool overwrite)
{
    std::optional<PrintResource> resource = ReadPrintResource();
    if (!resource) {
        ReportStyleError(StyleError::Unusable);
        return;
    }
    CUSTOM_FORM form = LayOutForm(*resource, kNoJob, nullptr);
    AdjustColumnPositions(form);
    m_FieldMgr.LoadCFFAttributes(form, SkipFieldsType::Locked, overwrite);
}

void CFormStyle::PlaceNewlyPrintedFields()
{
    // A field that joins a row moves those beside it, so all that the user has not placed go where they now print,
    // as when the template is saved.
    if (std::ranges::any_of(m_FieldMgr.GetFields(), HasNoPlaceYet))
        SetAttributesDefaults(false);
}

int CFormStyle::FindZOrderForField(STYLE_FIELDS id) const
{
    const PrintResource* resource = FindPrintResource(m_PrintResInstance, m_PrintResID);
    if (!resource)
        return -1;
    const auto found = std::ranges::find_if(*resource, [id](const PrintResourcePair& pair) {
        return !pair.IsTableArea() && FormField::GetIDFromTag(pair.label.tag) == id;
    });
    return found != resource->end() ? 2 * static_cast<int>(found - resource->begin()) : -1;
}

void CFormStyle::TurnOnDecimalAlign()
{
    for (FormColumnField* column : m_FieldMgr.GetColumns()) {
        if (column->GetDataType() != CF_DATA_TYPE::Quantity || !column->GetIsPrinted() || column->GetLockedState())
            continue;
        const auto decimals = static_cast<CF_FORMAT>(m_PrecisionMap[column->GetID()]);
        column->ChangeEntry(EntrySide::Data, 0, [&](CPrintResInfo& entry) {
            entry.SetHJust(HJUST::Decimal);
            entry.SetFormat((entry.GetFormat() & ~FieldFormat::kDecimalsMask) | decimals);
        });
    }
}
