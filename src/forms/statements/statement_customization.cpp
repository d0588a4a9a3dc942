// The statement's pages in the customization windows, and its preview.
#include "forms/statements/statement_style.h"

#include "core/gfx_functions.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "customize/preview.h"
#include "forms/statements/statement_field_ids.h"
#include "host/base/log.h"
#include "host/base/scope.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "print/print_scopes.h"

#include <algorithm>

namespace {

using namespace StmtField;

// The order here is the order in which the page's rows are bound, whatever the numbers of the
// identifiers.
constexpr std::array kHeaderRows{kTitle, kDate, kBillTo};
constexpr std::array kBoxRows{kTerms, kDueDate, kRep, kAccountNumber, kAmountDue, kAmountEnclosed};
constexpr std::array kColumnRows{kLineDate, kDescription, kItem, kSite, kQuantity, kUnit, kRate, kAmount, kBalance};

/// The statement's quantities have a fixed number of decimals, so "None" is no choice.
constexpr short kNoDecimals = 0;
constexpr short kUsualDecimals = 2;

// Changes a minimum of 0 to 2 and leaves other settings alone, so a minimum of 3 stays 3.
void RequireDecimals(CPageInfo& pageInfo)
{
    if (pageInfo.GetMinTrailingZeros() == kNoDecimals)
        pageInfo.SetMinTrailingZeros(kUsualDecimals);
}

} // namespace

bool CStatementStyle::m_SetupHeaderOffsets(SubFormTag* page)
{
    FormMgrTag* form = BindPrintedFields(page, m_TabLists.header, kHeaderRows);
    return PreparePage(*this, form, {&CFormStyle::m_SetupHeaderTab});
}

// Puts the header and box fields on one page, so the 3 header rows are followed by the 6 box rows
// and both tab setups run.
bool CStatementStyle::m_SetupAdvHeaderOffsets(SubFormTag* page)
{
    FieldList rows(kHeaderRows.begin(), kHeaderRows.end());
    rows.insert(rows.end(), kBoxRows.begin(), kBoxRows.end());
    FormMgrTag* form = BindPrintedFields(page, m_TabLists.header, rows);
    return PreparePage(*this, form, {&CFormStyle::m_SetupHeaderTab, &CFormStyle::m_SetupBoxesTab});
}

bool CStatementStyle::m_SetupBoxesOffsets(SubFormTag* page)
{
    FormMgrTag* form = BindPrintedFields(page, m_TabLists.boxes, kBoxRows);
    return PreparePage(*this, form, {&CFormStyle::m_SetupBoxesTab});
}

bool CStatementStyle::m_SetupColumnsOffsets(SubFormTag* page)
{
    return BindPrintedColumns(page, kColumnRows);
}

bool CStatementStyle::m_SetupOthersOffsets(SubFormTag* page)
{
    // Captures this, so the helper must not outlive the call. It ties a check box to the printed
    // flag of one field.
    const auto printed = [this](STYLE_FIELDS id) { return Bind::Check(m_FieldMgr.GetIsPrintedBinderByID(id)); };
    // The bindings are listed by position: the footer amount's check and title, one check for all
    // aging cells, then the long text's check and its text.
    FormMgrTag* form =
        BindPage(page, m_TabLists.others,
                 {printed(kAmountDueFooter), Bind::Title(m_FieldMgr.GetScreenTitleBinderByID(kAmountDueFooter)),
                  Bind::Check(PrintAgingBinder()), printed(kStaticText),
                  Bind::LongText(m_FieldMgr.GetScreenTitleBinderByID(kStaticText))});
    return PreparePage(*this, form, {&CFormStyle::m_SetupOthersTab});
}

Result CStatementStyle::m_SetupColumnsTab(FormMgrTag* page)
{
    // Columns of features that are switched off are hidden before the inherited setup works on the
    // page. The fields themselves are not changed here.
    if (PrefGetPrefHandle()->GetUoMFeature() == UoMFeature::Off)
        HideColumn(page, kUnit);
    if (!PrefGetPrefHandle()->GetMultiSite())
        HideColumn(page, kSite);
    return PrintOnlyStyle::m_SetupColumnsTab(page);
}

Result CStatementStyle::m_SetupFormatTab(FormMgrTag* page)
{
    constexpr int kSubtotalsLabelChoice = 5;
    constexpr int kTotalLabelChoice = 6;
    FormObjTag* fonts = FormMgrGetObjHandle(page, FormatControl::kFontChoice);
    if (!Util::Ops::Verify(fonts != nullptr, "hPick"))
        return kOk;
    // The higher choice goes first. Deleting 5 first would move 6 down to 5, and the second call
    // would then miss it.
    FormObjDeleteChoice(fonts, kTotalLabelChoice);
    FormObjDeleteChoice(fonts, kSubtotalsLabelChoice);
    return PrintOnlyStyle::m_SetupFormatTab(page);
}

