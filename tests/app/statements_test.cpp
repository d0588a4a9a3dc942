/*
 * Checks what a run of the `statements` command does with a whole company: which pages reach the
 * file, what happens when charges are locked or cannot be written, how amounts are taken as of a
 * date, and where pages break. Each test sets up its company, runs the command on that company's
 * own file and reads the PDF back. Some tests also act on the company from outside the command, by
 * holding locks as another user, making writes fail or changing a stored date with SQL. Unlike a
 * run on a copy, a run here can leave its changes for the next one in the same test, so the order
 * of the runs matters.
 */
#include "company/company.h"
#include "host/company/ledger.h"
#include "support/company_fixture.h"
#include "support/form_printing.h"
#include "support/page_reader.h"
#include "support/run_program.h"

#include <QImage>
#include <gmock/gmock.h>

using namespace testing;

namespace {

using StatementsCommand = CompanyFixture;

TEST_F(StatementsCommand, PrintsEveryCustomerIntoOneFileOrSaysWhyNot)
{
    UseSampleCompany();
    const std::filesystem::path file = TheCompany().Folder() / "march.pdf";
    const auto run = [&](const std::string& to, const std::filesystem::path& output) {
        return RunVtforms({"statements", TheCompany().Path(), "--from", "2026-03-01", "--to", to, "-o", output});
    };

    EXPECT_EQ(run("2026-02-30", file).exitCode, 2);
    // march.pdf does not exist yet, so this output lies in a folder that is missing. The arguments
    // are in order, hence 1 and not 2.
    EXPECT_EQ(run("2026-03-31", file / "x.pdf").exitCode, 1);
    // Stands before the successful run, which creates the file. It would also catch a run that had
    // made a folder of that name for the output above.
    EXPECT_FALSE(std::filesystem::exists(file));

    const ProgramResult result = run("2026-03-31", file);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    const PrintedPages pages = ReadPages(file);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    // The matcher compares page numbers, which count from 1.
    EXPECT_THAT(PagesContaining(pages, "Birch Cafe:Terrace-"), ElementsAre(1));
    EXPECT_THAT(PagesContaining(pages, "Larkfield School"), SizeIs(1));
}

TEST_F(StatementsCommand, FailsWhenACustomerIsLeftOutOrTheChargesStayUnbilled)
{
    UseCompany(SmallCompanyData(R"("customers": [{"name": "Ash"}, {"name": "Beech"}], "transactions": [
        {"kind": "statement-charge", "number": "A", "date": "2026-03-05", "name": "Ash", "lines": [{"amount": "1.00"}]},
        {"kind": "statement-charge", "number": "B", "date": "2026-03-05", "name": "Beech", "lines": [{"amount": "2.00"}]}])"));
    // The company is set up without Templates::Defaults, so the runs below name this template with
    // `--template`.
    StoreTemplate(*NewTemplate(CustomFormType::Statement), "Plain");
    const std::filesystem::path file = TheCompany().Folder() / "march.pdf";
    // Every call expects exit code 1, also when a file was written: a run that leaves out a
    // customer or cannot mark the charges must not pass for a complete one.
    const auto failure = [&] {
        const ProgramResult result = RunVtforms({"statements", TheCompany().Path(), "--from", "2026-03-01", "--to",
                                                 "2026-03-31", "--template", "Plain", "-o", file});
        EXPECT_EQ(result.exitCode, 1);
        return result.errors;
    };

    // Pat keeps the lock on Ash's charge up to the end of the test, while Kim's on Beech's lasts
    // only for the next block. The first run thus finds both customers locked, and the last one
    // only Ash.
    OtherUser pat("Pat");
    pat.LockTransaction(FindTransaction(TViewType::StatementCharge, "A"));
    {
        OtherUser kim("Kim");
        kim.LockTransaction(FindTransaction(TViewType::StatementCharge, "B"));
        // With every customer locked there is nothing to print, so no file appears. The message
        // names the first customer and counts the others.
        EXPECT_THAT(failure(), HasSubstr("charges of Ash and 1 more could not be locked"));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    {
        // Here the PDF is written and only the marking afterwards fails, so the message has to
        // tell the user that the file exists.
        const FailingWrites failing(FailingWrites::Of::Transactions);
        EXPECT_THAT(failure(), HasSubstr("was written, but its statement charges could not be marked as billed"));
    }
    // One locked customer does not stop the run: Beech still gets a page, and the error names who
    // is missing and who holds the lock.
    EXPECT_THAT(failure(), AllOf(HasSubstr("Pat is currently editing"), HasSubstr("has no statement for Ash.")));
    const PrintedPages pages = ReadPages(file);
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_TRUE(pages[0].Contains("Beech"));
}

TEST_F(StatementsCommand, OpenTransactionsAreTakenAsTheyStoodOnTheStatementDate)
{
    // On 03/31 all of 301 and 30.00 of 302 were open; both were paid in full in April.
    UseCompany(SmallCompanyData(R"("transactions": [
        {"kind": "invoice", "number": "301", "date": "2026-03-02", "name": "Birch Cafe",
         "lines": [{"item": "Fitting", "amount": "100.00"}]},
        {"kind": "invoice", "number": "302", "date": "2026-03-03", "name": "Birch Cafe",
         "lines": [{"item": "Fitting", "amount": "50.00"}]},
        {"kind": "payment", "date": "2026-03-10", "name": "Birch Cafe", "applied": [{"invoice": "302", "amount": "20.00"}]},
        {"kind": "payment", "date": "2026-04-10", "name": "Birch Cafe", "applied": [{"invoice": "301"}, {"invoice": "302"}]}])"),
               Templates::Defaults);
    const std::filesystem::path file = TheCompany().Folder() / "open.pdf";
    const auto run = [&](const std::string& date, std::vector<std::string> options = {}) {
        // Without this, the pages of an earlier date or option could be read as the result of a
        // later run.
        std::filesystem::remove(file);
        std::vector<std::string> arguments = {"statements", TheCompany().Path(), "--open", "--date", date, "-o", file};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunVtforms(arguments);
    };

    // All three runs must give the same page. By now the customer owes nothing, so a filter that
    // looked at today's balance instead of the 130.00 of the statement date would drop it.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--skip-zero-balance"}, {"--skip-balance-less-than", "130.00"}}) {
        const ProgramResult result = run("2026-03-31", options);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const PrintedPages pages = ReadPages(file);
        ASSERT_THAT(pages, SizeIs(1));
        EXPECT_THAT(pages[0].LineOf("#301."), EndsWith("$100.00 $100.00"));
        // 50.00 less the 20.00 paid on 03/10 leaves 30.00 open, and the running balance becomes
        // 100.00 + 30.00 = 130.00. The original amount is printed because it differs from the open
        // one.
        EXPECT_THAT(pages[0].LineOf("#302."), EndsWith("Orig. Amount $50.00. $30.00 $130.00"));
        EXPECT_THAT(pages[0].Text(), HasSubstr("Amount Due Amount Enclosed $130.00"));
        EXPECT_THAT(pages[0].LineOf("130.00"), Eq("0.00 130.00 0.00 0.00 0.00 $130.00"));
    }
    // One cent above the open balance is enough to leave the customer out, while 130.00 itself was
    // not.
    EXPECT_EQ(run("2026-03-31", {"--skip-balance-less-than", "130.01"}).errors,
              "vtforms: No customer gets a statement for this period.\n");
    // Payments dated on the statement date count, so on 04/10 both invoices are settled already.
    EXPECT_EQ(run("2026-04-10").errors, "vtforms: No customer gets a statement for this period.\n");
}

