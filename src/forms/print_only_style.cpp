#include "forms/print_only_style.h"

#include "core/gfx_functions.h"
#include "core/style_registry.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "host/company/preferences.h"
#include "host/windows/palette.h"
#include "print/job_setup.h"

namespace {

constexpr int kDefaultsQuestion = 84;
constexpr std::size_t kMaxTextLength = 1023;

FieldValue Text(std::string_view text, std::size_t maxLength = kMaxTextLength)
{
    return TextValue(Util::TString(Util::CutToBytes(text, maxLength)));
}

} // namespace

PrintOnlyStyle::PrintOnlyStyle(const PrintOnlyKind& kind, CCustomStyle* record, FeatureType feature)
    : CFormStyle(record, feature), m_Kind(&kind)
{
    m_View = kind.view;
    m_SetupTitleIndex = kind.setupTitleIndex;
    m_DefaultNameIndex = kind.defaultNameIndex;
    m_TitleID = kind.titleID;
    m_PrintResInstance = GetStyleInstance();
    m_PrintResID = kind.printResource;
    m_DocType = kind.docType;
    m_SubDocType = kind.subDocType;
    m_PrinterType = kind.printerType;
    m_PageInfo.SetWhichPrinter(kind.printerKind);

    m_ScreenFormKind = m_ColumnFormKind = false;
    m_ScreenFormLayoutID = m_SetupWinID = CustomizeWindow::kAdditional;
    m_ScreenBackColor = GetZoritColor(ZoritColor::White);
    m_ScreenForeColor = {0x8000, 0, 0x8000};
    m_NameCustomFieldFirst = m_NameCustomFieldLast = m_ItemCustomFieldFirst = m_ItemCustomFieldLast = NIL;
    m_NameCustomFieldLimit = m_ItemCustomFieldLimit = 0;
    m_DefaultsMsgIndex = kDefaultsQuestion;
}

void PrintOnlyStyle::UseGFXData()
{
    // A template that lacks one of its letterhead fields takes nothing of the set-up from that field on.
    AdoptLetterhead(GfxGetFormPrintData(GetPrinterType(), GetPrinterKind()), true, LetterheadGap::Stop);
}

DOC_INFO PrintOnlyStyle::SetupDocInfo() const
{
    return MakeDocumentInfo(*this, {.docType = m_GetDocType(), .subDocType = m_SubDocType, .titleId = m_GetTitleID()});
}

bool PrintOnlyStyle::PrintOneForm(void* printInfo, PrintJobNumber job)
{
    if (!printInfo || !IsRunningJob(job))
        return false;
    DOC_INFO document;
    document.shadingPossible = GetShadingPossible();
    document.shadingDesired = document.shadingPossible && GetShadingDesired();
    const bool wished = document.shadingDesired;
    const bool printed = PrintJob(document, printInfo, job);
    // The engine may have let the user change it while the form printed.
    if (document.shadingDesired != wished)
        SetShadingDesired(document.shadingDesired);
    return printed;
}

int PrintOnlyStyle::BuildFieldDataToPrint(PrintData& result, void* userData)
{
    return BuildDataToPrint(result, userData ? GetEditRecord(userData) : nullptr, nullptr, 0);
}

