// A run of statements: reading what all customers owe, printing one statement after the other, and dating the charges.
#include "forms/statements/statement_style.h"

#include "core/gfx_functions.h"
#include "core/style_registry.h"
#include "forms/statements/aging.h"
#include "forms/statements/run_criteria.h"
#include "forms/statements/statement_lists.h"
#include "forms/statements/stopwatch.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/base/scope.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/windows/form_window.h"
#include "print/job_setup.h"
#include "print/print_scopes.h"

#include <algorithm>
#include <functional>
#include <new>

namespace {

constexpr int kTooManyNamesMessage = 3035;
constexpr int kChargeTexts = 1400;
// The index shares the string list kChargeTexts with the LockText values 1 to 4, so a new LockText
// must not take 5.
constexpr int kChargesNotDated = 5;

// The values are indexes into the string list kChargeTexts, so their numbers must follow the order
// of the texts in the resources.
enum class LockText { Caption = 1, InUse = 2, Deleted = 3, Changed = 4 };

Util::TString LoadLockText(LockText text, std::string_view value)
{
    return Util::Substitute(GetIndStringC(GetStyleInstance(), kChargeTexts, static_cast<int>(text)), {value});
}

// Any state other than InUse or Deleted falls through to the Changed text. The caption gets the
// customer's name and the text gets whoever holds the lock, so one loader serves both.
void ReportRefusedLock(const LockReturnInfoType& answer, const CName& name)
{
    const LockText text = answer.state == LockState::InUse     ? LockText::InUse
                          : answer.state == LockState::Deleted ? LockText::Deleted
                                                               : LockText::Changed;
    ShowMessage({.kind = MessageKind::Warning,
                 .module = GetStyleInstance(),
                 .list = kChargeTexts,
                 .index = static_cast<int>(text),
                 .title = LoadLockText(LockText::Caption, name.GetName()),
                 .text = LoadLockText(text, WhoHasTheLock(answer)),
                 .buttons = {{0, "OK"}}});
}

// Afterwards from is never later than to. Both the preparation and the print call this, and a
// second call on an ordered period changes nothing.
void PutPeriodInOrder(StmtEditTag& edit)
{
    if (edit.from > edit.to)
        std::swap(edit.from, edit.to);
}

void TakeOptions(StmtPrintInfoTag& info, const StmtEditTag& edit)
{
    info.customStatementType = PrefGetPrefHandle()->GetStmtType() == StatementType::Custom;
    info.preview = edit.preview;
    info.statementDate = edit.statementDate;
    // Derived from the start of the period, so PutPeriodInOrder must have run before the options
    // are taken.
    info.openingBalanceDate = DecDate(edit.from);
    info.skipZeroBalance = edit.skipZeroBalance;
    info.itemDetails = edit.itemDetails;
    info.openTransactions = edit.openTransactions;
    info.showDueDates = edit.showDueDates;
    info.showMemos = edit.showMemos;
}

/// The balance that the statement's lines end with; when the aging is validated, from the lines before the period.
BalType ClosingBalance(const StmtPrintInfoTag& info, bool validating)
{
    BalType balance = info.balances.opening;
    // The sum of the old lines replaces the stored opening balance here.
    if (validating) {
        balance = {};
        for (const ItemInTxListTag& item : TxListGetItems(info.oldList))
            balance += item.amount;
    }
    // With all transactions shown, an opening balance of 100 and new lines of 50 and -30 give 120.
    // With open transactions only, a line counts for what is still open at the statement date, and
    // a line whose transaction cannot be read adds nothing.
    for (const ItemInTxListTag& item : TxListGetItems(info.newList)) {
        if (!info.openTransactions)
            balance += item.amount;
        else if (TargType target; TxListTargRead(item, target))
            balance += DatedOpenBalance(target, info.statementDate);
    }
    return balance;
}

void AnnounceBulkChange(bool finished)
{
    const CNotifyDataBulkChange notice{finished};
    CNotify<CNotifyDataBulkChange>::NotifyAll(&notice);
}

/// The due date of a charge that has none.
using DueDateOf = std::function<DateType32(const TargType& charge)>;

// A charge that already has both dates is left alone and counts as a success, so it does not stop
// the charges after it.
bool DateCharge(const TargLock& lock, DateType32 statementDate, const DueDateOf& dueDate)
{
    CTargChange change;
    TargType* charge = change.Start(lock);
    if (!charge || (!charge->GetBilledDate().IsZero() && !charge->GetDueDate().IsZero()))
        return true;
    // A charge billed by an earlier run keeps its billed date; only an empty one is filled.
    if (charge->GetBilledDate().IsZero())
        charge->Data().billedDate = statementDate;
    charge->Data().dueDate = dueDate(*charge);
    return change.End();
}

/// All of them or none.
bool DateCharges(const TargLockList& charges, DateType32 statementDate, const DueDateOf& dueDate)
{
    // The first charge that fails ends all_of, and Commit is then never reached. An empty list
    // passes all_of and commits a transaction without changes.
    DatabaseTransaction transaction;
    const auto date = [&](const TargLock& lock) { return DateCharge(lock, statementDate, dueDate); };
    return transaction.IsOpen() && std::ranges::all_of(charges.GetLocks(), date) && transaction.Commit();
}

} // namespace

