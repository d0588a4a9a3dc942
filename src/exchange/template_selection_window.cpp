#include "exchange/template_selection_window.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "core/tokenize.h"
#include "host/base/lists.h"
#include "host/base/resources.h"
#include "host/windows/form_window.h"
#include "host/windows/surface.h"
#include "host/windows/table.h"

namespace {

constexpr short kTable = 107;
constexpr short kSelectAll = 108;
constexpr short kClearAll = 109;
constexpr short kShowAll = 110;
constexpr short kPreviewArea = 111;
constexpr short kFontWarningIcon = 112;
constexpr short kFontWarning = 113;
constexpr int kFontWarningHeight = 44;
/// The most of the notice's text that is read before the fonts are put in.
constexpr std::size_t kMaxWarningLength = 1000;

constexpr int kCheckColumn = 1;
constexpr int kFormColumn = 2;
constexpr int kTemplateColumn = 3;
constexpr int kCheckMarkIcon = 1017;
constexpr int kViewNames = 4300;

/// Height to width of a letter page on its side.
constexpr double kLandscapeShape = 8.5 / 11.0;

struct FormWord
{
    std::string_view word;
    TViewType view;
};

constexpr FormWord kFormWords[] = {
    {"Invoice", TViewType::Invoice},   {"Cash", TViewType::CashSale},
    {"Credit", TViewType::CreditMemo}, {"Purchase", TViewType::PurchaseOrder},
    {"Estimate", TViewType::Estimate}, {"Statement", TViewType::StatementCharge},
    {"Sales", TViewType::SalesOrder},  {"Build", TViewType::BuildAssembly},
};

void BindColumns(ZoritTableTag* table, TemplateSelectionWindowTableRowDataType& data)
{
    const auto shown = [](const Util::TString& text) {
        return Bind::LongText(ValueSource([&text] { return ControlValue(text); }, {}));
    };
    TableSetOffsets(table, {{kCheckColumn, Bind::Check(&data.checked)},
                            {kFormColumn, shown(data.formName)},
                            {kTemplateColumn, shown(data.templateName)}});
}

} // namespace

TemplateSelectionWindow::InternalTableData&
TemplateSelectionWindow::InternalTableData::operator=(const InternalTableData& other)
{
    RowData::operator=(other);
    recNum = other.recNum;
    preview.reset();
    return *this;
}

TemplateSelectionWindow::TemplateSelectionWindow(short listId, std::vector<RecNum>& checked,
                                                 const Util::TString& formList, PreviewCallback callback,
                                                 void* callbackData, const Util::TString* missingFonts)
    : m_Checked(&checked), m_MissingFonts(missingFonts), m_CallbackData(callbackData), m_ListId(listId),
      m_Callback(callback)
{
    BuildListOfDefaultTemplates(formList);
}

void TemplateSelectionWindow::ShowWindow()
{
    FormWinCreate({.module = GetStyleInstance(),
                   .itemList = m_ListId,
                   .proc = FormProc,
                   .data = this,
                   .refCon = this,
                   .bindings = {Bind::Table(TemplateSelectionWindowTableProc)}});
}

long long TemplateSelectionWindow::FormProc(FormWinTag* window, FormEvent event, FormObjTag*, short id,
                                            long long value1, long long)
{
    auto* self = FormWinGetRefCon<TemplateSelectionWindow>(window);
    if (!self)
        return 0;
    if (event == FormEvent::Create)
        return self->OnCreate(window) ? 0 : 1;
    if (event == FormEvent::Click)
        self->OnObjClick(id);
    else if (event == FormEvent::Paint)
        self->OnPaint(*FormValueAs<PaintInfo>(value1));
    else if (event == FormEvent::Destroy)
        self->OnDestroy();
    return 0;
}