TEST_F(StatementsCommand, AJobsHeadingStartsThePageOfItsFirstLine)
{
    // Customer i has i invoices of its first job, which push the heading of its second job down the page, or over it.
    constexpr int kCustomers = 40;
    std::string customers;
    std::string transactions;
    std::vector<std::string> numbers;
    // Notes each number in the order in which the invoices are expected in print. Numbers are
    // customer * 100 + line, with 99 kept for the second job: customer 40 has 4001 to 4040 and
    // 4099. More than 98 customers would make the numbers collide.
    const auto invoice = [&](int customer, const char* job, int number, const char* date) {
        transactions += Util::Format(R"({"kind": "invoice", "number": "%d", "date": "%s", "name": "C%02d:%s",
                                         "lines": [{"item": "Fitting", "amount": "1.00"}]},)",
                                     number, date, customer, job);
        numbers.push_back(Util::Format("#%d.", number));
    };
    for (int customer = 1; customer <= kCustomers; ++customer) {
        // The two digits keep the order by name equal to the order by number, so C02 comes before
        // C10. The expected list of numbers depends on that.
        customers += Util::Format(R"({"name": "C%02d", "jobs": ["North", "South"]},)", customer);
        for (int line = 1; line <= customer; ++line)
            invoice(customer, "North", customer * 100 + line, "2026-03-02");
        invoice(customer, "South", customer * 100 + 99, "2026-03-03");
    }
    // Each entry was added with a comma after it, and the last one has to go before the closing
    // bracket.
    customers.pop_back();
    transactions.pop_back();
    UseCompany(SmallCompanyData(R"("customers": [)" + customers + R"(], "transactions": [)" + transactions + "]"),
               Templates::Defaults);
    const std::filesystem::path file = TheCompany().Folder() / "march.pdf";
    const ProgramResult result =
        RunVtforms({"statements", TheCompany().Path(), "--from", "2026-03-01", "--to", "2026-03-31", "-o", file});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const PrintedPages pages = ReadPages(file);

    // Compares the full sequence, so an invoice that is lost, doubled or moved at a page break
    // fails here.
    EXPECT_EQ(WordsStartingWith(pages, "#"), numbers);
    // More pages than customers means that at least one statement ran on to a further page.
    // Otherwise the checks below would never meet a page break.
    ASSERT_GT(pages.size(), static_cast<std::size_t>(kCustomers));
    // Customer 1 has a single page, so index 1 is the page of customer 2, the first with two
    // neighbouring rows in one job. The distance between their tops gives the row height.
    const PrintedPage& first = pages.at(1);
    const double rowHeight = first.Word("#202.").top - first.Word("#201.").top;
    for (int customer = 1; customer <= kCustomers; ++customer) {
        for (const auto& [job, number] : {std::pair("North", 1), {"South", 99}}) {
            const std::string heading = Util::Format("C%02d:%s-", customer, job);
            const std::string line = Util::Format("#%d.", customer * 100 + number);
            const std::vector<std::size_t> onPages = PagesContaining(pages, heading);
            // Exactly one page may show the heading: it is neither left out nor repeated on a
            // following page.
            ASSERT_THAT(onPages, SizeIs(1)) << heading;
            const PrintedPage& page = pages.at(onPages.front() - 1);
            EXPECT_TRUE(page.Contains(line)) << heading << " ends page " << onPages.front();
            // The blank line before it came along.
            const double top = page.Word(heading).top;
            // Finds the lowest bottom edge among the words above the heading; positions grow down
            // the page. Words on the heading's own row are left out, as they do not end above its
            // top. A gap of more than one row height then proves the blank line, also where the
            // heading opens a new page below the column titles.
            double above = 0;
            for (const PageWord& word : page.words)
                if (word.bottom < top)
                    above = std::max(above, word.bottom);
            EXPECT_GT(top - above, rowHeight) << heading;
        }
    }
}

