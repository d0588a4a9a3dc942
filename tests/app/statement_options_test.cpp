/*
 * Drives the `statements` command through its options and judges each run as a user would: by exit
 * code, error text and the text of the PDF. The fixture builds one small company per test, and Run
 * then starts each command on a copy of it with fixed arguments in front of the test's own. Print
 * is Run for cases that must succeed and returns the pages, which Billed reduces to customer
 * names. Every run writes to the same m_File and removes the previous one first. In these tests
 * exit code 1 means that the company cannot meet a request, and 2 that the options themselves are
 * refused.
 */
#include "support/company_fixture.h"
#include "support/page_reader.h"
#include "support/run_program.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// Maple Hall has paid all; Oak Works owes 10.00 for its north wing and 20.00 for its south wing, Pine Shop 5.00, Elm
/// Yard (of the rep Robin Gale) 30.00 and Hazel Inn 15.00 from February. Fir Farm owes 70.00 that fell due on 02/04
/// and 80.00 that falls due on 04/09.
constexpr const char* kCustomers = R"(
 "vendors": ["Cole Timber"],
 "reps": [{"name": "Robin Gale", "initials": "RG"}],
 "customers": ["Maple Hall", {"name": "Oak Works", "jobs": ["North Wing", "South Wing"]}, "Pine Shop",
               {"name": "Elm Yard", "rep": "Robin Gale"}, "Fir Farm", "Hazel Inn"],
 "transactions": [
  {"kind": "invoice", "number": "101", "date": "2026-03-03", "name": "Maple Hall",
   "lines": [{"item": "Fitting", "amount": "40.00"}]},
  {"kind": "payment", "date": "2026-03-10", "name": "Maple Hall", "applied": [{"invoice": "101"}]},
  {"kind": "statement-charge", "date": "2026-03-05", "name": "Oak Works:North Wing", "memo": "Gate hinges",
   "lines": [{"item": "Fitting", "quantity": "4", "rate": "2.50"}]},
  {"kind": "statement-charge", "date": "2026-03-06", "name": "Oak Works:South Wing",
   "lines": [{"item": "Fitting", "amount": "20.00"}]},
  {"kind": "statement-charge", "date": "2026-03-07", "name": "Pine Shop", "lines": [{"item": "Fitting", "amount": "5.00"}]},
  {"kind": "statement-charge", "date": "2026-03-08", "name": "Elm Yard", "lines": [{"item": "Fitting", "amount": "30.00"}]},
  {"kind": "statement-charge", "date": "2026-02-10", "name": "Hazel Inn",
   "lines": [{"item": "Fitting", "amount": "15.00"}]},
  {"kind": "invoice", "number": "201", "date": "2026-01-05", "due": "2026-02-04", "name": "Fir Farm",
   "lines": [{"item": "Fitting", "amount": "70.00"}]},
  {"kind": "invoice", "number": "202", "date": "2026-03-10", "due": "2026-04-09", "name": "Fir Farm",
   "lines": [{"item": "Fitting", "amount": "80.00"}]}])";

// Billed knows no other names, so a customer added to kCustomers has to be added here too, or its
// pages go unnoticed in the lists that the tests compare.
constexpr const char* kCustomerNames[] = {"Maple Hall", "Oak Works", "Pine Shop", "Elm Yard", "Fir Farm", "Hazel Inn"};

class StatementOptions : public CompanyFixture
{
protected:
    StatementOptions()
    {
        // The company has to be in use before the next line, which takes its folder for the output
        // path.
        UseCompany(SmallCompanyData(kCustomers), Templates::Defaults);
        m_File = TheCompany().Folder() / "statements.pdf";
    }

    /// Runs `vtforms statements` with these options, and answers the pages that it wrote.
    PrintedPages Print(std::vector<std::string> options)
    {
        const ProgramResult result = Run(std::move(options));
        // An ASSERT cannot stand in a function that returns a value, so a failed run is reported
        // here with its error text and the pages are read regardless.
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return ReadPages(m_File);
    }