/// The jobs of one PrintAllStatements: a preview may be followed by the print.
class CStatementStyle::Run
{
public:
    // Holds references only, so the style, the criteria, the print information and the result must
    // outlive the run.
    Run(CStatementStyle& style, const StmtEditTag& edit, StmtPrintInfoTag& info, EPrintStmtsResult& result)
        : m_Style(style), m_Edit(edit), m_Info(info), m_Result(result)
    {}

    /// True when statements came out for real.
    bool Print()
    {
        // The printer settings stay in force for all jobs of this call, including a print that
        // follows a preview.
        const PrinterSettingsScope printer(m_Style);
        printer.WarnIfRefused();
        DOC_INFO document = m_Style.SetupDocInfo();
        WarnOfUnitsOnPreprintedForms(m_Style);

        JOB_END_TYPE end = RunJob(document);
        // A preview from which the user prints returns PrintFromPreview, so the loop runs a second
        // job with preview off; when that one returns Printed the loop ends. A preview closed
        // while m_Info.preview is still set ends the loop at once, and the method returns false.
        while (end == JOB_END_TYPE::PrintFromPreview || (end == JOB_END_TYPE::PreviewClosed && !m_Info.preview)) {
            document.printFromPreview = end == JOB_END_TYPE::PrintFromPreview;
            m_Info.preview = false;
            end = RunJob(document);
        }
        if (end != JOB_END_TYPE::Printed || m_Info.preview || (m_Info.statementsPrinted == 0 && !m_Info.locksFailed))
            return false;

        // With one statement at a time nothing is dated here: the locks stay in the print
        // information, which PrintAllStatements can hand to its caller.
        if (!m_Edit.oneAtATime) {
            CDynamicPrefs::SetLastStmtDate(m_Edit.to);
            // This has to follow the last job, because each job clears m_Shortfall when it starts
            // on the names.
            m_Style.m_Shortfall.chargesUndated = !m_Style.UpdateTxDates(m_Info);
        }
        return m_Info.statementsPrinted > 0;
    }

private:
    using Outcome = EPrintStmtsResult;

    JOB_END_TYPE RunJob(DOC_INFO& document)
    {
        m_Style.SetTrailingZeroQtyPrecision(m_Info.edit.get());
        PrintJobScope job(m_Style, document);
        {
            // The flag is raised only while the job starts and gets its old value back before the
            // first statement is printed.
            const ScopedValue printing(m_Style.m_TemplatePrinting, true);
            job.Start(m_Info.preview, DoRegisterFlagTag::Engine, nullptr);
        }
        // PrintOneStatement passes this number on with every form, so it must be set before the
        // names are walked.
        m_Info.job = job.Number();
        // A job that does not start leaves the result as it was.
        if (!job.IsRunning())
            return JOB_END_TYPE::Failed;

        m_Result = DoStmtsForAllCusts();
        // One statement that came out outweighs the outcome of later names. If three are printed
        // and the user then stops, the result changes from Stopped to Printed, and only
        // m_Shortfall.stopped still tells of the stop.
        const bool printed = m_Info.statementsPrinted > 0;
        if (printed)
            m_Result = Outcome::Printed;
        const JOB_END_TYPE end = job.End(printed);
        GfxAfterPrintJob();
        return end;
    }