/// Whether the page shows ink of the stamp's red.
bool HasRedInk(const std::filesystem::path& pdf)
{
    const QImage page = RenderFirstPage(pdf, 50);
    // Red has to exceed both green and blue by more than 60. A pixel of 200, 100, 90 counts, since
    // 200 > 160, while white, grey and black never do because their three values are equal. A page
    // that could not be rendered has no pixels and gives false.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (const QRgb pixel = page.pixel(x, y); qRed(pixel) > 60 + std::max(qGreen(pixel), qBlue(pixel)))
                return true;
    return false;
}

TEST_F(StatementsCommand, AnInvoiceWithoutTermsIsDueOnItsDate)
{
    UseCompany(SmallCompanyData(R"("transactions": [
        {"kind": "invoice", "number": "401", "date": "2020-03-02", "name": "Birch Cafe",
         "lines": [{"item": "Fitting", "amount": "100.00"}]},
        {"kind": "invoice", "number": "402", "date": "2020-03-09", "name": "Birch Cafe",
         "lines": [{"item": "Fitting", "amount": "50.00"}]}])"),
               Templates::Defaults);
    Database& database = Company::Require().database;
    const auto storedDueDate = [&](const char* number) {
        return database.Value<DateType32>("SELECT due FROM targets WHERE position = 0 AND owner = ?",
                                          FindTransaction(TViewType::Invoice, number));
    };
    // The data gives no due date, so the one found here was filled in from the invoice's date when
    // the company was made.
    EXPECT_EQ(storedDueDate("401"), DateType32(2020, 3, 2));
    // As a file that was written before such invoices were given a due date holds it.
    database.Run("UPDATE targets SET due = NULL WHERE position = 0 AND owner = ?",
                 FindTransaction(TViewType::Invoice, "402"));
    // A NULL is read as the zero date. The test stops here if the update missed its row, since 402
    // would then prove nothing.
    ASSERT_TRUE(storedDueDate("402").IsZero());

    const std::filesystem::path file = TheCompany().Folder() / "march.pdf";
    const ProgramResult statements =
        RunVtforms({"statements", TheCompany().Path(), "--from", "2020-03-01", "--to", "2020-03-31", "-o", file});
    ASSERT_EQ(statements.exitCode, 0) << statements.errors;
    const PrintedPages pages = ReadPages(file);
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_THAT(pages[0].LineOf("#401."), HasSubstr("Invoice #401. Due 03/02/2020. $100.00"));
    // The stored due date is gone, so the 03/09 shown here has to come from the date of the
    // invoice.
    EXPECT_THAT(pages[0].LineOf("#402."), HasSubstr("Invoice #402. Due 03/09/2020. $50.00"));
    EXPECT_EQ(pages[0].LineOf("150.00"), "0.00 150.00 0.00 0.00 0.00 $150.00");

    // Long past due, the invoice says so with its due date and its stamp.
    const std::filesystem::path invoice = TheCompany().Folder() / "402.pdf";
    // This command is given no date, so the invoices lie in 2020 to be past due on whatever day
    // the test runs.
    ASSERT_EQ(RunVtforms({"pdf", TheCompany().Path(), "invoice", "402", "-o", invoice}).exitCode, 0);
    EXPECT_THAT(WordsStartingWith(ReadPages(invoice), "03/09/2020"), SizeIs(2));
    EXPECT_TRUE(HasRedInk(invoice));
}

} // namespace