    /// Runs it on a fresh copy of the company, so that no run sees the charges that another one dated.
    ProgramResult Run(std::vector<std::string> options)
    {
        const std::filesystem::path company = TheCompany().Folder() / "run.vtc";
        // The copy of the previous run is still there when a test runs the command again; without
        // overwrite_existing this call would throw.
        std::filesystem::copy_file(TheCompany().Path(), company, std::filesystem::copy_options::overwrite_existing);
        // Once the old PDF is gone, a file found after the run can only come from that run.
        // Removing a file that does not exist is no error, so the first run needs no special case.
        std::filesystem::remove(m_File);
        std::vector<std::string> arguments = {"statements", company.string(), "-o", m_File.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunVtforms(arguments);
    }

    /// The customers whose names the pages show, page by page.
    static std::vector<std::string> Billed(const PrintedPages& pages)
    {
        std::vector<std::string> billed;
        for (const PrintedPage& page : pages)
            for (const char* name : kCustomerNames)
                if (page.Contains(std::string("Bill To ") + name))
                    billed.emplace_back(name);
        return billed;
    }

    std::filesystem::path m_File;
};

// Hazel Inn's only charge, of 02/10, lies before this period, so that customer enters March with a
// balance but without activity.
const std::vector<std::string> kMarch = {"--from", "2026-03-01", "--to", "2026-03-31"};

std::vector<std::string> March(std::vector<std::string> options)
{
    options.insert(options.begin(), kMarch.begin(), kMarch.end());
    return options;
}

TEST_F(StatementOptions, HelpListsTheChoicesOfTheRun)
{
    const ProgramResult help = RunVtforms({"statements", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--from", "--to", "--open", "--past-due DAYS=30", "--date", "--customer NAME", "--rep NAME", "--each-job",
          "--item-details", "--no-due-dates", "--no-memos", "--skip-zero-balance", "--no-skip-zero-balance",
          "--skip-balance-less-than AMOUNT", "--skip-no-activity", "--template"})
        EXPECT_THAT(help.output, HasSubstr(option));
}

TEST_F(StatementOptions, NoStatementForAZeroBalanceUnlessAskedFor)
{
    // Statements come in the order of the names, not in that of kCustomers, and the matchers check
    // this order. Hazel Inn belongs here because a balance from before the period counts as owing.
    const std::vector<std::string> owing = {"Elm Yard", "Fir Farm", "Hazel Inn", "Oak Works", "Pine Shop"};
    EXPECT_THAT(Billed(Print(March({}))), ElementsAreArray(owing));
    // The same list as without the option, which makes skipping zero balances the default.
    EXPECT_THAT(Billed(Print(March({"--skip-zero-balance"}))), ElementsAreArray(owing));

    const PrintedPages all = Print(March({"--no-skip-zero-balance"}));
    EXPECT_THAT(Billed(all), ElementsAre("Elm Yard", "Fir Farm", "Hazel Inn", "Maple Hall", "Oak Works", "Pine Shop"));
    // Maple Hall is fourth by name, hence index 3. Its payment states no amount and settles
    // invoice 101 in full: 40.00 - 40.00 leaves $0.00.
    const PrintedPage& paid = all.at(3);
    EXPECT_THAT(paid.LineOf("Payment"), HasSubstr("-$40.00 $0.00"));
    EXPECT_THAT(paid.Text(), HasSubstr("Amount Due Amount Enclosed $0.00"));

    // Maple Hall exists, but the default drops its zero balance and nobody is left. That is a
    // failure with a sentence of its own, and no empty PDF is written.
    const ProgramResult none = Run(March({"--customer", "Maple Hall"}));
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.errors, "vtforms: No customer gets a statement for this period.\n");
    EXPECT_FALSE(std::filesystem::exists(m_File));
}

