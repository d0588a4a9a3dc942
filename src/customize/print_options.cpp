// The printer settings and the trailing-zero option of the Printer, Print and Format pages.
#include "core/form_style.h"
#include "customize/controls.h"
#include "customize/page_rules.h"
#include "host/windows/form_manager.h"

namespace {

/// Takes the printer's own settings. Margins that the user has set stay for as long as they are for the same page.
void FollowPrinterSetup(CPageInfo& pageInfo, VTPrinterType printer)
{
    const PR_PAGEMETRIC_EX before = pageInfo.GetMetrics();
    const D_RECT margins = pageInfo.GetMargins();
    pageInfo.SetDefaults(printer, false);

    const PR_PAGEMETRIC_EX after = pageInfo.GetMetrics();
    const bool samePaper =
        before.paper.size == PaperSize::kCustom ? before.paper == after.paper : before.paper.size == after.paper.size;
    if (samePaper && before.landscape == after.landscape)
        pageInfo.SetMargins(margins);
}

void EnableTrailingZeroControls(FormMgrTag* page, bool anyQuantity, bool printZeros)
{
    using namespace FormatControl;
    FormMgrEnableMultObj(page, std::array{kZerosGroup, kPrintZeros, kZerosNote, kMinimumPlacesLabel}, anyQuantity);
    FormMgrEnableObj(page, kDecimalPlaces, anyQuantity && printZeros);
}

} // namespace

Result CFormStyle::m_SetupPrintSetupTab(FormMgrTag* page)
{
    const bool specified = m_PageInfo.GetUseSpecifiedPrinterSettings();
    if (!specified)
        FollowPrinterSetup(m_PageInfo, m_PrinterType);

    EnableControls(page, PrinterControl::kSettings, specified);
    if (m_PageInfo.GetPaperType() == SubSubDoc::kPreprintedForms)
        FormMgrDisableObj(page, PrinterControl::kDrawLines);
    ShowControls(page, PrinterControl::kCustomSize, specified && m_PageInfo.GetRealPaperSize() == PaperSize::kCustom);
    return kOk;
}

void CFormStyle::SetupPrintSetupFieldDataChanged(FormMgrTag* page, FormObjTag*, short id)
{
    using namespace PrinterControl;
    if (id == kUsePrinterSetup || id == kUseSpecified || id == kPaperSize || kPaperTypes.Contains(id))
        m_SetupPrintSetupTab(page);
}

void CFormStyle::ShowPrintTrailingZerosUI(FormMgrTag* page)
{
    const bool anyQuantity = AnyQtyFieldToPrint();
    if (!anyQuantity)
        FormMgrExit(page);
    EnableTrailingZeroControls(page, anyQuantity, m_PageInfo.GetPrintTrailingZeros());
}

void CFormStyle::SetupPrintTrailingZero(FormMgrTag* page)
{
    const bool anyQuantity = AnyQtyFieldToPrint();
    EnableTrailingZeroControls(page, anyQuantity, m_PageInfo.GetPrintTrailingZeros());
    if (!anyQuantity)
        return;
    if (m_PageInfo.GetPrintTrailingZeros())
        SetPrintTrailingZeroQTYColumnsOn();
    else if (IsPredefined())
        SetPrintTrailingZeroQTYColumnsOff();
}

void CFormStyle::SetupMinimumTrailingZeroQtyPrecision()
{
    if (!m_PageInfo.GetPrintTrailingZeros())
        return;
    const short minimum = m_PageInfo.GetMinTrailingZeros();
    for (FormColumnField* column : m_FieldMgr.GetColumns()) {
        if (column->GetDataType() != CF_DATA_TYPE::Quantity || !column->GetIsPrinted())
            continue;
        if (column->GetID() != RATE) {
            CPrintResInfo entry = column->GetDataRes(0);
            entry.SetHJust(HJUST::Decimal);
            entry.SetFormat((entry.GetFormat() & ~FieldFormat::kDecimalsMask) | static_cast<CF_FORMAT>(minimum));
            column->SetDataRes(entry, 0);
        }
        m_PrecisionMap[column->GetID()] = minimum;
    }
}

Binder CFormStyle::GetColorSchemeBinder()
{
    return MakeBinder(*this, &CFormStyle::GetColorScheme, &CFormStyle::SetColorScheme);
}

Binder CFormStyle::PrintStatusStampBinder()
{
    return MakeBinder(*this, &CFormStyle::GetPrintStatusStamp, &CFormStyle::SetPrintStatusStamp);
}

Binder CFormStyle::PastDueStampBinder()
{
    return MakeBinder(*this, &CFormStyle::GetPastDueStamp, &CFormStyle::SetPastDueStamp);
}
