#pragma once

#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/windows/table.h"

#include <list>
#include <set>

/// Many forms, grouped by template and printed in as few jobs as their paper allows. A form is known by its row, which
/// means something only to the derived class.
class CFormStyle::PrintBatchBase
{
public:
    using Row = std::size_t;
    using RowList = std::list<Row>;
    using RowSet = std::set<Row>;

    /// What became of a printed form's mark.
    enum class BatchPrintUpdateType {
        /// The form's mark was cleared.
        Cleared = 0,
        Kept = 1,
        /// This form and those after it keep their marks.
        Stop = 2
    };

    PrintBatchBase(const PrintBatchBase&) = delete;
    PrintBatchBase& operator=(const PrintBatchBase&) = delete;
    virtual ~PrintBatchBase() = default;

    /// Prints all forms as one job if they can be, and else lets the user print group by group. With `repeat`, a job
    /// that the user stopped is offered again.
    void Execute(bool repeat);
    /// Prints these transactions, each through its template, as one job; true when that completed.
    bool PrintJobMoneyBar(std::span<const RecNum> transactions);
    /// The same for purchase orders, all through the standard receive list.
    bool PrintJobReceiveListBatch(std::span<const RecNum> orders);

protected:
    PrintBatchBase(int emptyMessageId, int titleId, StyleReportNumbers report);

    /// Reads the row's transaction; null when it cannot be read.
    virtual std::unique_ptr<CTransaction> GetTransaction(Row row) const = 0;
    /// The transaction's template, which lives as long as the batch; null when it has none.
    virtual CFormStyle* GetFormStyle(const CTransaction& transaction) const = 0;
    /// Whether an invoice of these rows will go online. `proceed` is cleared when that invoice cannot be saved.
    virtual bool WillGoOnline(const RowList& rows, bool& proceed) const;
    /// Prints the rows as one job, and takes those whose mark was cleared off the list; true when that completed.
    virtual bool PrintJob(RowList& rows);
    /// Clears the mark "to be printed" of one row's form, unless it is among those that did not print.
    virtual BatchPrintUpdateType UpdatePrintFlag(Row row, const RowSet& notPrinted, const JOB_REPORT& report) = 0;
    /// Does so for the rows in turn, all together or not at all.
    virtual void MarkPrintList(RowList& rows, const RowSet& notPrinted, const JOB_REPORT& report);

    /// Whether the job goes on after a form that does not fit its page.
    virtual bool GoesOnWithout(const CTransaction&) const { return true; }

    /// Runs the Print Batches window and answers the id that closed it.
    virtual short DisplayUI();
    /// That window's events.
    virtual bool OnCreate(FormWinTag* window);
    virtual void OnRestart(short how);
    virtual bool OnIsFormDirty() { return true; }
    virtual FormQueryCloseActionType OnQueryClose(bool fromCloseBox);
    virtual void OnDataChanged(short /*id*/) {}
    virtual ClickResult OnObjClick(short id);

    /// Adds a form to the group of its template's list element.
    void AddPrintJob(RecNum styleRecNum, Row row) { m_jobs[styleRecNum].push_back(row); }
    /// The rows of all groups when their templates agree on paper and copies; else nothing.
    std::optional<RowList> CanPrintInOneBatch() const;
    /// WillGoOnline for transactions that are given by their numbers.
    bool WillGoOnlineFromMoneyBar(std::span<const RecNum> transactions, bool& proceed) const;
    /// The template of a sale, an order or a build, read once for all the forms that have it; null for any other.
    CFormStyle* SharedFormStyle(const CTransaction& transaction) const;
    /// Says where the jobs go. Nothing is asked after a PDF.
    void SetOutput(PrintOutputType output) { m_Output = output; }

private:
    /// The table of the window: a row for each group.
    class CTabList : public ::CTabList
    {
    public:
        explicit CTabList(const PrintBatchBase& batch) : m_pPrintBatchBase(&batch) {}

        /// Lists the groups as they are now, and selects the first.
        void Rebuild();
        /// The list element of the selected group's template; -2 without a selection.
        RecNum GetSelection() const;

        int m_selectedRow = 0;

    private:
        std::string DrawCell(int row, int column) const override;

        const PrintBatchBase* m_pPrintBatchBase;
        std::vector<RecNum> m_Rows;
    };

    static long long FormProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2);
    class Job;

    bool m_Repeat = false;
    int m_TitleID;
    int m_EmptyMessageID;
    CTabList m_TabList{*this};
    std::map<RecNum, RowList> m_jobs;
    StyleReportNumbers m_Report;
    PrintOutputType m_Output = PrintOutputType::Paper;
    mutable std::map<std::pair<TViewType, RecNum>, StylePtr> m_Templates;
};

/// The batch of the checked rows of a forms list.
class CFormStyle::CPrintBatches : public CFormStyle::PrintBatchBase
{
public:
    /// The list, which may be null, must outlive the batch.
    CPrintBatches(FOTxlTag* list, int emptyMessageId, int titleId, StyleReportNumbers report);

private:
    std::unique_ptr<CTransaction> GetTransaction(Row row) const final;
    CFormStyle* GetFormStyle(const CTransaction& transaction) const final;
    BatchPrintUpdateType UpdatePrintFlag(Row row, const RowSet& notPrinted, const JOB_REPORT& report) override;

    FOTxlTag* m_hFOTxl;
};