FieldValue PrintOnlyStyle::GetLetterheadValue(PrintTag tag) const
{
    const STYLE_FIELDS id = FormField::GetIDFromTag(tag);
    const LetterheadFields& ids = m_Kind->letterhead;
    if (id == kTitleField)
        return Text({});
    if (id == ids.name)
        return Text(PrefGetPrefHandle()->GetCompanyName());
    if (id == ids.address)
        return AddressValue(PrefGetPrefHandle()->GetCompanyAddress());
    if (id == ids.companyId)
        return Text(PrefGetPrefHandle()->GetEmpID());
    if (id == ids.phone)
        return Text(CDynamicPrefs::GetPhoneNumber(), m_Kind->contactLength);
    if (id == ids.fax)
        return Text(CDynamicPrefs::GetFaxNumber(), m_Kind->contactLength);
    if (id == ids.email)
        return Text(CDynamicPrefs::GetEmailAddress(), m_Kind->contactLength);
    if (id == ids.webSite)
        return Text(CDynamicPrefs::GetWebSiteAddress(), m_Kind->contactLength);

    if (const auto* logo = id == ids.logo ? m_FieldMgr.GetFieldAs<FormLogoField>(id) : nullptr)
        return Text(logo->GetFileName());
    const bool placed = id == m_Kind->textField || id == m_Kind->imageField;
    if (const auto* items = placed ? m_FieldMgr.GetFieldAs<FormItemListField>(id) : nullptr)
        return Text(items->GetTitle(FormField::GetIndexFromTag(tag)));
    return std::nullopt;
}

FontIndex PrintOnlyStyle::SetupFontTitle(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, kTitleField, EntrySide::Label, StockFont::kTitle);
}

FontIndex PrintOnlyStyle::SetupFontCompanyName(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, GetCompanyNameFieldID(), EntrySide::Data, StockFont::kCompany);
}

FontIndex PrintOnlyStyle::SetupFontCompanyAddress(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, GetCompanyAddressFieldID(), EntrySide::Data, StockFont::kCompany);
}

short PrintOnlyStyle::m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle*, std::string_view)
{
    return RunBasicWindow(parent, window, m_Kind->letterhead, !m_Kind->additionalCustomization);
}

bool PrintOnlyStyle::m_SetupCompanyOffsets(SubFormTag* page)
{
    return BindCompanyPage(page, m_Kind->letterhead);
}

FormMgrTag* PrintOnlyStyle::BindPrintedFields(SubFormTag* page, TabList list, std::span<const STYLE_FIELDS> ids) const
{
    return BindFieldPage(page, list, m_FieldMgr, ids, RowShape::kPrintedField);
}

bool PrintOnlyStyle::BindPrintedColumns(SubFormTag* page, std::span<const STYLE_FIELDS> ids)
{
    FormMgrTag* form = BindFieldPage(page, m_TabLists.columns, m_FieldMgr, ids, RowShape::kPrintedColumn);
    return PreparePage(*this, form, {&CFormStyle::m_SetupColumnsTab});
}

void PrintOnlyStyle::m_SetupButtonClick(FormMgrTag* page, short id)
{
    const int tab = EditRecordOf(page).tabID;
    if (tab == FieldTab::kColumns)
        OnColumnBoxClick(page, id);
    else if (tab == FieldTab::kFormat || tab == FieldTab::kCompany)
        CFormStyle::m_SetupButtonClick(page, id);
    SynchronizeFields(page);
}

void PrintOnlyStyle::OnColumnBoxClick(FormMgrTag* page, short id)
{
    StyleEditTag& edit = EditRecordOf(page);
    // Adjusting the orders may sort the template's own list.
    const std::vector<FormColumnField*> columns = m_FieldMgr.GetColumns();
    for (FormColumnField* column : columns) {
        if (column->GetSetupScreenID() != id && column->GetSetupPrintID() != id)
            continue;
        m_OrderAndWidthAdjust(page, edit, *column, m_Kind->columnClickKeepsPositions);
        if (column->GetIsPrinted() && column->GetWidth().IsZero())
            column->SetWidth(column->GetDefaultWidth());
        if (!GetHasBeenToLayoutEditor())
            continue;
        FixupColumnPositions(edit, nullptr);
        if (!column->GetIsPrinted())
            column->SetLockedState(false);
    }
}

Result PrintOnlyStyle::m_SetupBoxesTab(FormMgrTag* page)
{
    SynchronizeFields(page);
    return kOk;
}

Result PrintOnlyStyle::m_SetupColumnsTab(FormMgrTag* page)
{
    SynchronizeFields(page);
    return kOk;
}

void PrintOnlyStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag&)
{
    UpdateLogoControls(page);
}
