// How a template shapes the transaction form on screen, and keeps it in shape.
#include "customize/screen_form.h"

#include "core/form_style.h"
#include "core/style_errors.h"
#include "host/application/style_ui.h"
#include "host/base/log.h"
#include "host/base/settings.h"
#include "host/company/views.h"
#include "host/windows/form_window.h"
#include "host/windows/nav_bar.h"
#include "host/windows/surface.h"
#include "host/windows/table.h"

#include <algorithm>

namespace {

/// The columns of a purchase order's receipts, job and barcode, and those that only an invoice has.
constexpr int kReceivingColumns[] = {12, 50, 46, 15, 25, 52};
constexpr int kInvoiceColumns[] = {27, 28, 30, 29, 16, 17, 18, 19, 20, 21, 22, 23, 24, 53};

constexpr short kLayOutAgain = -1;

bool IsOneOf(CustomFormType view, std::initializer_list<CustomFormType> views)
{
    return std::find(views.begin(), views.end(), view) != views.end();
}

FormObjTag* ControlOf(FormWinTag* window, const FormField& field)
{
    return FormWinGetObjHandle(window, field.GetScreenFieldID());
}

/// Starts the pass in which the boxes share the table's width.
void ShareWidthAmongBoxes(FormWinTag* window, const FormFieldManager& fields, const RECT& table)
{
    int count = 0;
    int widths = 0;
    for (const FormBoxField* box : fields.GetBoxes()) {
        if (const FormObjTag* control = ControlOf(window, *box); control && box->GetIsOnScreen()) {
            ++count;
            widths += FormObjGetRect(control).Width() + 1;
        }
    }
    FormBoxField::SetScreenInformation(count, table.Width() - widths, table.left, table.right);
}

void MarkAsCaption(FormObjTag* control)
{
    if (control)
        FormObjSetStyle(control, FormObjGetStyle(control) | FormObjStyle::kCaption);
}

} // namespace

SIZE SizeChange(const FormWinTag* window, int width, int height)
{
    const SIZE present = FormWinGetSize(window);
    return {width - present.cx, height - present.cy};
}

void MoveControls(FormWinTag* window, SIZE change, const ControlMoves& moves)
{
    FormMgrTag* form = FormWinGetMgrHandle(window);
    for (const short id : moves.widened)
        if (FormMgrGetObjHandle(form, id))
            FMResizeObjRect(form, id, change.cx, 0);
    const bool changed = change != SIZE{};
    for (const short id : changed ? moves.grown : std::initializer_list<short>{})
        FMResizeObjRect(form, id, change.cx, change.cy);
    for (const short id : change.cx != 0 ? moves.right : std::initializer_list<short>{})
        FMOffsetObjRect(form, id, change.cx, 0);
    for (const short id : change.cy != 0 ? moves.down : std::initializer_list<short>{})
        FMOffsetObjRect(form, id, 0, change.cy);
    for (const short id : changed ? moves.corner : std::initializer_list<short>{})
        FMOffsetObjRect(form, id, change.cx, change.cy);
}

long long StyleInvoiceProcShell(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                long long value2)
{
    CStyleUI* ui = FormWinGetRefCon<CStyleUI>(window);
    if (!ui)
        return 0;
    if (event == FormEvent::Destroy)
        ui->SetFormStyle(nullptr);
    CFormStyle* style = ui->GetFormStyle();
    return style ? style->m_StyleInvoiceProc(window, event, object, id, value1, value2) : 0;
}

long long CFormStyle::m_StyleInvoiceProc(FormWinTag* window, FormEvent event, FormObjTag*, short, long long value1,
                                         long long value2)
{
    switch (event) {
    case FormEvent::Create:
        return m_Create(window);
    case FormEvent::Restart:
        return m_Restart(window, static_cast<short>(value1));
    case FormEvent::Resize:
        return m_Resize(window, static_cast<int>(value1), static_cast<int>(value2), false);
    case FormEvent::Command:
        return value1 == FormCommand::kPrint && PrintForm(window, false);
    case FormEvent::Reposition:
        return m_Reposition(window);
    case FormEvent::Activate:
        return m_WinActivate(window);
    default:
        return 0;
    }
}

Result CFormStyle::m_Create(FormWinTag* window)
{
    using enum CustomFormType;
    ZoritTableTag* table = FormWinGetObjRefHandle(window, m_ScreenTableID);
    if (m_ScreenFormKind)
        for (const int column : kReceivingColumns)
            TableHideColumn(table, column);
    if (!IsOneOf(m_View, {Invoice, Estimate, SalesOrder, BuildAssembly}))
        for (const int column : kInvoiceColumns)
            TableHideColumn(table, column);

    const bool stored = m_CustomStyle.IsValid();
    if (!m_Read(stored ? m_StyleName : m_GetStyleName(), !stored, true))
        ReportStyleError(StyleError::NotRead);

    m_ReorderColumns(table);
    for (FormField* field : m_FieldMgr.GetFields())
        field->Create(window, table);
    m_RepositionObjs(window);
    m_UpdateBizLogic(window);
    if (IsOneOf(m_View, {Invoice, CreditMemo, CashSale, PurchaseOrder, Estimate, SalesOrder}))
        ConvertFormLabelsToUpperCase(window);
    return kOk;
}

std::optional<int> TopOfEmptyBoxRow(FormWinTag* window, const FormFieldManager& fields)
{
    std::optional<int> top;
    for (const FormBoxField* box : fields.GetBoxes()) {
        if (box->GetScreenFieldID() == SCREEN_FIELD_NOTUSED)
            continue;
        if (box->GetIsOnScreen())
            return std::nullopt;
        if (const FormObjTag* control = ControlOf(window, *box); control && !top)
            top = FormObjGetRect(control).top;
    }
    return top;
}