    // A specified name takes precedence over the criteria, which are then not consulted for names
    // at all.
    std::vector<CName> NamesToPrint() const
    {
        if (m_Style.m_SpecifiedName != kNoRecord)
            return {CName(m_Style.m_SpecifiedName)};
        const CStatementCustJobIter names(m_Edit);
        return {names.begin(), names.end()};
    }

    Outcome DoStmtsForAllCusts()
    {
        // Count and shortfall start afresh for each job, so what a preview counted is not added to
        // the print that follows.
        m_Info.statementsPrinted = 0;
        m_Style.m_Shortfall = {};
        const std::vector<CName> names = NamesToPrint();
        const WaitCursorDisabler noWaitCursor;
        const WorkingScope progress = ShowRunProgress(static_cast<int>(names.size()));

        // The starting value is what remains if no name gets as far as a statement. Later each
        // attempt overwrites the outcome of the one before, and RunJob settles it when anything
        // was printed.
        Outcome result = names.empty() ? Outcome::NoCustomers : Outcome::NonePassedFilters;
        for (const CName& name : names) {
            if (UserAborted()) {
                m_Style.m_Shortfall.stopped = true;
                result = Outcome::Stopped;
                break;
            }
            Percent();
            // A name without transactions read for it is passed over without touching the result.
            const OldAndNewTxLists::TxLists* lists = m_Style.m_pTxLists->Find(name);
            if (!lists || !lists->newList)
                continue;
            if (m_Edit.openTransactions && TxListGetItems(lists->newList.get()).empty()) {
                result = Outcome::NonePassedFilters;
                continue;
            }
            // The order matters: TurnTo puts the name's lists and balances into m_Info, and the
            // filters read them there. Charges are locked before filtering, but the locks of a
            // name that is filtered out never reach m_Info.locks, so its charges are not dated.
            if (!TurnTo(name, *lists) || !m_Style.ApplyAdditionalFilters(m_Edit, m_Info))
                continue;
            result = PrintStatement() ? Outcome::Printed : Outcome::NotPrinted;
            // The first attempt ends the loop, whether or not it printed.
            if (m_Edit.oneAtATime)
                break;
        }
        LogTimes();
        return result;
    }

    /// Makes the print information the name's; false when it can have no statement.
    bool TurnTo(const CName& name, const OldAndNewTxLists::TxLists& lists)
    {
        // Sorting and locking come first, so a refusal leaves m_Info with the previous name and
        // lists.
        if (!m_Style.SortStatementTxLists(name, m_Info, lists))
            return false;

        m_Info.name = name;
        // These are borrowed pointers: the lists belong to m_pTxLists, which must not be reset
        // during the run.
        m_Info.oldList = lists.oldList.get();
        m_Info.newList = lists.newList.get();
        m_Info.runningBalance = {};
        // Must come last, because it looks up the name and, when validating, walks both lists set
        // above.
        FindBalances();
        return true;
    }

    // Normally takes the balances from the one query made during preparation. When validating,
    // they are worked out again from the name's transactions and compared with the query, and the
    // recalculated ones are used for the statement.
    void FindBalances()
    {
        if (!m_Style.m_ValidateAging) {
            m_Info.balances = m_Style.m_pAgingQuery->GetAgingBalances(m_Info.name);
            return;
        }
        const Stopwatch watch;
        m_Style.CalcAgingBalsForCustJob(m_Info);
        const double seconds = watch.Seconds();
        m_AgingSeconds += seconds;
        Log(LogLevel::Timing, Util::Format("Aging bals cycle = %d\tTime for cycle = %f\tTotal = %f", ++m_AgingCycles,
                                           seconds, m_AgingSeconds));
    }

