// What the application and the statement template tell each other about a run of statements.
#pragma once

#include "host/company/transaction_list.h"
#include "host/company/transaction_record.h"
#include "host/printing/print_types.h"

#include <array>

/// Whom a run is for.
enum class StmtSelection { All = 0, Single = 1, OfRep = 3 };

/// The choices of a run.
struct StmtEditTag
{
    /// The period, with both of these days.
    DateType32 from;
    DateType32 to;
    DateType32 statementDate;
    /// In place of a period: all that is open on the statement date.
    bool openTransactions = false;
    /// Of those, only what is more than so many days past due.
    bool pastDueOnly = false;
    int daysPastDue = 0;

    StmtSelection selection = StmtSelection::All;
    /// The customer or job of StmtSelection::Single, and the representative of OfRep.
    CName name;
    CSalesRep rep;
    /// Each job gets a statement of its own.
    bool perJob = false;

    bool preview = false;
    /// The run ends after its first statement, and leaves it to the caller to date the statement charges.
    bool oneAtATime = false;

    /// Who gets no statement.
    bool skipZeroBalance = false;
    bool skipBelowMinimum = false;
    BalType minimumBalance;
    bool skipNoActivity = false;

    /// What the lines tell besides.
    bool itemDetails = false;
    bool showDueDates = false;
    bool showMemos = false;
};

/// Current, 1-30, 31-60, 61-90, and over 90 days past due.
constexpr int kAgePeriodCount = 5;

/// The first day of each aging period, from the current one back.
using AgeDatesTag = std::array<DateType32, kAgePeriodCount>;

/// What a customer or job owes.
struct AgeBalsTag
{
    /// The balance before the statement's period.
    BalType opening;
    /// The open amounts that are not positive, until they are applied to the periods.
    BalType credits;
    /// The amount due.
    BalType total;
    std::array<BalType, kAgePeriodCount> periods;

    /// Adds the other's opening balance, credits, total and the amount of each period.
    AgeBalsTag& operator+=(const AgeBalsTag& other);
    bool operator==(const AgeBalsTag&) const = default;
    /// The eight amounts, with tabs between them.
    Util::TString ToString() const;
    /// Writes that to the operations log.
    void Dump() const;
};

/// The statement that is being printed, and what its run has done so far.
struct StmtPrintInfoTag
{
    bool customStatementType = false;
    bool preview = false;
    PrintJobNumber job = kNoJob;
    int statementsPrinted = 0;
    /// The statement charges that were printed.
    std::unique_ptr<TargLockList> locks;
    /// Those of some customer could not all be locked.
    bool locksFailed = false;

    DateType32 statementDate;
    DateType32 openingBalanceDate;
    AgeDatesTag ageDates;
    bool skipZeroBalance = false;
    bool itemDetails = false;
    bool openTransactions = false;
    bool showDueDates = false;
    bool showMemos = false;

    CName name;
    /// The targets before the period and in it; the template owns the lists, and either may be null.
    TxListTag* oldList = nullptr;
    TxListTag* newList = nullptr;
    AgeBalsTag balances;
    BalType runningBalance;
    /// The transaction of the statement's first line.
    std::unique_ptr<TEditTag> edit;
};

/// The names that get a statement, in alphabetical order: the chosen customers, and with `perJob` all their jobs.
class CStatementCustJobIter
{
public:
    explicit CStatementCustJobIter(const StmtEditTag& edit);

    /// The number of names, and the names in order.
    int GetItemCount() const { return static_cast<int>(m_Names.size()); }
    auto begin() const { return m_Names.begin(); }
    auto end() const { return m_Names.end(); }

private:
    void Add(std::vector<CName> names, bool withJobs);

    std::vector<CName> m_Names;
};

namespace ReminderEmailStateHandler {

/// Whether statements go out as payment reminders: the remote switch FlowEnabled of [ReminderEmail].
bool IsReminderEmailFlowEnabled();

} // namespace ReminderEmailStateHandler
