/*
 * Follows a statement run as a whole: whom it prints for, which charges it locks and dates, and
 * what it leaves untouched when it is stopped, refused or fails. Preparing collects the names and
 * lines, and printing then works from them on the same style. Charges without dates get the
 * statement date and a due date once their statement has printed, unless the run is one at a time,
 * where the caller receives the locks and has the dates written with UpdateTxDates. Most tests
 * share one ledger of charges, and the stored dates are the evidence.
 */
#include "statement_fixture.h"

#include "company/company.h"
#include "company/database.h"
#include "host/base/clock.h"
#include "printing/value_text.h"
#include "support/message_script.h"
#include "support/scripted_user.h"

using namespace testing;

namespace {

// A and B come without dates, so a run may date them. A2 brings its own, which must survive. A
// belongs to a job of Ash, yet is printed on Ash's statement, as the run is not per job.
class StatementRun : public StatementFixture
{
protected:
    StatementRun()
    {
        UseLedger(Sale("statement-charge", "A", "2026-03-05", "Ash:Roof", "10.00") +
                  Sale("statement-charge", "A2", "2026-03-06", "Ash", "1.00",
                       R"(, "billed": "2026-03-07", "due": "2026-03-08")") +
                  Sale("statement-charge", "B", "2026-03-05", "Beech", "20.00"));
    }

    // Gives the billed date and the due date of the charge's first target with a space between.
    // Dates that are not set give empty text, so an undated charge reads as a single space.
    static std::string DatesOf(std::string_view charge)
    {
        const TargType target = *OpenTransaction(TViewType::StatementCharge, charge)->GetTrans().GetTarget(0);
        return target.GetBilledDate().ToIsoString() + ' ' + target.GetDueDate().ToIsoString();
    }

    static RecNum Charge(std::string_view number) { return FindTransaction(TViewType::StatementCharge, number); }

    // Tries the lock as a second user, since the question is whether the run keeps others out.
    static bool IsFree(std::string_view charge)
    {
        const RecNum recNum = Charge(charge);
        bool free = false;
        OtherUser().Does([&] { free = LockTransaction(recNum, nullptr) != nullptr; });
        return free;
    }