void CStatementStyle::ShowPrintTrailingZerosUI(FormMgrTag* page)
{
    using namespace FormatControl;
    constexpr std::array kOwnTexts{kFixedZerosGroup, kFixedZerosNote, kFixedPlacesLabel, kFixedZerosExample};

    // Must come before the choice is deleted, or the setting could still be 0 when the page no
    // longer offers it.
    RequireDecimals(m_PageInfo);
    FormObjDeleteChoice(FormMgrGetObjHandle(page, kDecimalPlaces), kNoDecimals);
    FormMgrRefreshObj(page, kDecimalPlaces);
    // The shared texts give way to the statement's own, which are enabled only while some quantity
    // field is printed.
    FormMgrShowMultObj(page, std::array{kZerosGroup, kZerosNote, kMinimumPlacesLabel}, false);
    FormMgrShowMultObj(page, kOwnTexts);
    FormMgrEnableMultObj(page, kOwnTexts, AnyQtyFieldToPrint());
    PrintOnlyStyle::ShowPrintTrailingZerosUI(page);
}

void CStatementStyle::SetupFormatFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id)
{
    // The inherited handler runs first, so the test below sees the flag as that handler leaves it.
    PrintOnlyStyle::SetupFormatFieldDataChanged(page, object, id);
    if (id == FormatControl::kPrintZeros && m_PageInfo.GetPrintTrailingZeros())
        RequireDecimals(m_PageInfo);
}

Result CStatementStyle::m_SetupDefault(FormWinTag* window, FormMgrTag* page)
{
    // The inherited defaults come first. On the format tab the page is then adjusted again, so
    // that a minimum of 0 does not survive the reset.
    PrintOnlyStyle::m_SetupDefault(window, page);
    const int tab = EditRecordOf(window).tabID;
    if (tab == FieldTab::kFormat) {
        ShowPrintTrailingZerosUI(page);
        FormMgrRefresh(page);
        m_Changed = true;
    }
    return kOk;
}

// One printed cell is enough for true. A style that prints 2 of the 5 cells therefore shows a set
// check, although setting it writes all 5.
bool CStatementStyle::GetPrintAging() const
{
    return std::ranges::any_of(kAging, [this](STYLE_FIELDS id) { return IsFieldPrinted(id); });
}

// Writes the cells in order and stops at the first failure without undoing the earlier ones: if
// the third fails, the first two keep the new value. A missing cell also ends the loop, but the
// result is still kOk.
Result CStatementStyle::SetPrintAging(bool print, CBFunctor0)
{
    for (const STYLE_FIELDS id : kAging) {
        FormField* cell = m_FieldMgr.GetFieldByID(id);
        if (!Util::Ops::Verify(cell != nullptr, "pAgingField != NULL"))
            break;
        if (const Result status = cell->SetIsPrinted(print); Failed(status))
            return status;
    }
    return kOk;
}

Binder CStatementStyle::PrintAgingBinder()
{
    return MakeBinder(*this, &CStatementStyle::GetPrintAging, &CStatementStyle::SetPrintAging);
}

// The depth count stops recursion. An outer call that does not draw starts DoPreview, and a call
// that arrives while that runs goes to the inherited method. The scoped value restores the count
// on return.
Result CStatementStyle::m_GeneratePreview(FormWinTag* window, bool draw, const PaintInfo* paint)
{
    if (draw || m_PreviewDepth > 0)
        return PrintOnlyStyle::m_GeneratePreview(window, draw, paint);
    const ScopedValue depth(m_PreviewDepth, m_PreviewDepth + 1);
    DoPreview(nullptr);
    return kOk;
}

// Draws the same preview into the caller's device and area. The parameters live on this stack
// frame, so DoPreview must finish with them before it returns.
bool CStatementStyle::PrintForm(FormWinTag*, TEditTag*, bool, DoRegisterFlagTag, HDC dc, const RECT& area)
{
    const ThumbNailParams thumbnail{dc, area};
    return DoPreview(&thumbnail);
}

bool CStatementStyle::DoPreview(const ThumbNailParams* thumbnail)
{
    // Declared before the scoped pointer to it, so that m_pPrintInfo is restored before this
    // record is destroyed, also on the early return.
    StmtPrintInfoTag info;
    // BuildFormDataToPrint refuses to work without an edit record, so an empty one stands in for a
    // transaction.
    info.edit = AllocTEdit();
    const ScopedValue current(m_pPrintInfo, &info);
    // While this is set, PrintTableData returns at once and the table gets no rows.
    const ScopedValue printing(m_TemplatePrinting, true);

    DOC_INFO document = SetupDocInfo();
    // The statement without a customer is shown, not printed.
    document.previewOnly = true;
    PrintJobScope job(*this, document);
    // When the start fails, the method leaves before a job number is taken or End is called.
    if (!job.Start(true, thumbnail ? DoRegisterFlagTag::IntoDevice : DoRegisterFlagTag::Engine, nullptr, thumbnail))
        return false;
    info.job = job.Number();
    const bool printed = PrintOneStatement(info);
    // End is told whether printing succeeded, and it runs in both cases.
    job.End(printed);
    GfxAfterPrintJob();
    return printed;
}
