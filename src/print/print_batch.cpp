// Filling a batch, deciding whether it is one job, and the window for when it is not.
#include "print/print_batch.h"

#include "core/style_errors.h"
#include "host/base/messages.h"
#include "host/company/ledger.h"
#include "host/company/locks.h"
#include "host/company/transaction.h"
#include "host/printing/forms_list.h"
#include "host/windows/form_window.h"
#include "host/windows/palette.h"
#include "print/transaction_template.h"

#include <utility>

namespace {

constexpr int kPrintBatchesWindow = 10050;
constexpr short kBatchTable = 10051;
constexpr int kTemplateColumn = 0;
/// Whole rows, all on the table's white.
constexpr int kBatchListStyle = kListWholeRows | kListPlainRows;
// GetSelection answers this when no row is selected, and OnObjClick then looks it up in m_jobs
// like a real record number.
constexpr RecNum kNoSelection = -2;

/// What the forms of one job must have in common.
struct PrinterNeeds
{
    // The whole measurements for custom paper; for other paper the size alone, with the rest left
    // at its defaults.
    PR_PAPER paper;
    bool landscape = false;
    std::uint16_t subSubDoc = 0;
    std::uint16_t copies = 0;

    // Memberwise, so a difference in one member is enough to keep two templates out of a common
    // job.
    bool operator==(const PrinterNeeds&) const = default;
};

// Empty when the list element is not valid or no template can be made from it; CanPrintInOneBatch
// then leaves that group out of the comparison.
std::optional<PrinterNeeds> NeedsOfTemplate(RecNum styleRecNum)
{
    CCustomStyle customStyle(styleRecNum);
    if (!Util::Ops::Verify(customStyle.IsValid(), "customStyle.IsValid()"))
        return std::nullopt;
    const StylePtr style = MakeStyle(customStyle.GetStyleView(), &customStyle);
    if (!Util::Ops::Verify(style != nullptr, "pStyle != NULL"))
        return std::nullopt;
    // One that cannot be read is compared with the page set-up that it has all the same.
    style->m_Read({}, false, true);

    CPageInfo& page = *style->GetPageInfo();
    page.RefreshMetrics(style->GetPrinterType());
    const PR_PAGEMETRIC_EX metrics = page.GetMetrics();
    // Two templates on the same standard size match whatever else their paper records hold, since
    // just the size is copied. Custom papers are compared by the whole record, because there the
    // size says nothing about the sheet.
    const bool custom = metrics.paper.size == PaperSize::kCustom;
    return PrinterNeeds{custom ? metrics.paper : PR_PAPER{.size = metrics.paper.size}, metrics.landscape,
                        metrics.subSubDoc, page.GetNumberOfCopies()};
}

} // namespace

void CFormStyle::PrintFormsList(FOTxlTag* list, int emptyMessageId, int titleId)
{
    CPrintBatches(list, emptyMessageId, titleId, m_CurrentReport).Execute(false);
}

void CFormStyle::PrintMoneyBarTransaction(std::span<const RecNum> transactions, int titleId)
{
    CPrintBatches(nullptr, 0, titleId, m_CurrentReport).PrintJobMoneyBar(transactions);
}

void CFormStyle::PrintBulkReceiveListPOs(std::span<const RecNum> orders, int titleId)
{
    CPrintBatches(nullptr, 0, titleId, m_CurrentReport).PrintJobReceiveListBatch(orders);
}

// ---- The batch ----

CFormStyle::PrintBatchBase::PrintBatchBase(int emptyMessageId, int titleId, StyleReportNumbers report)
    : m_TitleID(titleId), m_EmptyMessageID(emptyMessageId), m_Report(report)
{}

// The derived class must have filled m_jobs before this runs; with no groups the user gets the
// message and nothing else happens.
void CFormStyle::PrintBatchBase::Execute(bool repeat)
{
    if (m_jobs.empty()) {
        VTWarnMsgO(m_EmptyMessageID);
        return;
    }
    m_Repeat = repeat;
    // The result is a copy of the rows, so what PrintJob takes off that list does not touch
    // m_jobs. Without a result the window opens, where the groups are printed one at a time.
    if (std::optional<RowList> rows = CanPrintInOneBatch())
        PrintJob(*rows);
    else
        DisplayUI();
}