    static void ExpectNothingChanged()
    {
        // One space for each of the two undated charges. Needs a ledger that has both A and B.
        EXPECT_EQ(DatesOf("A") + DatesOf("B"), "  ");
        EXPECT_TRUE(CDynamicPrefs::GetLastStmtDate().IsZero());
    }
};

// Keeps the finished flag of each notice, so a change that is announced and then closed reads as
// false, true.
struct BulkChanges : CNotify<CNotifyDataBulkChange>
{
    void Notify(const CNotifyDataBulkChange* data) override { seen.push_back(data->finished); }
    std::vector<bool> seen;
};

TEST_F(StatementRun, APreviewChangesNothingAndItsPrintDatesEachChargeByItsOwnCustomersTerms)
{
    ScriptedUser user;
    m_Run.preview = true;
    user.OnDialog("Preview", [](ScriptedDialog& preview) {
        // While the preview is open no lock may be held, so that others can go on working with the
        // charges.
        EXPECT_TRUE(IsFree("A"));
        preview.Cancel();
    });
    EXPECT_THAT(Print(), IsEmpty());
    ExpectNothingChanged();

    // Accepting the preview leads on to the Print dialog, so both must be scripted, in this order.
    user.OnDialog("Preview", [](ScriptedDialog& preview) { preview.Accept(); });
    user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
    const PrintedPages pages = Print();
    ASSERT_THAT(Addressees(pages), ElementsAre("Ash", "Beech"));
    EXPECT_THAT(Rows(pages[1]), Contains(EndsWith("$20.00 $20.00")));
    // Both charges get the statement date as billed date, but Ash has 30 days to pay and Beech 15.
    // A2 keeps the dates it came with.
    EXPECT_EQ(DatesOf("A"), "2026-03-31 2026-04-30");
    EXPECT_EQ(DatesOf("B"), "2026-03-31 2026-04-15");
    EXPECT_EQ(DatesOf("A2"), "2026-03-07 2026-03-08");
    EXPECT_EQ(CDynamicPrefs::GetLastStmtDate(), m_Run.to);
    EXPECT_TRUE(IsFree("A"));
}

TEST_F(StatementRun, LeavesOutACustomerWhoseChargeIsInUseOrHasChanged)
{
    MessageRecorder messages;
    const MessageScript told;
    {
        // The block ends the other user's hold on A, so that Ash can print in the second half.
        OtherUser other("Pat");
        other.LockTransaction(Charge("A"));
        EXPECT_THAT(Addressees(Print()), ElementsAre("Beech"));
    }
    EXPECT_EQ(DatesOf("A"), " ");
    EXPECT_EQ(DatesOf("B"), "2026-03-31 2026-04-15");

    const StylePtr style = ReadTemplate(kTemplate);
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    const auto charge = OpenTransaction(TViewType::StatementCharge, "B");
    charge->Edit().GetTarget(1)->SetAmount(Money("-25.00"));
    // The change must be saved between preparing and printing. The run then finds that B is no
    // longer the charge it prepared and leaves Beech out, yet still succeeds for Ash.
    ASSERT_TRUE(charge->Save());
    EXPECT_TRUE(Statement(style).PrintAllStatements(m_Run, m_Outcome));
    EXPECT_THAT(Addressees(m_Printer.TakePages()), ElementsAre("Ash"));
    EXPECT_THAT(messages.texts, ElementsAre(StartsWith("Pat is currently editing"), HasSubstr("has been modified")));
    constexpr int kChargeLocks = 1400;
    enum ChargeLock { kInUse = 2, kChanged = 4 };
    EXPECT_THAT(told.Entries(), ElementsAre(StringEntry{kChargeLocks, kInUse}, StringEntry{kChargeLocks, kChanged}));
    EXPECT_THAT(told.Shown(), ElementsAre(Field(&ShownMessage::title, "Statement For Ash"),
                                          Field(&ShownMessage::title, "Statement For Beech")));
}

TEST_F(StatementRun, AnAssignedTemplatePrintsForTheNameThatItsSourceWasGiven)
{
    StylePtr given = ReadTemplate(kTemplate);
    Statement(given).SpecifyPrintStatement(Named("Beech").GetRecNum());
    StylePtr style = ReadTemplate(kTemplate);
    m_Run.oneAtATime = true;
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    // The assignment brings over the name chosen in the source, which was never prepared itself,
    // and leaves the run prepared in the target intact. Without either of the two, nothing could
    // be printed for Beech.
    Statement(style) = Statement(given);
    std::unique_ptr<StmtPrintInfoTag> info;
    ASSERT_TRUE(Statement(style).PrintAllStatements(m_Run, m_Outcome, &info));
    EXPECT_THAT(Addressees(m_Printer.TakePages()), ElementsAre("Beech"));
}

TEST_F(StatementRun, OneAtATimeHandsTheLockedChargesToTheCaller)
{
    StylePtr style = ReadTemplate(kTemplate);
    m_Run.oneAtATime = true;
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    EXPECT_TRUE(Statement(style).SpecifyPrintStatement(Named("Beech").GetRecNum()));
    std::unique_ptr<StmtPrintInfoTag> info;
    ASSERT_TRUE(Statement(style).PrintAllStatements(m_Run, m_Outcome, &info));
    EXPECT_THAT(Addressees(m_Printer.TakePages()), ElementsAre("Beech"));
    // The statement is on paper, but in a run one at a time the dates wait for UpdateTxDates.
    ExpectNothingChanged();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->edit, nullptr);
    // The second age date lies 30 days before the statement date: March 31 back to March 1.
    EXPECT_EQ(info->ageDates[1], DateType32(2026, 3, 1));
    // It stays the template's, which fills the fields of a form of Beech from it.
    PrintData data;
    const FormField& billTo = Field(*style, StmtField::kBillTo);
    ASSERT_TRUE(style->BuildFormDataToPrint(AllocTEdit().get(), nullptr, billTo.GetDataTag(0), data, 0));
    EXPECT_EQ(TextOfValue(data.at(0).value, {.dataType = billTo.GetDataType()}), "Beech");

