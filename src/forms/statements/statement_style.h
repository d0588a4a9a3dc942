#pragma once

#include "forms/print_only_style.h"
#include "forms/statements/statement_lists.h"
#include "forms/statements/statement_text.h"
#include "host/company/statement_records.h"

class AgingBalancesQuery;

/// The template of the customer statement: the balance brought forward, the transactions of a period or all open
/// ones with a running balance, and the amount due split by age.
class CStatementStyle : public PrintOnlyStyle
{
public:
    /// How a run of statements ended.
    enum class EPrintStmtsResult : std::int32_t {
        /// At least one statement came out.
        Printed = 0,
        NoCustomers = 1,
        NonePassedFilters = 2,
        NotPrinted = 3,
        Stopped = 4,
        /// The edit record or the lock list of the run was not to be had.
        NoLockList = 6,
        NoPrintInfo = 7
    };

    /// What a run left undone, which its result does not tell once one statement has come out.
    struct Shortfall
    {
        /// Those who got no statement because their charges could not be locked, or because it failed to print.
        std::vector<CName> notLocked;
        std::vector<CName> notPrinted;
        bool stopped = false;
        bool chargesUndated = false;
    };

    /// The most customers and jobs that one run may be for.
    static constexpr int kMaxNames = 4500;

    explicit CStatementStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);
    ~CStatementStyle() override;
    /// Takes over the template; a run that either has prepared stays its own.
    CStatementStyle& operator=(const CStatementStyle& source);

    /// Reads the balances and lines of all the run's names; nothing can be printed when that fails. A period that is
    /// given backwards is turned round.
    bool PreparePrintStatements(StmtEditTag& edit);
    /// Keeps the runs from now on to this one of the prepared names; kNoRecord for all. Always true.
    bool SpecifyPrintStatement(RecNum name)
    {
        m_SpecifiedName = name;
        return true;
    }
    /// Prints or previews the prepared run as one job; true when it printed. A run in one-at-a-time mode that printed
    /// leaves its print information, with the locks, in `handedBack`, which may be null; it then stays the template's
    /// current one, so `handedBack` must outlive its use by the template or the next run.
    bool PrintAllStatements(StmtEditTag& edit, EPrintStmtsResult& result,
                            std::unique_ptr<StmtPrintInfoTag>* handedBack = nullptr);
    /// That of the last PrintAllStatements.
    const Shortfall& GetShortfall() const { return m_Shortfall; }
    /// Whether the name of the print information gets a statement, given its balances and lines.
    bool ApplyAdditionalFilters(const StmtEditTag& edit, const StmtPrintInfoTag& info) const;
    /// Gives the statement charges that were printed the billed and due dates that they lack; false, with a
    /// warning and no charge changed, when that fails.
    bool UpdateTxDates(const StmtPrintInfoTag& info) const;

    bool PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    /// Draws a statement without customer or lines into the area, whatever the other arguments say.
    bool PrintForm(FormWinTag* window, TEditTag* edit, bool preview, DoRegisterFlagTag mode, HDC dc,
                   const RECT& area) override;
    using PrintOnlyStyle::PrintForm;
    void CalcFieldWidths(PrintResource& resource) override;

    /// Shows the unit-of-measure column beside a printed quantity or rate, or hides it; with `writeRecord` the stored
    /// template is read first and written after.
    void SetUnitsVisible(bool turnOn, bool writeRecord) override;
    void CastrelStyleUpdate(UTagBufReader& reader, const UTag& tag) override;
    void PelornStyleUpdate(UTagBufReader& reader, const UTag& tag) override;
    void TivaneStyleUpdate(UTagBufReader& reader, const UTag& tag) override;
    FontIndex SetupFontCompanyId(SETUPFONT_TYPE type) override;

    bool m_SetupAdvHeaderOffsets(SubFormTag* page) override;
    bool m_SetupHeaderOffsets(SubFormTag* page) override;
    bool m_SetupColumnsOffsets(SubFormTag* page) override;
    bool m_SetupBoxesOffsets(SubFormTag* page) override;
    bool m_SetupOthersOffsets(SubFormTag* page) override;
    Result m_GeneratePreview(FormWinTag* window, bool draw, const PaintInfo* paint) override;
    void SetupFormatFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id) override;
    Result m_SetupDefault(FormWinTag* window, FormMgrTag* page) override;
    Result m_SetupColumnsTab(FormMgrTag* page) override;
    Result m_SetupFormatTab(FormMgrTag* page) override;
    void ShowPrintTrailingZerosUI(FormMgrTag* page) override;

    /// Whether any of the five aging cells prints; setting it switches all of them.
    virtual bool GetPrintAging() const;
    virtual Result SetPrintAging(bool print, CBFunctor0 onChange = {});
    /// A binder on that; it must not outlive the template.
    Binder PrintAgingBinder();

    /// Which row of the table prints now; after the table, which row printed last.
    bool IsDoingOpeningBalance() const { return m_LineKind == LineKind::OpeningBalance; }
    bool IsDoingBlankLine() const { return m_LineKind == LineKind::Blank; }
    bool IsDoingJobName() const { return m_LineKind == LineKind::JobName; }
    bool IsDoingTxnData() const { return m_LineKind == LineKind::Transaction; }
    bool IsDoingBalanceDue() const { return m_LineKind == LineKind::BalanceDue; }
    /// Whether the transaction of the edit record is of a kind that stays open, and something of it was still open at
    /// the end of the day `asOf`.
    static bool IsOpenTransaction(const TEditTag& edit, DateType32 asOf);
    /// The kind of the target's transaction, such as "INV" or "Invoice".
    static Util::TString GetTxTypeString(const TargType& target, TxnViewStringTag kind);