// The groups follow one another by the record numbers of their templates, not in list order.
// Template 5 with rows 0 and 2 and template 9 with row 1 give 0, 2, 1 when their needs agree.
auto CFormStyle::PrintBatchBase::CanPrintInOneBatch() const -> std::optional<RowList>
{
    RowList all;
    std::optional<PrinterNeeds> common;
    for (const auto& [styleRecNum, rows] : m_jobs) {
        const std::optional<PrinterNeeds> needs = NeedsOfTemplate(styleRecNum);
        if (!needs)
            continue;
        // Equality carries over, so comparing with the last accepted template covers those before
        // it. The first difference ends the search.
        if (common && common != needs)
            return std::nullopt;
        common = needs;
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

CFormStyle* CFormStyle::PrintBatchBase::SharedFormStyle(const CTransaction& transaction) const
{
    const auto [place, isNew] =
        m_Templates.try_emplace(std::pair(transaction.GetView(), transaction.GetCustomStyle().GetRecNum()));
    // A null result is stored as well, so a template that could not be read is not tried again for
    // the next form. The map owns the template; callers get a borrowed pointer.
    if (isNew)
        place->second = ReadFormStyle(transaction);
    return place->second.get();
}

// ---- Its window ----

short CFormStyle::PrintBatchBase::DisplayUI()
{
    // The window carries this object as its refCon, from which FormProc finds the batch. The
    // binding ties the table's selected row to m_selectedRow, which GetSelection reads.
    return FormWinCreate({.module = GetStyleInstance(),
                          .itemList = kPrintBatchesWindow,
                          .proc = FormProc,
                          .refCon = this,
                          .bindings = {Bind::Rows(&m_TabList.m_selectedRow)}});
}

long long CFormStyle::PrintBatchBase::FormProc(FormWinTag* window, FormEvent event, FormObjTag*, short id,
                                               long long value1, long long value2)
{
    auto* batch = FormWinGetRefCon<PrintBatchBase>(window);
    if (!batch)
        return 0;
    switch (event) {
    case FormEvent::Create:
        // The answer is turned round: 0 stands for a window that was set up, 1 for one that was
        // not.
        return batch->OnCreate(window) ? 0 : 1;
    case FormEvent::Click:
        return ToAnswer(batch->OnObjClick(id));
    case FormEvent::IsDirty:
        return batch->OnIsFormDirty();
    case FormEvent::DataChanged:
        batch->OnDataChanged(id);
        return 0;
    case FormEvent::Restart:
        batch->OnRestart(static_cast<short>(value1));
        return 0;
    case FormEvent::QueryClose:
        return ToAnswer(batch->OnQueryClose(value2 != 0));
    default:
        return id == kBatchTable ? batch->m_TabList.FormMsgHandler(event, value1) : 0;
    }
}

// The table must be attached to m_TabList before its style is set. The rows are not listed here
// but in OnRestart.
bool CFormStyle::PrintBatchBase::OnCreate(FormWinTag* window)
{
    FormObjTag* table = FormWinGetObjHandle(window, kBatchTable);
    m_TabList.SetFormObj(table);
    m_TabList.SetFormObjStyle(kBatchListStyle);
    FormObjSetColor(table, GetZoritColor(ZoritColor::White));
    return true;
}

void CFormStyle::PrintBatchBase::OnRestart(short)
{
    m_TabList.Rebuild();
}

FormQueryCloseActionType CFormStyle::PrintBatchBase::OnQueryClose(bool fromCloseBox)
{
    return fromCloseBox ? FormQueryCloseActionType::Discard : FormQueryCloseActionType::Accept;
}

// A group leaves m_jobs only after PrintJob has answered true; otherwise it stays listed and can
// be printed again. Restart is answered while groups remain, so that the table is listed anew.
ClickResult CFormStyle::PrintBatchBase::OnObjClick(short id)
{
    if (id != FormButton::kPrint)
        return ClickResult::Default;
    const auto group = m_jobs.find(m_TabList.GetSelection());
    if (group == m_jobs.end() || !PrintJob(group->second))
        return ClickResult::Default;
    // PrintJob works on the group's own list by reference, so the erase has to wait until it has
    // returned.
    m_jobs.erase(group);
    return m_jobs.empty() ? ClickResult::Cancel : ClickResult::Restart;
}

// m_Rows fixes the map's key order, so that a row number leads to a record number. Run it again
// after a group is erased, or rows would name groups that are gone.
void CFormStyle::PrintBatchBase::CTabList::Rebuild()
{
    m_selectedRow = 0;
    m_Rows.clear();
    for (const auto& group : m_pPrintBatchBase->m_jobs)
        m_Rows.push_back(group.first);
    SetRowCount(static_cast<int>(m_Rows.size()));
}

RecNum CFormStyle::PrintBatchBase::CTabList::GetSelection() const
{
    // With no groups the selected row is 0 and m_Rows has size 0, so the check fails and the
    // answer is kNoSelection.
    const bool selected =
        Util::Ops::Verify(0 <= m_selectedRow && std::cmp_less(m_selectedRow, m_Rows.size()),
                          "0 <= m_selectedRow && m_selectedRow < (int)m_pPrintBatchBase->m_jobs.size()");
    return selected ? m_Rows[m_selectedRow] : kNoSelection;
}

std::string CFormStyle::PrintBatchBase::CTabList::DrawCell(int row, int column) const
{
    // A group may be erased while m_Rows still names it; its cells then stay blank until the next
    // Rebuild.
    const auto group = m_pPrintBatchBase->m_jobs.find(m_Rows.at(row));
    if (group == m_pPrintBatchBase->m_jobs.end())
        return {};
    return column == kTemplateColumn ? CCustomStyle(group->first).GetName() : std::to_string(group->second.size());
}

// ---- The batch of a forms list ----

CFormStyle::CPrintBatches::CPrintBatches(FOTxlTag* list, int emptyMessageId, int titleId, StyleReportNumbers report)
    : PrintBatchBase(emptyMessageId, titleId, report), m_hFOTxl(list)
{
    // A row that is not checked is skipped, and one whose transaction or template cannot be read
    // is reported and left out. Row numbers are stored, so the list must keep its order while the
    // batch lives.
    for (Row row = 0; row < FOTxlGetItemCount(list); ++row) {
        const auto transaction = FOTxlGetCheck(list, row) ? GetTransaction(row) : nullptr;
        // The group is that of the template's name in the template list, not the number by which
        // SharedFormStyle keeps the template.
        if (const CFormStyle* style = transaction ? GetFormStyle(*transaction) : nullptr)
            AddPrintJob(CCustomStyle::Named(style->m_GetStyleName()).GetRecNum(), row);
    }
}

std::unique_ptr<CTransaction> CFormStyle::CPrintBatches::GetTransaction(Row row) const
{
    auto transaction = CTransaction::Create(FOTxlGetRecNum(m_hFOTxl, row));
    if (!transaction)
        ReportStyleError(StyleError::Unusable);
    return transaction;
}

CFormStyle* CFormStyle::CPrintBatches::GetFormStyle(const CTransaction& transaction) const
{
    CFormStyle* style = SharedFormStyle(transaction);
    if (!style)
        ReportStyleError(StyleError::Unusable);
    return style;
}

auto CFormStyle::CPrintBatches::UpdatePrintFlag(Row row, const RowSet& notPrinted, const JOB_REPORT& report)
    -> BatchPrintUpdateType
{
    if (!Util::Ops::Verify(FOTxlGetCheck(m_hFOTxl, row), "FOTxlGetCheck (m_hFOTxl, elementID)"))
        return BatchPrintUpdateType::Kept;
    const RecNum transaction = FOTxlGetRecNum(m_hFOTxl, row);
    // The row's target changes only under its lock; a row that another user holds is passed over.
    const RecordLock lock = LockTransaction(transaction, nullptr);
    if (!lock)
        return BatchPrintUpdateType::Kept;
    // This comes before the look into notPrinted. With stopDocument 1042, the row of document 1042
    // answers Stop and keeps its mark even if notPrinted lacks it.
    if (TargType header; !report.stopDocument.empty() && ReadHeaderTarget(transaction, header) &&
                         header.GetDocument() == report.stopDocument)
        return BatchPrintUpdateType::Stop;
    // The mark of a form that did not print is not touched, because the set is asked first.
    if (notPrinted.contains(row) || !SetTransactionToBePrinted(transaction, false))
        return BatchPrintUpdateType::Kept;

    // Sent just for a mark that was really cleared, and while the lock is still held.
    const CNotifyDataTransChanged notice{.change = TransChange::Printed, .recNum = transaction};
    CNotify<CNotifyDataTransChanged>::NotifyAll(&notice);
    return BatchPrintUpdateType::Cleared;
}