    // Replaces the style that printed. The lock on B has to hold all the same, because it now
    // belongs to info.
    style = ReadTemplate(kTemplate);
    EXPECT_FALSE(IsFree("B"));
    BulkChanges changes;
    {
        const FailingWrites failing(FailingWrites::Of::Transactions);
        const MessageRecorder messages;
        // A failed write must leave the charges undated and info usable, as the same info is tried
        // twice more below.
        Statement(style).UpdateTxDates(*info);
        EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("could not be marked as billed")));
    }
    {
        // Not even the database transaction can begin.
        const MessageRecorder messages;
        // In this mode SQLite refuses to write. It has to be switched off again before the last
        // attempt, which does write.
        Company::Require().database.Execute("PRAGMA query_only = ON");
        EXPECT_FALSE(Statement(style).UpdateTxDates(*info));
        Company::Require().database.Execute("PRAGMA query_only = OFF");
    }
    // Each of the two failed attempts sends both the opening and the closing notice, so a listener
    // is not left waiting for the end of a change.
    EXPECT_THAT(changes.seen, ElementsAre(false, true, false, true));
    ExpectNothingChanged();
    Statement(style).UpdateTxDates(*info);
    EXPECT_EQ(DatesOf("B"), "2026-03-31 2026-04-15");
    // Writing the dates does not give the charges back; the locks go with info.
    info.reset();
    EXPECT_TRUE(IsFree("B"));
}

TEST_F(StatementRun, ThatDoesNotComeOutSaysSoAndChangesNothing)
{
    {
        ScriptedUser user;
        user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Cancel(); });
        // No job began, and the result stays at its first value.
        EXPECT_THAT(Print(), IsEmpty());
        EXPECT_EQ(m_Outcome, Outcome::Printed);
    }
    const MessageRecorder messages;
    // On paper this small the statement itself fails, which gives NotPrinted, unlike the cancelled
    // dialog above.
    ChangeTemplate(UseTinyPaper);
    EXPECT_THAT(Print(), IsEmpty());
    EXPECT_EQ(m_Outcome, Outcome::NotPrinted);
    ExpectNothingChanged();
}

TEST_F(StatementRun, IsNotPreparedWhenTheAgingCannotReadTheTransactions)
{
    const MessageRecorder messages;
    const LogRecorder log;
    const StylePtr style = ReadTemplate(kTemplate);
    const auto rename = [](const char* from, const char* to) {
        Database(GetVTCurDataFSSpec(), Database::Mode::Open)
            .Execute(Util::Substitute("ALTER TABLE %s RENAME TO %s", {from, to}));
    };
    rename("targets", "damaged");
    // The result is kept and checked after the table has its name back. ExpectNothingChanged reads
    // the targets of the charges and could not do so before.
    const bool prepared = Statement(style).PreparePrintStatements(m_Run);
    rename("damaged", "targets");
    EXPECT_FALSE(prepared);
    EXPECT_THAT(log.lines, Contains(HasSubstr("aging balances")));
    EXPECT_THAT(log.lines, Contains(HasSubstr("no such table")));
    ExpectNothingChanged();
}

// Shows that a refusal is remembered: the later row that has nothing to refuse must not turn the
// answer back into success.
TEST_F(StatementRun, ARefusedRowFailsTheStatementThoughItsBalanceDueIsStillTried)
{
    /// Offers its rows to no job, and has nothing for the last, which therefore cannot be refused.
    struct Refused : CStatementStyle
    {
        using CStatementStyle::CStatementStyle;
        bool PrintTableData(void* info, CUSTOM_FORM_INFO& form, PrintJobNumber) override
        {
            rows = 0;
            // Without a job the base class has nowhere to put a row, so the first one with content
            // is refused.
            answer = CStatementStyle::PrintTableData(info, form, kNoJob);
            return answer;
        }
        int BuildDataToPrint(PrintData& result, TEditTag* edit, const TargType* line, int index) override
        {
            // Counts calls that come with a line and builds just the first of each statement. From
            // the second on it returns 0, for nothing to print.
            return line && ++rows > 1 ? 0 : CStatementStyle::BuildDataToPrint(result, edit, line, index);
        }
        int rows = 0;
        bool answer = true;
    };
    // With the footer off, the balance due becomes a row of its own, the one that is still tried
    // after the refusal.
    ChangeTemplate([](CFormStyle& style) { Field(style, StmtField::kAmountDueFooter).SetIsPrinted(false); });
    const MessageRecorder messages;
    CCustomStyle element = CCustomStyle::Named(kTemplate);
    Refused style(&element);
    ASSERT_TRUE(style.PreparePrintStatements(m_Run));

    EXPECT_FALSE(style.PrintAllStatements(m_Run, m_Outcome));
    // The count starts over with each statement, so this is Beech's: the opening balance and the
    // balance due. Its charge, which would make it three, is skipped.
    EXPECT_EQ(style.rows, 2);
    EXPECT_FALSE(style.answer);
    EXPECT_THAT(style.GetShortfall().notPrinted, ElementsAre(Named("Ash"), Named("Beech")));
    ExpectNothingChanged();
}