TEST_F(StatementOptions, OneCustomerJobOrRep)
{
    // A customer's statement holds its jobs' charges, whatever the case of its name.
    const PrintedPages customer = Print(March({"--customer", "oak works"}));
    ASSERT_THAT(Billed(customer), ElementsAre("Oak Works"));
    EXPECT_THAT(customer[0].Text(), AllOf(HasSubstr("Oak Works:North Wing- 03/05/2026"),
                                          HasSubstr("Oak Works:South Wing- 03/06/2026"), HasSubstr("$30.00")));

    const PrintedPages job = Print(March({"--customer", "Oak Works:South Wing"}));
    ASSERT_THAT(job, SizeIs(1));
    // $30.00 would be the total of both jobs (10.00 + 20.00), so its absence shows that the other
    // job is left out of the balance as well as of the lines.
    EXPECT_THAT(job[0].Text(), AllOf(HasSubstr("$20.00"), Not(HasSubstr("North Wing")), Not(HasSubstr("$30.00"))));

    EXPECT_THAT(Billed(Print(March({"--rep", "robin gale"}))), ElementsAre("Elm Yard"));

    // The options are well formed and only fail against this company's lists, hence exit code 1.
    // An empty name is refused like an unknown one and does not stand for all customers. Each
    // entry needs a value after its option, since options[1] labels a failed check.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--customer", "Nobody"}, "The company has no customer or job \"Nobody\".\n"},
        {{"--customer", "Cole Timber"}, "\"Cole Timber\" is a vendor, not a customer.\n"},
        {{"--rep", "Nobody"}, "The company has no sales rep \"Nobody\".\n"},
        {{"--customer", ""}, "The company has no customer or job \"\".\n"},
    };
    for (const auto& [options, sentence] : refused) {
        const ProgramResult result = Run(March(options));
        EXPECT_EQ(result.exitCode, 1) << options[1];
        EXPECT_EQ(result.errors, "vtforms: " + sentence);
    }
    // Both names exist, so the 2 comes from giving the two options together.
    EXPECT_EQ(Run(March({"--customer", "Pine Shop", "--rep", "Robin Gale"})).exitCode, 2);
}

TEST_F(StatementOptions, AStatementForEachJob)
{
    const PrintedPages pages = Print(March({"--customer", "Oak Works", "--each-job"}));
    // One page per job, each with its own amount due: 4 x 2.50 = 10.00 for the first and 20.00 for
    // the second, instead of one statement over 30.00.
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(pages[0].Text(), AllOf(HasSubstr("Oak Works:North Wing- 03/05/2026"), Not(HasSubstr("South Wing"))));
    EXPECT_THAT(pages[0].Text(), HasSubstr("Amount Due Amount Enclosed $10.00"));
    EXPECT_THAT(pages[1].Text(), AllOf(HasSubstr("Oak Works:South Wing- 03/06/2026"), Not(HasSubstr("North Wing"))));
    EXPECT_THAT(pages[1].Text(), HasSubstr("Amount Due Amount Enclosed $20.00"));
}

TEST_F(StatementOptions, OpenTransactionsAsOfTheStatementDate)
{
    // All that is open, however old, and no balance forward.
    const PrintedPages open = Print({"--open", "--date", "2026-03-31", "--customer", "Fir Farm"});
    ASSERT_THAT(open, SizeIs(1));
    EXPECT_THAT(open[0].Text(), AllOf(HasSubstr("03/31/2026"), Not(HasSubstr("Balance forward")),
                                      HasSubstr("01/05/2026 Invoice #201. Due 02/04/2026. Orig. Amount $70.00."),
                                      HasSubstr("03/10/2026 Invoice #202. Due 04/09/2026."), HasSubstr("$150.00")));
    // The paid invoice is not open, so its customer has nothing to show even with zero balances.
    EXPECT_THAT(Billed(Print({"--open", "--date", "2026-03-31", "--no-skip-zero-balance"})),
                ElementsAre("Elm Yard", "Fir Farm", "Hazel Inn", "Oak Works", "Pine Shop"));

    // 201 is 55 days past due on the statement date, 202 not yet due.
    const PrintedPages pastDue = Print({"--open", "--date", "2026-03-31", "--customer", "Fir Farm", "--past-due"});
    ASSERT_THAT(pastDue, SizeIs(1));
    EXPECT_THAT(pastDue[0].Text(),
                AllOf(HasSubstr("Invoice #201."), Not(HasSubstr("Invoice #202.")), HasSubstr("$70.00")));
    // The number of days must be exceeded, not just reached. From 02/04 to 03/31 is 24 + 31 = 55
    // days, so 54 still lets invoice 201 through, while 55 leaves nothing to print.
    EXPECT_THAT(Print({"--open", "--date", "2026-03-31", "--customer", "Fir Farm", "--past-due", "54"}), SizeIs(1));
    EXPECT_EQ(Run({"--open", "--date", "2026-03-31", "--customer", "Fir Farm", "--past-due", "55"}).exitCode, 1);
    // As of an earlier day, 202 is not there yet and 201 not so long past due.
    const PrintedPages earlier = Print({"--open", "--date", "2026-03-01", "--customer", "Fir Farm"});
    EXPECT_THAT(earlier.at(0).Text(), AllOf(HasSubstr("Invoice #201."), Not(HasSubstr("Invoice #202."))));
    // On 03/01 invoice 201 is 24 + 1 = 25 days past due, which is under the default of 30.
    EXPECT_EQ(Run({"--open", "--date", "2026-03-01", "--customer", "Fir Farm", "--past-due"}).exitCode, 1);
}

