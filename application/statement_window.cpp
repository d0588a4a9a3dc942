/*
 * Asks for the options of a run of statements and previews or prints it. The controls are bound to
 * the fields of the window object; a click on preview or print first turns them into a complete
 * StmtEditTag and then reads the template, prepares the run and prints. The window closes only if
 * all of that succeeds, and otherwise stays open, in most cases after a notice.
 */
#include "application/statement_window.h"

#include "forms/statements/statement_style.h"
#include "host/base/clock.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"
#include "host/windows/dialog.h"
#include "host/windows/form_manager.h"

#include <cstdio>

namespace {

using namespace StatementControl;

// The numbers are also the numbers of the texts in the window's resources, so the two have to
// change together.
enum class Notice { BadDate = 1, NoCustomers = 2, NonePassedFilters = 3, NoTemplate = 4, NotPrepared = 5 };

Util::TString LoadNotice(Notice notice)
{
    return HostString(kStatementWindow, static_cast<int>(notice));
}

/// Reads a date as forms print it; the zero date for any other text.
DateType32 ParsePrintedDate(const Util::TString& text)
{
    constexpr int kFirstYear = 1900;
    int month = 0;
    int day = 0;
    int year = 0;
    char rest = 0;
    // The last conversion catches anything left after the year, so exactly three values means a
    // full date with at most blanks behind it. "3/15/2024" gives three and is read; "3/15/2024x"
    // gives four and is refused; "3/15/24" gives three but fails on the first year.
    const bool read = std::sscanf(text.c_str(), "%2d/%2d/%4d %c", &month, &day, &year, &rest) == 3;
    return read && year >= kFirstYear ? DateType32(year, month, day) : DateType32();
}

ValueList Choices(const auto& elements)
{
    ValueList items;
    for (const auto& element : elements)
        items.push_back({element.GetName(), element.GetRecNum()});
    return items;
}

// Jobs are listed on their own beside their customers, whatever the window's option for statements
// per job says.
ValueList CustomersAndJobs()
{
    StmtEditTag everyone;
    everyone.perJob = true;
    ValueList items;
    for (const CName& name : CStatementCustJobIter(everyone))
        items.push_back({name.GetFullName(), name.GetRecNum()});
    return items;
}

ValueList Reps()
{
    std::vector<CSalesRep> reps;
    // Record numbers run from 1 up to and including the count.
    for (RecNum rep = 1; rep <= EdListTypeToList(EdListType::SalesRep)->GetFileCount(); ++rep)
        reps.emplace_back(rep);
    return Choices(reps);
}

/// The template that the window proposes: the one the user has highlighted when it is a statement template.
RecNum ProposedTemplate(RecNum highlighted)
{
    const CCustomStyle element(highlighted);
    return element.IsValid() && element.GetStyleView() == CustomFormType::Statement
               ? highlighted
               : ELStyleGetDefaultForView(TViewType::StatementCharge).GetRecNum();
}

/// A choice that starts on its first item.
Binding ChoiceOf(RecNum& chosen, ValueList items)
{
    // The first item is written into the bound variable itself, so that a run started without
    // touching the list uses what it shows. A value chosen earlier is kept, and with an empty list
    // it remains no record.
    if (chosen == kNoRecord && !items.empty())
        chosen = static_cast<RecNum>(items.front().value);
    return Bind::Choice(&chosen, std::move(items));
}

class StatementWindow : public CFormIF
{
public:
    /// It proposes the time since the last statements, or else this month.
    explicit StatementWindow(RecNum highlighted) : m_Template(ProposedTemplate(highlighted))
    {
        const DateType32 today = Today();
        const DateType32 last = CDynamicPrefs::GetLastStmtDate();
        // With the last statements on March 5 and today March 20, the period starts on March 6. If
        // there were none, or they are dated today or later, it starts 20 - 1 = 19 days before
        // today, on March 1.
        m_From =
            DateToString(!last.IsZero() && last < today ? last.AddDays(1) : DateSub(today, today.GetParts().day - 1));
        m_To = m_Date = DateToString(today);
        m_Edit.showDueDates = m_Edit.showMemos = m_Edit.skipZeroBalance = true;
    }