TEST_F(StatementRun, OfOpenTransactionsCountsANameWithNothingOpenAsFilteredOut)
{
    /// Prints no statement.
    struct Refused : CStatementStyle
    {
        using CStatementStyle::CStatementStyle;
        bool PrintTableData(void*, CUSTOM_FORM_INFO&, PrintJobNumber) override { return false; }
    };
    const MessageRecorder messages;
    CCustomStyle element = CCustomStyle::Named(kTemplate);
    Refused style(&element);
    m_Run.openTransactions = true;
    ASSERT_TRUE(style.PreparePrintStatements(m_Run));
    // Beech does not print, and Cedar, last, owes nothing.
    EXPECT_FALSE(style.PrintAllStatements(m_Run, m_Outcome));
    // Cedar is missing from this list because having nothing open is not a failure to print. The
    // result alone would hide that two names did fail, so a caller needs the list as well.
    EXPECT_THAT(style.GetShortfall().notPrinted, ElementsAre(Named("Ash"), Named("Beech")));
    EXPECT_EQ(m_Outcome, Outcome::NonePassedFilters);
}

TEST_F(StatementRun, StaysWithItsOwnObjectAndNeedsATemplateThatCanBeRead)
{
    const MessageRecorder messages;
    const StylePtr style = ReadTemplate(kTemplate);
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    CStatementStyle copy;
    copy = Statement(style);
    // The assignment does not take the prepared run along, so the copy has nothing to print.
    EXPECT_FALSE(copy.PrintAllStatements(m_Run, m_Outcome));

    // Puts two bytes in place of each stored template number, which can then no longer be read.
    Company::Require().database.Run("UPDATE records SET number = x'0102'");
    ManualClock::Advance(2000);
    EXPECT_FALSE(Statement(style).PrintAllStatements(m_Run, m_Outcome));
    EXPECT_EQ(m_Outcome, Outcome::Printed);
    style->SetUnitsVisible(true, true);
    // The two bytes are still there: changing a setting of the style has not written a new number
    // over the one that cannot be read.
    EXPECT_EQ(Company::Require().database.Value<int>("SELECT max(length(number)) FROM records"), 2);
}

TEST_F(StatementRun, CanBeStoppedBetweenTwoStatements)
{
    ScriptedUser user;
    user.OnDialog("Print", [&user](ScriptedDialog& dialog) {
        // Set while the Print dialog is open, so the stop takes effect in the printing that
        // follows. Beech is then neither printed nor dated, and the result is still Printed.
        user.StopProgressAt(1);
        dialog.Accept();
    });
    EXPECT_THAT(Addressees(Print()), ElementsAre("Ash"));
    EXPECT_EQ(m_Outcome, Outcome::Printed);
    EXPECT_EQ(DatesOf("B"), " ");
}