    bool PrintStatement()
    {
        const Stopwatch watch;
        const bool printed = m_Style.PrintOneStatement(m_Info);
        // A false also comes from a statement with no lines and zero balances, so such names are
        // listed in notPrinted together with forms that failed.
        if (printed)
            ++m_Info.statementsPrinted;
        else
            m_Style.m_Shortfall.notPrinted.push_back(m_Info.name);
        const double seconds = watch.Seconds();
        m_PrintSeconds += seconds;
        Log(LogLevel::Timing,
            Util::Format("Time to print one statement for this cycle = %f\tTotal = %f", seconds, m_PrintSeconds));
        return printed;
    }

    // The totals run over all jobs of the run: a preview of 2 seconds followed by a print of 3
    // logs 5 after the print.
    void LogTimes() const
    {
        if (m_Style.m_ValidateAging)
            Log(LogLevel::Timing,
                Util::Format("Time elapsed to calculate aging balances the old way = %f seconds.", m_AgingSeconds));
        Log(LogLevel::Timing, Util::Format("Total time elapsed to print all statements = %f seconds.", m_PrintSeconds));
        Log(LogLevel::Timing, "----------END NEW STATEMENT PERFORMANCE TESTS--------------");
    }

    CStatementStyle& m_Style;
    const StmtEditTag& m_Edit;
    StmtPrintInfoTag& m_Info;
    Outcome& m_Result;
    int m_AgingCycles = 0;
    double m_AgingSeconds = 0;
    double m_PrintSeconds = 0;
};

bool CStatementStyle::PreparePrintStatements(StmtEditTag& edit)
{
    // Dropping the old lists first means that a failed preparation leaves none, and
    // PrintAllStatements then prints nothing instead of using stale data.
    m_pTxLists.reset();
    if (CStatementCustJobIter(edit).GetItemCount() > kMaxNames) {
        VTWarnMsgO(kTooManyNamesMessage);
        return false;
    }
    UpdateAllVTWindows();
    PutPeriodInOrder(edit);
    Log(LogLevel::Timing, "----------BEGIN NEW STATEMENT PERFORMANCE TESTS--------------");

    // The lists are filled in a local and moved to the member only when reading has succeeded, so
    // m_pTxLists never holds half-read lists. If the aging query fails, the lists are not read at
    // all.
    auto lists = std::make_unique<OldAndNewTxLists>();
    if (!CalcAllAgingBalsUsingQuery(edit) || Failed(lists->Read(edit, m_ValidateAging)))
        return false;
    m_pTxLists = std::move(lists);
    return true;
}

// Needs a successful PreparePrintStatements before it. Callers should look at the return value as
// well as the result: the result starts as Printed and stays so when no job gets going, while the
// method returns false.
bool CStatementStyle::PrintAllStatements(StmtEditTag& edit, EPrintStmtsResult& result,
                                         std::unique_ptr<StmtPrintInfoTag>* handedBack)
{
    // The nothrow form turns a failed allocation into the result NoPrintInfo instead of an
    // exception.
    std::unique_ptr<StmtPrintInfoTag> info(new (std::nothrow) StmtPrintInfoTag);
    if (!info) {
        result = EPrintStmtsResult::NoPrintInfo;
        return false;
    }
    const Stopwatch watch;
    result = EPrintStmtsResult::Printed;
    m_Shortfall = {};
    PutPeriodInOrder(edit);
    TakeOptions(*info, edit);
    InitAgeDates(LastDayOfRun(edit), info->ageDates);
    info->edit = AllocTEdit();
    info->locks = TargLockList::AcquireLock();
    // A missing edit buffer is reported with the same result as a missing lock list.
    if (!info->edit || !info->locks) {
        result = EPrintStmtsResult::NoLockList;
        return false;
    }

    // The print information stays the current one when it is handed back.
    m_pPrintInfo = info.get();
    // Declared after info, so it runs before info is destroyed and the member does not outlast the
    // object. Once info has been moved to the caller it is null here, and m_pPrintInfo keeps
    // pointing at an object that the caller now owns.
    const ScopeExit forget([&] {
        if (info)
            m_pPrintInfo = nullptr;
    });
    bool printed = false;
    // Without a preparation there is nothing to print, as when the template cannot be read again.
    if (m_pTxLists && m_Read(m_GetStyleName(), true, true))
        printed = Run(*this, edit, *info, result).Print();
    // Only a single statement that really came out is handed back. The edit buffer is released
    // first, so the information handed back cannot be given to PrintOneStatement, which writes
    // through that buffer.
    if (printed && edit.oneAtATime && handedBack) {
        info->edit.reset();
        *handedBack = std::move(info);
    }
    Log(LogLevel::Timing, Util::Format("Total time print all statements = %f", watch.Seconds()));
    return printed;
}