long long TemplateSelectionWindow::TemplateSelectionWindowTableProc(ZoritTableTag* table, TableMessage message,
                                                                    long long value1, long long value2)
{
    auto* self = FormWinGetDataHandle<TemplateSelectionWindow>(FormWinGetHandleFromTable(table));
    auto* data = FormValueAs<RowData>(value2);
    switch (message) {
    case TableMessage::GetRowCount:
        return static_cast<long long>(self->m_Rows.size());
    case TableMessage::GetRow:
        self->GetRowData(*data, value1);
        return 0;
    case TableMessage::RowActivated:
        self->OnRowActivated();
        return 0;
    case TableMessage::SetRow:
        self->SetRowData(*data, value1);
        return 0;
    case TableMessage::BindColumns:
        BindColumns(table, *data);
        return 0;
    case TableMessage::NewRecord:
        return ToFormValue(new RowData);
    case TableMessage::ResetRecord:
        *data = {};
        return 1;
    case TableMessage::FreeRecord:
        delete data;
        return 1;
    default:
        return 0;
    }
}

ZoritTableTag* TemplateSelectionWindow::Table() const
{
    return FormWinGetObjRefHandle(m_Window, kTable);
}

bool TemplateSelectionWindow::OnCreate(FormWinTag* window)
{
    m_Window = window;
    TableSetColumnTitleIcon(Table(), kCheckColumn, GetVTWinInstance(), kCheckMarkIcon);
    SetUpUIAndTableData();
    if (m_MissingFonts)
        ShowMissingFonts();
    else
        FMResizeObjRect(FormWinGetMgrHandle(window), kTable, 0, kFontWarningHeight);
    return Table() != nullptr;
}

void TemplateSelectionWindow::ShowMissingFonts()
{
    constexpr std::string_view kPlace = "%1";

    FormMgrTag* form = FormWinGetMgrHandle(m_Window);
    FMOffsetObjRect(form, kTable, 0, kFontWarningHeight);
    FMResizeObjRect(form, kTable, 0, -kFontWarningHeight);
    Util::TString warning(Util::CutToBytes(FormMgrGetObjTitle(form, kFontWarning), kMaxWarningLength));
    if (const std::size_t place = warning.find(kPlace); place != Util::TString::npos)
        warning.replace(place, kPlace.size(), *m_MissingFonts);
    FormMgrSetObjTitle(form, kFontWarning, warning);
    FormMgrShowObj(form, kFontWarningIcon);
    FormMgrShowObj(form, kFontWarning);
}

void TemplateSelectionWindow::OnObjClick(short id)
{
    if (id == FormButton::kOk) {
        m_ApplyClicked = true;
    } else if (id == kSelectAll || id == kClearAll) {
        SetCheckedForAll(id == kSelectAll);
        TableInval(Table());
    } else if (id == kShowAll) {
        m_ShowAll = !m_ShowAll;
        SetUpUIAndTableData();
    }
}

void TemplateSelectionWindow::OnRowActivated()
{
    m_PreviewDirty = true;
}

void TemplateSelectionWindow::OnPaint(const PaintInfo& paint)
{
    const auto row = static_cast<std::size_t>(TableGetLastActiveRow(Table()));
    RECT area = FormMgrGetObjRect(FormWinGetMgrHandle(m_Window), kPreviewArea);
    if (row >= m_Rows.size() || (!m_PreviewDirty && IntersectRect(paint.update, area).IsEmpty()))
        return;
    m_PreviewDirty = false;

    CFormStyle* style = PreviewOf(m_Rows[row]);
    if (!style)
        return;
    if (style->GetPageInfo()->GetIsLandscape())
        area.bottom = area.top + static_cast<int>(area.Width() * kLandscapeShape);
    DeviceContext dc = GetDC(FormWinGetWindow(m_Window));
    if (dc.IntersectClipRect(area)) {
        dc.FillRect(area, kWhite);
        style->PrintForm(nullptr, nullptr, true, DoRegisterFlagTag::IntoDevice, &dc, area);
    }
}