TEST_F(StatementOptions, NoStatementBelowAMinimumOrWithoutActivity)
{
    // The limit itself is not below the minimum: Hazel Inn stays with exactly 15.00, and only Pine
    // Shop with 5.00 drops out.
    EXPECT_THAT(Billed(Print(March({"--skip-balance-less-than", "15.00"}))),
                ElementsAre("Elm Yard", "Fir Farm", "Hazel Inn", "Oak Works"));
    // One cent above 30.00 removes Elm Yard and also Oak Works, whose two jobs are measured
    // together (10.00 + 20.00). Fir Farm remains with 70.00 + 80.00 = 150.00.
    EXPECT_THAT(Billed(Print(March({"--skip-balance-less-than", "30.01"}))), ElementsAre("Fir Farm"));
    // Only Hazel Inn goes, as its 15.00 was carried into March. Fir Farm stays thanks to invoice
    // 202 of 03/10.
    EXPECT_THAT(Billed(Print(March({"--skip-no-activity"}))),
                ElementsAre("Elm Yard", "Fir Farm", "Oak Works", "Pine Shop"));
}

TEST_F(StatementOptions, WhatTheLinesShow)
{
    struct Case
    {
        std::vector<std::string> options;
        std::string line;
    };
    // The charge has no due date in kCustomers, yet its line shows the last day of the period. The
    // first amount is the charge (4 x 2.50), the second the running balance, equal here because it
    // is the job's only line.
    const Case cases[] = {
        {{}, "03/05/2026 Due 03/31/2026. Gate hinges $10.00 $10.00"},
        {{"--no-due-dates"}, "03/05/2026 Gate hinges $10.00 $10.00"},
        {{"--no-memos"}, "03/05/2026 Due 03/31/2026. $10.00 $10.00"},
        // A charge has no number, so its memo starts on the line below.
        {{"--item-details", "--no-due-dates"},
         "03/05/2026 $10.00 $10.00 Gate hinges --- Fitting, 4.00 @ $2.50 = 10.00"},
    };
    for (const Case& test : cases) {
        std::vector<std::string> options = March({"--customer", "Oak Works:North Wing"});
        options.insert(options.end(), test.options.begin(), test.options.end());
        const PrintedPages pages = Print(options);
        ASSERT_THAT(pages, SizeIs(1));
        // The text of the whole page is searched, not a single line, because the item details run
        // over several printed lines.
        EXPECT_THAT(pages[0].Text(), HasSubstr(test.line)) << test.options.size();
    }
}

TEST_F(StatementOptions, BadChoicesAreBadUsage)
{
    // Covered are a missing or half-given period, options that do not go together, and values that
    // do not parse. The day counts include forms that a lenient number parser would take, such as
    // "0x10" and "+5", and 2026-02-30 has the right shape but is no day of the calendar.
    const std::vector<std::string> bad[] = {
        {},
        {"--from", "2026-03-01"},
        {"--open", "--from", "2026-03-01"},
        {"--past-due", "30", "--from", "2026-03-01", "--to", "2026-03-31"},
        {"--open", "--past-due", "-1"},
        {"--open", "--past-due", "many"},
        {"--open", "--past-due", ""},
        {"--open", "--past-due="},
        {"--open", "--past-due", "0x10"},
        {"--open", "--past-due", "+5"},
        {"--open", "--date", "2026-02-30"},
        March({"--date", "31/03/2026"}),
        March({"--skip-balance-less-than", "-5"}),
        March({"--skip-balance-less-than", "5%"}),
        March({"--memos", "--no-memos"}),
    };
    for (const std::vector<std::string>& options : bad) {
        const ProgramResult result = Run(options);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(options);
        // MatchesRegex has to match the whole text, so the error is exactly one line: the
        // program's name, a sentence, a full stop and the line break, with no usage text after it.
        EXPECT_THAT(result.errors, MatchesRegex("vtforms: [^\n]+\\.\n"));
        EXPECT_FALSE(std::filesystem::exists(m_File));
    }
}

} // namespace