// True means the statement may be printed. Relies on TurnTo having set the balances and the new
// list.
bool CStatementStyle::ApplyAdditionalFilters(const StmtEditTag& edit, const StmtPrintInfoTag& info) const
{
    // A hidden name with nothing owing is skipped even when the option to skip zero balances is
    // off.
    if (info.balances.total.IsZero() && (edit.skipZeroBalance || info.name.GetIsHidden()))
        return false;
    if (!Util::Ops::Verify(info.newList != nullptr, "hTxList"))
        return true;
    if (edit.skipNoActivity && TxListGetItems(info.newList).empty())
        return false;
    // The minimum itself still passes: with a minimum of 25.00, a balance of 25.00 is printed and
    // 24.99 is not.
    return !edit.skipBelowMinimum || ClosingBalance(info, m_ValidateAging) >= edit.minimumBalance;
}

bool CStatementStyle::PrintOneStatement(StmtPrintInfoTag& info)
{
    const std::span<const ItemInTxListTag> lines = TxListGetItems(info.newList);
    // The transaction of the statement before must not stay behind.
    *info.edit = TEditTag();
    // Only the first line's transaction is loaded, to stand for the whole statement.
    const bool hasLines = !lines.empty() && FillTEditBuffer(lines.front().transaction, info.edit.get());
    if (!hasLines && info.skipZeroBalance && info.balances.opening.IsZero() && info.balances.total.IsZero())
        return false;

    if (!PrintOneForm(&info, info.job))
        return false;
    // A preview takes no locks, so there are none to keep. Keeping them only after the form has
    // printed ensures that UpdateTxDates dates charges of printed statements alone.
    if (!info.preview)
        CopyStatementLocks(info);
    return true;
}

// Besides sorting, this locks the charges for a real print. A refusal puts the name in notLocked
// and skips its statement.
bool CStatementStyle::SortStatementTxLists(const CName& name, StmtPrintInfoTag& info,
                                           const OldAndNewTxLists::TxLists& lists)
{
    TxListTag* lines = lists.newList.get();
    if (!lines)
        return false;
    SortTxList(*lines);
    if (info.preview || StmtLockAllStmtCharges(*lines, name))
        return true;
    info.locksFailed = true;
    m_Shortfall.notLocked.push_back(name);
    return false;
}

// Only lines that are statement charges are locked. The first refusal is shown to the user and
// ends the loop, so the lines after it are not tried.
bool CStatementStyle::StmtLockAllStmtCharges(TxListTag& list, const CName& name)
{
    for (const ItemInTxListTag& item : TxListGetItems(&list)) {
        LockReturnInfoType answer;
        if (item.view == TViewType::StatementCharge && !TxlLockTarg(list, item, answer)) {
            ReportRefusedLock(answer, name);
            return false;
        }
    }
    return true;
}

void CStatementStyle::CopyStatementLocks(StmtPrintInfoTag& info)
{
    if (!info.newList || !info.locks)
        return;
    // The locks are moved, not copied: info.locks holds them until the charges are dated, even
    // after the run has gone on to other names.
    for (TargLock& lock : TxlGetTargLocks(*info.newList))
        info.locks->Add(std::move(lock));
}

// An invalid name leaves due as the caller set it.
void CStatementStyle::CalcDueDate(const StmtPrintInfoTag& info, DateType32& due)
{
    if (info.name.IsValid())
        due = DueDateByTerms(info.name, info.statementDate);
}

// Uses the name on the charge itself, not the name of the statement, since UpdateTxDates goes
// through charges of many customers.
void CStatementStyle::CalcDueDateForTx(const StmtPrintInfoTag& info, const TargType& target, DateType32& due)
{
    if (target.GetName().IsValid())
        due = DueDateByTerms(target.GetName(), info.statementDate);
}