CFormStyle* TemplateSelectionWindow::PreviewOf(InternalTableData& row) const
{
    if (!row.preview) {
        CCustomStyle record(row.recNum);
        if (!record.IsValid())
            return nullptr;
        row.preview = MakeStyle(record.GetStyleView(), &record);
        if (!row.preview)
            return nullptr;
        CFormStyle& style = *row.preview;
        style.GetPageInfo()->SetWhichPrinter(style.GetPrinterKind());
        style.GetPageInfo()->RefreshMetrics(style.GetPrinterType());
        style.m_Read({}, false, true);
        if (m_Callback)
            m_Callback(&style, m_CallbackData);
    }
    return row.preview.get();
}

void TemplateSelectionWindow::OnDestroy()
{
    DeleteDesignPreviews();
    m_Window = nullptr;
}

void TemplateSelectionWindow::DeleteDesignPreviews()
{
    for (InternalTableData& row : m_Rows)
        row.preview.reset();
}

void TemplateSelectionWindow::BuildListOfDefaultTemplates(const Util::TString& formList)
{
    m_Checked->clear();
    for (const Util::TString& word : TokenizeString(formList, ",")) {
        for (const FormWord& form : kFormWords) {
            if (Util::CompareStrings(word, form.word) != 0)
                continue;
            if (const CCustomStyle element = ELStyleGetDefaultForView(form.view); element.IsValid())
                AddCheckedTemplate(element.GetRecNum());
        }
    }
}

void TemplateSelectionWindow::SetUpUIAndTableData()
{
    FormWinEnableObj(m_Window, kShowAll, !m_ShowAll);
    PopulateTableData();
    TableReinit(Table());
}

void TemplateSelectionWindow::PopulateTableData()
{
    m_Rows.clear();
    if (m_ShowAll) {
        for (const CCustomStyle& element : ListCustomStyles())
            AddRow(element);
        return;
    }
    for (int kind = 0; kind <= static_cast<int>(CustomFormType::BillPayment); ++kind) {
        const CCustomStyle element =
            ELStyleGetDefaultForView(ConvertCFTypeToTViewType(static_cast<CustomFormType>(kind)));
        if (element.IsValid())
            AddRow(element);
    }
}

void TemplateSelectionWindow::AddRow(const CCustomStyle& element)
{
    const TViewType view = ConvertCFTypeToTViewType(element.GetStyleView());
    InternalTableData& row = m_Rows.emplace_back();
    row.recNum = element.GetRecNum();
    row.checked = IsCheckedTemplate(row.recNum);
    row.formName = HostString(kViewNames, static_cast<int>(view));
    row.templateName = element.GetName() + (ELStyleGetDefaultForView(view) == element ? " (default)" : "");
}

void TemplateSelectionWindow::AddCheckedTemplate(RecNum recNum)
{
    if (!IsCheckedTemplate(recNum))
        m_Checked->push_back(recNum);
    FormWinEnableObj(m_Window, FormButton::kOk);
}

void TemplateSelectionWindow::RemoveCheckedTemplate(RecNum recNum)
{
    if (const auto place = std::ranges::find(*m_Checked, recNum); place != m_Checked->end())
        m_Checked->erase(place);
    if (m_Checked->empty())
        FormWinDisableObj(m_Window, FormButton::kOk);
}

bool TemplateSelectionWindow::IsCheckedTemplate(RecNum recNum) const
{
    return IsIn(recNum, *m_Checked);
}

void TemplateSelectionWindow::SetCheckedForAll(bool checked)
{
    for (std::size_t row = 0; row < m_Rows.size(); ++row)
        SetRowData({.checked = checked}, row);
}

void TemplateSelectionWindow::GetRowData(RowData& data, std::size_t row) const
{
    if (row < m_Rows.size())
        data = m_Rows[row];
}

void TemplateSelectionWindow::SetRowData(const RowData& data, std::size_t row)
{
    if (row >= m_Rows.size())
        return;
    m_Rows[row].checked = data.checked;
    data.checked ? AddCheckedTemplate(m_Rows[row].recNum) : RemoveCheckedTemplate(m_Rows[row].recNum);
}
