// The build assembly's own pages of the customization windows.
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "forms/orders/build_fields.h"
#include "forms/orders/build_style.h"
#include "host/windows/form_manager.h"

namespace {

/// A row of the setup window's Header page. The build has its item there, whose own row is on the next page.
constexpr ControlRange kBillToRow{12353, 12356};

FieldList HeaderRows()
{
    return WithCustomFields({TITLE, BILLTO, DATE, INVNUM, BUILDQTY, ASSEMBLYSITE, ASSEMBLYRSB, ASSEMBLYSERIALLOTNUMBER},
                            CFormStyle::GetNameCustomFieldID, kCustomFieldPositions);
}

void FixScreenState(FormMgrTag* page, FormField& field, bool onScreen)
{
    field.SetIsOnScreen(onScreen);
    FormMgrDisableObj(page, field.GetSetupScreenID());
}

/// Site and bin are on screen, under the window's own titles, whenever the company has them.
void SetUpPlaceRow(FormMgrTag* page, FormField& place, bool used)
{
    ShowRow(page, place, used);
    if (!used)
        return;
    FixScreenState(page, place, true);
    FormMgrDisableObj(page, place.GetSetupTitleID());
}

} // namespace

bool BuildStyle::m_SetupAdvHeaderOffsets(SubFormTag* page)
{
    FormMgrTag* form = BindFieldPage(page, m_TabLists.header, m_FieldMgr, HeaderRows(), RowShape::kField);
    return PreparePage(*this, form, {&CFormStyle::m_SetupHeaderTab, &CFormStyle::m_SetupBoxesTab});
}

bool BuildStyle::m_SetupBoxesOffsets(SubFormTag* page)
{
    FormMgrTag* form = BindFieldPage(page, m_TabLists.boxes, m_FieldMgr, HeaderRows(), RowShape::kField);
    return PreparePage(*this, form, {&CFormStyle::m_SetupBoxesTab});
}

bool BuildStyle::m_SetupColumnsOffsets(SubFormTag* page)
{
    const FieldList rows =
        WithCustomFields({ITEM, DESC, ITEMTYPE, PERITEMQTY, UOM, INVENTORYSITE, RSB, SERIALLOTNUMBER, QTY},
                         GetItemCustomFieldID, kCustomFieldPositions);
    FormMgrTag* form = BindFieldPage(page, m_TabLists.columns, m_FieldMgr, rows, RowShape::kColumn);
    return PreparePage(*this, form, {&CFormStyle::m_SetupColumnsTab});
}

bool BuildStyle::m_SetupOthersOffsets(SubFormTag* page)
{
    FormMgrTag* form =
        BindFieldPage(page, m_TabLists.others, m_FieldMgr, std::array{MEMO, SIGNATURE}, RowShape::kField);
    return PreparePage(*this, form, {&CFormStyle::m_SetupOthersTab});
}

Result BuildStyle::m_SetupHeaderTab(FormMgrTag* page)
{
    if (EditRecordOf(page).tabID == FieldTab::kHeader) {
        ShowControls(page, kBillToRow, false);
        SetRowLabel(page, m_FieldMgr, INVNUM, LoadFieldTitle(FieldTitle::BuildNumber));
    }
    SynchronizePage(page);
    return kOk;
}

Result BuildStyle::m_SetupBoxesTab(FormMgrTag* page)
{
    FormField& quantity = *m_FieldMgr.GetFieldByID(BUILDQTY);
    FixScreenState(page, quantity, true);
    quantity.SetIsPrinted(true);
    FormMgrDisableObj(page, quantity.GetSetupPrintID());

    FormField& itemName = *m_FieldMgr.GetFieldByID(BILLTO);
    FixScreenState(page, itemName, false);
    FormMgrDisableObj(page, itemName.GetSetupTitleID());

    SetUpPlaceRow(page, *m_FieldMgr.GetFieldByID(ASSEMBLYSITE), SalesField::UsesSites());
    SetUpPlaceRow(page, *m_FieldMgr.GetFieldByID(ASSEMBLYRSB), BuildField::HasBins());
    const bool serialNumbers = BuildField::TracksSerialOrLotNumbers();
    if (serialNumbers)
        SetRowLabel(page, m_FieldMgr, ASSEMBLYSERIALLOTNUMBER, BuildField::SerialOrLotText());
    ShowRow(page, *m_FieldMgr.GetFieldByID(ASSEMBLYSERIALLOTNUMBER), serialNumbers);
    if (m_ItemCustomFieldLimit > 0)
        ShowCustomFieldRows(page, m_FieldMgr, CustomFieldRow::Item, GetNameCustomFieldID, kCustomFieldPositions);
    SynchronizePage(page);
    return kOk;
}

Result BuildStyle::m_SetupColumnsTab(FormMgrTag* page)
{
    const std::pair<STYLE_FIELDS, bool> uses[] = {{UOM, SalesField::UsesUnitsOfMeasure()},
                                                  {INVENTORYSITE, SalesField::UsesSites()},
                                                  {RSB, SalesField::UsesBins()},
                                                  {SERIALLOTNUMBER, BuildField::TracksSerialOrLotNumbers()}};
    for (const auto& [id, used] : uses) {
        if (!used)
            HideColumn(page, id);
    }
    SetRowLabel(page, m_FieldMgr, SERIALLOTNUMBER, BuildField::SerialOrLotText());
    if (m_ItemCustomFieldLimit > 0)
        ShowCustomFieldRows(page, m_FieldMgr, CustomFieldRow::Item, GetItemCustomFieldID, kCustomFieldPositions);
    SynchronizePage(page);
    return kOk;
}

Result BuildStyle::m_SetupOthersTab(FormMgrTag* page)
{
    FixScreenStates(page, m_FieldMgr, EditRecordOf(page), std::array{FixedScreenState{MEMO, false}});
    SynchronizePage(page);
    return kOk;
}

void BuildStyle::m_CollapseOrders(StyleEditTag&)
{
    // The needed quantity sorts after every other column.
    constexpr short kLast = 0x7FFE;
    if (FormColumnField* anchor = m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn()))
        anchor->SetOrder(kLast);
    short next = 1;
    for (FormColumnField* column : m_FieldMgr.GetColumnsByOrder(&FormColumnField::IsInUse))
        column->SetOrder(next++);
}

void BuildStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    static constexpr FixedScreenState kFixed[] = {{ITEM, true}, {QTY, true}, {SIGNATURE, false}};
    FixScreenStates(page, m_FieldMgr, edit, kFixed);
    if (edit.tabID == FieldTab::kColumns)
        FormMgrDisableObj(page, m_FieldMgr.GetColumnFieldByID(QTY)->GetSetupOrderID());
    if (edit.tabID == FieldTab::kCompany || FormMgrGetFormID(page) == CustomizeWindow::kBasic)
        UpdateLogoControls(page);
}