private:
    /// What a row of the table is.
    enum class LineKind { OpeningBalance, Blank, JobName, Transaction, BalanceDue };

    class Run;

    TEditTag* GetEditRecord(void* printInfo) const override;

    /// Puts the name's lines in order and, unless this is a preview, locks its statement charges; false, marking the
    /// run, when they are not all locked.
    bool SortStatementTxLists(const CName& name, StmtPrintInfoTag& info, const OldAndNewTxLists::TxLists& lists);
    /// False, after telling the user why, when one of the list's statement charges cannot be locked.
    static bool StmtLockAllStmtCharges(TxListTag& list, const CName& name);
    /// Keeps the locks of the statement's lines until the run ends.
    static void CopyStatementLocks(StmtPrintInfoTag& info);
    /// The due date that the terms of the statement's customer, or of the target's, give for the statement date;
    /// `due` is left as it is for a name that is not valid.
    static void CalcDueDate(const StmtPrintInfoTag& info, DateType32& due);
    static void CalcDueDateForTx(const StmtPrintInfoTag& info, const TargType& target, DateType32& due);

    bool CalcAllAgingBalsUsingQuery(const StmtEditTag& edit);
    /// Works out the balances of the print information from its lists, and compares them with the query's; true when
    /// nothing is due.
    bool CalcAgingBalsForCustJob(StmtPrintInfoTag& info) const;
    // The aging of one statement's lists, with the statement's own age dates.
    static void AddTxToAgeBals(DateType32 agingDate, const BalType& amount, AgeBalsTag& balances,
                               const AgeDatesTag& dates);
    static void ApplyCredits(AgeBalsTag& balances);
    static void ClearAgeBals(AgeBalsTag& balances);
    static int DateToAgePeriod(DateType32 date, const AgeDatesTag& dates);
    static void InitAgeDates(DateType32 base, AgeDatesTag& dates);

    bool PrintOneStatement(StmtPrintInfoTag& info);
    /// Shows a statement without customer or lines in the preview window, or draws it as the thumbnail.
    bool DoPreview(const ThumbNailParams* thumbnail);

    FieldValue GetLineValue(STYLE_FIELDS id, const TargType& line, const TEditTag& edit);
    FieldValue GetLineDate(const TEditTag& edit) const;
    FieldValue GetLineDescription(const TargType& line, const TEditTag& edit) const;
    /// What the row adds to the running balance, or for the last one the amount due; nothing for a heading.
    std::optional<BalType> GetLineAmount(const TargType& line) const;

    /// Set only while a statement prints; whoever prints owns it.
    StmtPrintInfoTag* m_pPrintInfo = nullptr;
    LineKind m_LineKind = LineKind::OpeningBalance;
    std::unique_ptr<OldAndNewTxLists> m_pTxLists;
    RecNum m_SpecifiedName = kNoRecord;
    Shortfall m_Shortfall;
    std::unique_ptr<AgingBalancesQuery> m_pAgingQuery;
    /// Each statement's balances are worked out again from its lists, and compared with the query's.
    bool m_ValidateAging;
};

/// The day on which a statement of this date is due, by the terms of the name's customer; none for no name.
DateType32 DueDateByTerms(const CName& name, DateType32 statementDate);