// Ash owes 30.00 from January with no activity in March. Beech has activity but a balance of 0.00,
// and Cedar's invoice is dated one day after the period. So each filter removes a different name.
// The minimum balance is inclusive: 30.00 keeps Ash and 30.01 does not. A single selection without
// a name finds no customers, which is a different result from filtering them all out.
TEST_F(StatementRun, PassesOverThoseWhomItsFiltersExclude)
{
    const struct
    {
        std::function<void(StmtEditTag&)> choose;
        std::vector<std::string> names;
        Outcome outcome = Outcome::Printed;
    } cases[] = {
        {[](StmtEditTag&) {}, {"Ash", "Beech"}},
        {[](StmtEditTag& run) { run.skipZeroBalance = true; }, {"Ash"}},
        {[](StmtEditTag& run) { run.skipNoActivity = true; }, {"Beech"}},
        {[](StmtEditTag& run) { run.skipBelowMinimum = true, run.minimumBalance = Money("30.00"); }, {"Ash"}},
        {[](StmtEditTag& run) { run.skipBelowMinimum = true, run.minimumBalance = Money("30.01"); },
         {},
         Outcome::NonePassedFilters},
        {[](StmtEditTag& run) { run.selection = StmtSelection::Single, run.name = Named("Beech"); }, {"Beech"}},
        {[](StmtEditTag& run) { run.selection = StmtSelection::Single; }, {}, Outcome::NoCustomers},
        {[](StmtEditTag& run) { run.to = run.statementDate = DateType32(2026, 4, 1); }, {"Ash", "Beech", "Cedar"}},
    };
    UseLedger(Sale("invoice", "1", "2026-01-05", "Ash:Roof", "30.00") +
              Sale("invoice", "2", "2026-03-05", "Beech", "4.00") + Payment("3", "2026-03-06", "Beech", "2", "4.00") +
              Sale("invoice", "4", "2026-04-01", "Cedar", "1.00"));
    const StmtEditTag plain = m_Run;
    for (const auto& each : cases) {
        // Each case starts from the untouched settings; otherwise the filters would pile up from
        // case to case.
        m_Run = plain;
        each.choose(m_Run);
        EXPECT_EQ(Addressees(Print()), each.names) << "case " << &each - cases;
        EXPECT_EQ(m_Outcome, each.outcome) << "case " << &each - cases;
    }
}

TEST_F(StatementRun, WhoseAgingIsCheckedTakesTheMinimumBalanceFromTheLinesBeforeThePeriod)
{
    UseLedger(Sale("invoice", "1", "2026-02-05", "Beech", "30.00"));
    // With this setting on, the balance held against the minimum comes from the prepared lines.
    OverrideSetting(IniFile::Debug, "debugging", "ValidateStatementAgingBalances", "1");
    m_Run.skipBelowMinimum = true;
    m_Run.minimumBalance = Money("30.00");
    const StylePtr style = ReadTemplate(kTemplate);
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    // Gone since, the invoice still counts by its line, though nothing of it is brought forward.
    Company::Require().database.Run("DELETE FROM transactions WHERE number = '1'");
    EXPECT_TRUE(Statement(style).PrintAllStatements(m_Run, m_Outcome));
    const PrintedPages pages = m_Printer.TakePages();
    ASSERT_THAT(Addressees(pages), ElementsAre("Beech"));
    // The run has two views of the deleted invoice: its line still lifts Beech to the minimum of
    // 30.00, while the balance forward no longer includes it. Were the minimum compared with the
    // printed 0.00, Beech would be left out.
    EXPECT_THAT(Rows(pages[0]), ElementsAre("02/28/2026 Balance forward $0.00"));
}

TEST_F(StatementRun, IsForAtMost4500Names)
{
    std::string customers = R"({"name": "Many", "jobs": [{"name": "Job"}]})";
    // Counts from 1 because "Many" is already the first name, so the customers come to exactly
    // kMaxNames. The job adds one more when the run is per job, and that is one too many.
    for (int number = 1; number < CStatementStyle::kMaxNames; ++number)
        customers += R"(, {"name": "C)" + std::to_string(number) + "\"}";
    UseCompany(SmallCompanyData(R"("customers": [)" + customers + "]"));
    const MessageRecorder messages;
    CStatementStyle style;
    EXPECT_TRUE(style.PreparePrintStatements(m_Run));
    m_Run.perJob = true;
    EXPECT_FALSE(style.PreparePrintStatements(m_Run));
    EXPECT_THAT(messages.ids, ElementsAre(3035));
    // The same object was prepared successfully before, but the failed attempt leaves it with
    // nothing to print.
    EXPECT_FALSE(style.PrintAllStatements(m_Run, m_Outcome));
}

} // namespace