    void Show(HWND parent)
    {
        constexpr int kDateLength = 10;
        const auto selection = [this](StmtSelection value) {
            return Bind::Radio(&m_Edit.selection, static_cast<long long>(value));
        };
        Run(GetVTWinInstance(), kStatementWindow, parent,
            {Bind::Text(&m_Date, kDateLength),
             ChoiceOf(m_Template, Choices(ListCustomStyles({CustomFormType::Statement}))),
             Bind::Radio(&m_Edit.openTransactions),
             Bind::Radio(&m_Edit.openTransactions),
             Bind::Text(&m_From, kDateLength),
             Bind::Text(&m_To, kDateLength),
             Bind::Check(&m_Edit.pastDueOnly),
             Bind::Number(&m_DaysPastDue),
             selection(StmtSelection::All),
             selection(StmtSelection::Single),
             selection(StmtSelection::OfRep),
             ChoiceOf(m_Name, CustomersAndJobs()),
             ChoiceOf(m_Rep, Reps()),
             Bind::Check(&m_Edit.perJob),
             Bind::Check(&m_Edit.itemDetails),
             Bind::Check(&m_Edit.showDueDates),
             Bind::Check(&m_Edit.showMemos),
             Bind::Check(&m_Edit.skipZeroBalance),
             Bind::Check(&m_Edit.skipBelowMinimum),
             Bind::Decimal(&m_Edit.minimumBalance),
             Bind::Check(&m_Edit.skipNoActivity)});
    }

private:
    bool OnCreate() override
    {
        EnableWhatApplies();
        return true;
    }

    void OnDataChanged(short) override { EnableWhatApplies(); }

    ClickResult OnObjClick(short id) override
    {
        if (id != kPreview && id != FormButton::kPrint)
            return ClickResult::Default;
        m_Edit.preview = id == kPreview;
        // Printing is tried only when the choices could be read. A failure in either keeps the
        // window open with its entries.
        return ReadChoices() && Print() ? ClickResult::CloseWithId : ClickResult::StayOpen;
    }

    void EnableWhatApplies() const
    {
        // The period applies to statements of all transactions, the past due options to those of
        // open ones. The number of days needs both the open choice and its own box.
        const bool open = m_Edit.openTransactions;
        const std::pair<short, bool> states[] = {{kFrom, !open},
                                                 {kTo, !open},
                                                 {kPastDueOnly, open},
                                                 {kDaysPastDue, open && m_Edit.pastDueOnly},
                                                 {kName, m_Edit.selection == StmtSelection::Single},
                                                 {kRep, m_Edit.selection == StmtSelection::OfRep},
                                                 {kMinimumBalance, m_Edit.skipBelowMinimum}};
        for (const auto& [id, enabled] : states)
            FormWinEnableObj(GetHFormWin(), id, enabled);
    }

    // Stores the zero date and warns at the control when the text is not a date, so the value must
    // not be used after false.
    bool ReadDate(short id, const Util::TString& text, DateType32& date) const
    {
        date = ParsePrintedDate(text);
        if (date.IsZero())
            FormWinWarnMsg(GetHFormWin(), id, LoadNotice(Notice::BadDate));
        return !date.IsZero();
    }

    bool ReadChoices()
    {
        // The checks stop at the first failure, so the user gets one warning at a time.
        if (!FormMgrExit(FormWinGetMgrHandle(GetHFormWin())) || !ReadDate(kStatementDate, m_Date, m_Edit.statementDate))
            return false;
        m_Edit.name = CName(m_Name);
        m_Edit.rep = CSalesRep(m_Rep);
        m_Edit.daysPastDue = m_DaysPastDue;
        // For open transactions the period shrinks to the statement date, and the two disabled
        // fields are not read; a bad date in them cannot block the run. Otherwise both are
        // replaced by what the fields say.
        m_Edit.from = m_Edit.to = m_Edit.statementDate;
        return m_Edit.openTransactions || (ReadDate(kFrom, m_From, m_Edit.from) && ReadDate(kTo, m_To, m_Edit.to));
    }

    bool Print()
    {
        using Outcome = CStatementStyle::EPrintStmtsResult;
        CCustomStyle element(m_Template);
        CStatementStyle style(&element);
        if (!element.IsValid() || !style.m_Read({}, false, true))
            return Refuse(Notice::NoTemplate);
        // The template itself says when there are too many names.
        if (!style.PreparePrintStatements(m_Edit))
            return CStatementCustJobIter(m_Edit).GetItemCount() <= CStatementStyle::kMaxNames &&
                   Refuse(Notice::NotPrepared);

        Outcome outcome{};
        if (style.PrintAllStatements(m_Edit, outcome))
            return true;
        // Any other outcome, such as a stopped run, returns false without a notice from here.
        if (outcome == Outcome::NoCustomers || outcome == Outcome::NonePassedFilters)
            Refuse(outcome == Outcome::NoCustomers ? Notice::NoCustomers : Notice::NonePassedFilters);
        return false;
    }

    // Its answer is always false, so that a caller can show the notice and give up in one
    // expression.
    static bool Refuse(Notice notice)
    {
        VTWarnMsgO(LoadNotice(notice));
        return false;
    }

    StmtEditTag m_Edit;
    Util::TString m_Date;
    Util::TString m_From;
    Util::TString m_To;
    short m_DaysPastDue = 30;
    RecNum m_Template;
    RecNum m_Name = kNoRecord;
    RecNum m_Rep = kNoRecord;
};

} // namespace

void ShowStatementWindow(HWND parent, RecNum highlighted)
{
    StatementWindow(highlighted).Show(parent);
}