void CFormStyle::m_RepositionObjs(FormWinTag* window)
{
    if (const auto top = TopOfEmptyBoxRow(window, m_FieldMgr)) {
        FormObjTag* table = FormWinGetObjHandle(window, m_ScreenTableID);
        RECT rect = FormObjGetRect(table);
        rect.top = *top;
        FormObjPosition(table, rect);
    }
}

Result CFormStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    using namespace ScreenControl;
    FormMgrTag* form = FormWinGetMgrHandle(window);
    const SIZE change = SizeChange(window, width, height);
    int greyBarWidth = width;
    MoveControls(window, change, kTitleMoves);
    if (CVTNavBar* bar = CVTNavBar::GetNavBarFromHWND(FormWinGetWindow(window)))
        bar->UpdateWindow();
    WMSetRedraw(FormWinGetWindow(window), false);
    if (change.cx != 0 && m_ScreenFormKind)
        MoveControls(window, change, kBillToMoves);
    if (change.cy != 0) {
        MoveControls(window, change, kNotesMoves);
        if (RCFAccess::GetFeatureParamAsBool("UTM", "UTM_AllowAmountsIncludeTax"))
            MoveControls(window, change, kAmountsIncludeTaxMoves);
    }

    if (change != SIZE{} || force) {
        MoveControls(window, change, kClosingMoves);
        if (m_ScreenFormKind)
            MoveControls(window, change, kSheetMoves);
        FMResizeObjRect(form, m_ScreenTableID, change.cx, change.cy);
        if (change.cx != 0 || force)
            ShareWidthAmongBoxes(window, m_FieldMgr, FormMgrGetObjRect(form, m_ScreenTableID));
        const std::vector<FormField*>& fields = m_FieldMgr.GetFields();
        for (auto field = fields.rbegin(); field != fields.rend(); ++field)
            if ((*field)->GetScreenFieldID() != SCREEN_FIELD_NOTUSED)
                (*field)->ScreenResize(window, change.cx, change.cy, force);

        if (FormWinGetObjHandle(window, NameHistorySubform::kControl)) {
            NameHistorySubform::ResizeIfShown(window, change.cx, change.cy);
            if (!NameHistorySubform::PreferenceIsToBeVisible())
                greyBarWidth += NameHistorySubform::kWidth;
        }
    }

    InvalidateRect(FormWinGetWindow(window), {0, 0, width, height});
    DistributeSizeForCtrlsInGrayBar(form, greyBarWidth);
    FMSetSize(form, width, height);
    WMSetRedraw(FormWinGetWindow(window), true);
    FormMgrInval(form);
    return kOk;
}

Result CFormStyle::m_Reposition(FormWinTag* window)
{
    const SIZE size = FormWinGetSize(window);
    m_Create(window);
    return m_Resize(window, size.cx, size.cy, true);
}

bool CFormStyle::m_Restart(FormWinTag* window, short how)
{
    if (const SIZE size = FormWinGetSize(window); how == kLayOutAgain)
        m_Resize(window, size.cx, size.cy, true);
    return true;
}

void CFormStyle::ConvertFormLabelsToUpperCase(FormWinTag* window)
{
    ZoritTableTag* table = FormWinGetObjRefHandle(window, m_ScreenTableID);
    FormMgrTag* footer = TableGetFooterForm(table);
    for (int identifier = 0; identifier < STYLE_NUMFIELDS; ++identifier) {
        const FormField* field = m_FieldMgr.GetFieldByID(static_cast<STYLE_FIELDS>(identifier));
        // The number of a column is no control's id.
        if (!field || m_FieldMgr.GetColumnFieldByID(field->GetID()))
            continue;
        const int id = field->GetScreenFieldID();
        const Util::TString title = Util::MakeUppercase(field->GetScreenTitle());
        FormObjTag* control = FormWinGetObjHandle(window, id);
        MarkAsCaption(control ? control : FormMgrGetObjHandle(footer, id));

        if (!m_FieldMgr.GetFooterFieldByID(field->GetID())) {
            if (field->GetID() != TITLE)
                FormWinSetObjTitle(window, id, title);
            continue;
        }
        if (!footer)
            Log(LogLevel::Failure, Util::Format("hTable->hFooterForm is NULL, m_View is %d, title is %s",
                                                static_cast<int>(m_View), title.c_str()));
        TableSetFtrFieldTitle(table, id, title);
    }
}

void CFormStyle::LayoutMgrSetMinMaxInfoforGrayBarCtrl(FormWinTag* window, short first, short second, short third,
                                                      short fourth)
{
    constexpr short kCurrency = 790;
    FormMgrTag* form = FormWinGetMgrHandle(window);
    if (!form)
        return;
    const auto view = static_cast<TViewType>(FormMgrGetView(form));
    const bool threeControls = view == TViewType::Estimate || view == TViewType::SalesOrder;
    const int laterMinimum = view == TViewType::PurchaseOrder ? 83 : threeControls ? 89 : 97;
    LayoutMgrSetMinMaxInfo(form, first, threeControls ? 150 : 120, 476);
    LayoutMgrSetMinMaxInfo(form, second, threeControls ? 97 : 75, 180);
    LayoutMgrSetMinMaxInfo(form, third, laterMinimum, 220);
    if (fourth != 0)
        LayoutMgrSetMinMaxInfo(form, fourth, laterMinimum, 220);
    LayoutMgrSetMinMaxInfo(form, kCurrency, 82, 100);
}