bool CStatementStyle::UpdateTxDates(const StmtPrintInfoTag& info) const
{
    if (!info.locks)
        return true;
    AnnounceBulkChange(false);
    // The closing notice is sent on every way out, so a listener that was told of the start also
    // hears of the end.
    const ScopeExit announceEnd([] { AnnounceBulkChange(true); });

    const auto dueDate = [&info](const TargType& charge) {
        // Remains a default date when the charge has no valid name.
        DateType32 due;
        CalcDueDateForTx(info, charge, due);
        return due;
    };
    const bool dated = DateCharges(*info.locks, info.statementDate, dueDate);
    if (!dated)
        WarnMsgO(GetStyleInstance(), kChargeTexts, kChargesNotDated);
    return dated;
}

// One query covers all names of the run. It is kept in the member because FindBalances asks it for
// each name later.
bool CStatementStyle::CalcAllAgingBalsUsingQuery(const StmtEditTag& edit)
{
    m_pAgingQuery = std::make_unique<AgingBalancesQuery>();
    const Stopwatch watch;
    const Result status = m_pAgingQuery->Execute(edit);
    Log(LogLevel::Timing,
        Util::Format("Time elapsed to calculate aging balances the NEW way = %f seconds.", watch.Seconds()));
    return !Failed(status);
}

// Returns whether the name owes nothing; the balances themselves are left in info.
bool CStatementStyle::CalcAgingBalsForCustJob(StmtPrintInfoTag& info) const
{
    ClearAgeBals(info.balances);
    TargType target;
    for (const ItemInTxListTag& item : TxListGetItems(info.oldList)) {
        if (!TxListTargRead(item, target))
            continue;
        // The opening balance takes the full amount, while the aging takes only what AgeOldTarget
        // returns: if that is 40 for a transaction of 100, opening grows by 100 and the period by
        // 40.
        info.balances.opening += target.GetForeignAmount();
        const AgedAmount open = AgeOldTarget(target, info.statementDate);
        AddTxToAgeBals(open.agingDate, open.amount, info.balances, info.ageDates);
    }
    for (const ItemInTxListTag& item : TxListGetItems(info.newList)) {
        if (!TxListTargRead(item, target))
            continue;
        const AgedAmount open = AgeNewTarget(target, info.statementDate);
        // A statement of open transactions leaves settled lines out of the aging too.
        if (info.openTransactions && (open.amount.IsUnset() || open.amount.IsZero()))
            continue;
        AddTxToAgeBals(open.agingDate, open.amount, info.balances, info.ageDates);
    }
    // Credits are applied once everything has been sorted into periods, and before the total is
    // read.
    ApplyCredits(info.balances);
    const bool owesNothing = info.balances.total.IsZero();
    if (!m_pAgingQuery)
        return owesNothing;

    const AgeBalsTag& queried = m_pAgingQuery->GetAgingBalances(info.name);
    const Util::TString& name = info.name.GetName();
    if (queried == info.balances) {
        Log(LogLevel::Timing, "SUCCESS: The old and new calculations yield the same results for customer " + name);
        return owesNothing;
    }
    // A mismatch does not stop the statement: both sets are dumped to be compared, and info keeps
    // the recalculated one.
    Log(LogLevel::HardFailure, "ERROR: The old and new calculations gave DIFFERENT results for customer " + name);
    info.balances.Dump();
    queried.Dump();
    return owesNothing;
}

void CStatementStyle::AddTxToAgeBals(DateType32 agingDate, const BalType& amount, AgeBalsTag& balances,
                                     const AgeDatesTag& dates)
{
    AddToAgePeriod(DateToAgePeriod(agingDate, dates), amount, balances);
}

// The leading :: picks the free function; without it the method would call itself without end.
void CStatementStyle::ApplyCredits(AgeBalsTag& balances)
{
    ::ApplyCredits(balances);
}

void CStatementStyle::ClearAgeBals(AgeBalsTag& balances)
{
    balances = {};
}

int CStatementStyle::DateToAgePeriod(DateType32 date, const AgeDatesTag& dates)
{
    return ::DateToAgePeriod(date, dates);
}

void CStatementStyle::InitAgeDates(DateType32 base, AgeDatesTag& dates)
{
    dates = ::InitAgeDates(base);
}
