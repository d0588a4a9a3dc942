/*
 * Compares the printed rows of statements with ledgers small enough to add up by hand. A test
 * usually sets up a ledger, adjusts the settings in m_Run, prints, and reads the rows, addressees
 * and aging line back from the pages. The settings stay as they were left, so a second print in a
 * test builds on the first. Where something must happen between preparing and printing, or a row
 * is watched while it is built, the test calls the two steps itself, in that order and on the same
 * style.
 */
#include "statement_fixture.h"

#include "company/company.h"

using namespace testing;
using namespace StmtField;

namespace {

using StatementLines = StatementFixture;

// The dates sit on the edges of March: the last day before it, its first and last day, and the day
// after. Payment 5 leaves 150.20 of invoice 2 open. Payment 8 settles invoice 4 only in April, so
// at the end of March that invoice still counts in full.
const std::string kMarch =
    Sale("invoice", "1", "2025-11-20", "Ash:Roof", "100.10") + Sale("invoice", "2", "2026-02-28", "Ash", "200.20") +
    Sale("invoice", "3", "2026-03-01", "Ash:Roof", "300.30") +
    Sale("invoice", "4", "2026-03-05", "Ash:Porch", "40.04") + Payment("5", "2026-03-10", "Ash", "2", "50.00") +
    Sale("credit-memo", "6", "2026-03-31", "Ash:Roof", "10.01") + Sale("invoice", "7", "2026-04-01", "Ash", "999.00") +
    Payment("8", "2026-04-02", "Ash:Porch", "4", "40.04");

TEST_F(StatementLines, CarryTheBalanceThroughThePeriodJobByJob)
{
    UseLedger(kMarch);
    // The period is given back to front, and the rows must still be those of March.
    std::swap(m_Run.from, m_Run.to);
    const PrintedPages pages = Print();

    ASSERT_THAT(Addressees(pages), ElementsAre("Ash", "Beech"));
    // The balance forward is 100.10 + 200.20 = 300.30, from invoices 1 and 2. Each row then adds
    // its amount to the balance above it, across the jobs: the customer's own rows come first,
    // then Porch, then Roof. Invoice 7 and payment 8 lie after the period and do not show.
    EXPECT_THAT(Rows(pages[0]),
                ElementsAre("02/28/2026 Balance forward $300.30", "03/10/2026 Payment #5. -$50.00 $250.30",
                            "Ash:Porch-", "03/05/2026 Invoice #4. $40.04 $290.34", "Ash:Roof-",
                            "03/01/2026 Invoice #3. $300.30 $590.64", "03/31/2026 Credit #6. -$10.01 $580.63"));
    // The first column is invoices 3 and 4, 300.30 + 40.04. The second is invoice 2 less its
    // payment. The fifth is invoice 1 less the credit, 100.10 - 10.01 = 90.09. Together they make
    // the closing balance of the rows above.
    EXPECT_EQ(AgingRow(pages[0]), "340.34 150.20 0.00 0.00 90.09 $580.63");
    EXPECT_THAT(Rows(pages[1]), ElementsAre("02/28/2026 Balance forward $0.00"));
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());

    m_Run.perJob = m_Run.skipZeroBalance = true;
    std::vector<std::string> aged;
    for (const PrintedPage& page : Print())
        aged.push_back(AgingRow(page));
    // One page each for Ash, Porch and Roof, adding up to the 580.63 of the joint statement. Roof
    // has 100.10 + 300.30 - 10.01 = 390.39. Beech, at zero, is passed over.
    EXPECT_THAT(aged, ElementsAre(EndsWith(" $150.20"), EndsWith(" $40.04"), EndsWith(" $390.39")));
}

TEST_F(StatementLines, ComeInTheOrderOfTheirKindsAndTheLastKindStays)
{
    /// Writes down the kind of each row that is built.
    struct Recording : CStatementStyle
    {
        using CStatementStyle::CStatementStyle;
        // The kind is asked before the base class builds the row, while the style still stands on
        // it. Calls without a line are passed on and not written down.
        int BuildDataToPrint(PrintData& result, TEditTag* edit, const TargType* line, int index) override
        {
            if (line)
                kinds += IsDoingOpeningBalance() ? 'O'
                         : IsDoingBlankLine()    ? 'B'
                         : IsDoingJobName()      ? 'J'
                         : IsDoingTxnData()      ? 'T'
                         : IsDoingBalanceDue()   ? 'D'
                                                 : '?';
            return CStatementStyle::BuildDataToPrint(result, edit, line, index);
        }
        std::string kinds;
    };
    UseLedger(kMarch);
    CCustomStyle element = CCustomStyle::Named(kTemplate);
    // With the footer field printed, the balance due has its place there and no D row is built.
    // Without it, each statement ends in a D row, even that of Beech, which has just the opening
    // balance above it.
    for (const bool footer : {true, false}) {
        ChangeTemplate([footer](CFormStyle& style) { Field(style, kAmountDueFooter).SetIsPrinted(footer); });
        Recording style(&element);
        ASSERT_TRUE(style.PreparePrintStatements(m_Run));
        ASSERT_TRUE(style.PrintAllStatements(m_Run, m_Outcome));
        // Ash with its two jobs, then Beech with nothing in the period.
        EXPECT_EQ(style.kinds, footer ? "OTBJTBJTTO" : "OTBJTBJTTDOD");
        // The flags are not cleared after the run. They still tell the kind of the last row built,
        // which is Beech's.
        EXPECT_EQ(style.IsDoingBalanceDue(), !footer);
        EXPECT_EQ(style.IsDoingOpeningBalance(), footer);
    }
}

TEST_F(StatementLines, ShowTheBalancesInTheAmountColumnWhenNothingElseDoes)
{
    UseLedger(Sale("invoice", "1", "2026-02-01", "Beech", "5.00") +
              R"({"kind": "statement-charge", "date": "2026-03-09", "name": "Beech",
                  "lines": [{"item": "Shelf", "description": "Oak", "quantity": "3", "rate": "2.50"}]},)" +
              Sale("invoice", "2", "2026-03-10", "Beech", "1.00"));
    ChangeTemplate([](CFormStyle& style) {
        for (const STYLE_FIELDS id : {kItem, kQuantity, kRate})
            Field(style, id).SetIsPrinted(true);
        // With the balance column and the footer both off, the amount column is the one place left
        // for the opening and closing balances.
        for (const STYLE_FIELDS id : {kBalance, kAmountDueFooter})
            Field(style, id).SetIsPrinted(false);
        style.m_SetOrderAndWidthDefaults();
    });
    m_Run.skipZeroBalance = m_Run.showMemos = true;

    // 5.00 + 3 x 2.50 + 1.00 = 13.50. The balance due row carries the due date, 15 days after the
    // statement date of March 31, and not the statement date itself.
    EXPECT_THAT(Rows(Print().at(0)),
                ElementsAre("02/28/2026 Balance forward $5.00", "03/09/2026 Oak Shelf 3 $2.50 $7.50",
                            "03/10/2026 Invoice #2. $1.00", "04/15/2026 Balance due $13.50"));
}

TEST_F(StatementLines, OfOpenTransactionsShowWhatIsLeftAndCanKeepToWhatIsPastDue)
{
    UseLedger(kMarch);
    // Rows now stand for what is open, so there is no balance forward and no row for payment 5,
    // which shows as invoice 2 being down to 150.20. Beech has nothing open and gets no statement.
    m_Run.openTransactions = true;
    PrintedPages pages = Print();
    ASSERT_THAT(Addressees(pages), ElementsAre("Ash"));
    // Invoice 4 was paid after the statement date, so on that day it was open; what it shows adds up to what the
    // statement of the period ends with.
    EXPECT_THAT(Rows(pages[0]), ElementsAre("02/28/2026 Invoice #2. Orig. Amount $200.20. $150.20 $150.20",
                                            "Ash:Porch-", "03/05/2026 Invoice #4. Orig. Amount $40.04. $40.04 $190.24",
                                            "Ash:Roof-", "11/20/2025 Invoice #1. Orig. Amount $100.10. $100.10 $290.34",
                                            "03/01/2026 Invoice #3. Orig. Amount $300.30. $300.30 $590.64",
                                            "03/31/2026 Credit #6. -$10.01 $580.63"));
    EXPECT_EQ(AgingRow(pages[0]), "340.34 150.20 0.00 0.00 90.09 $580.63");

    // Invoice 2 is one day past due.
    m_Run.pastDueOnly = true;
    // Ash has 30 days to pay, so invoices 3 and 4 fall due in April and drop out, and so does the
    // credit.
    EXPECT_THAT(WordsStartingWith(Print(), "#"), ElementsAre("#2.", "#1."));
    // The limit itself does not count as past it: invoice 2, due on March 30, is exactly one day
    // late on March 31 and goes.
    m_Run.daysPastDue = 1;
    EXPECT_THAT(WordsStartingWith(Print(), "#"), ElementsAre("#1."));
}

TEST_F(StatementLines, ListTheItemsOfAnInvoiceWithItsGroupsAndTax)
{
    // Shelf comes to 3 x 1.125 = 3.375, rounded to 3.38, and is the one taxed line: 8.25% of it
    // gives 0.28. With the two sets of 20.00 and 7.00 the invoice totals 30.66.
    UseLedger(R"({"kind": "invoice", "number": "1", "date": "2026-03-02", "name": "Beech", "memo": "Spring", "lines": [
                    {"item": "Shelf", "quantity": "3", "rate": "1.125", "taxCode": "Tax"},
                    {"item": "Subtotal"},
                    {"item": "Set", "lines": [{"item": "Fitting", "quantity": "1", "rate": "20.00"}]},
                    {"item": "Set", "hideLines": true, "lines": [{"item": "Fitting", "quantity": "1", "rate": "7.00"}]}]},)",
              R"("preferences": {"salesTax": true}, "taxes": [{"name": "City", "rate": "8.25%"}],
                 "taxCodes": [{"name": "Tax", "tax": "City"}],
                 "items": [{"name": "Shelf", "type": "inventory"}, {"name": "Fitting", "type": "service"},
                           {"name": "Subtotal", "type": "subtotal"},
                           {"name": "Set", "type": "group", "description": "A set"}],)");
    m_Run.itemDetails = m_Run.showMemos = m_Run.showDueDates = m_Run.skipZeroBalance = true;

    // The rate is rounded for display, but the amount is not worked out from the rounded rate: 3 x
    // 1.13 would be 3.39. The subtotal line gets no row. A set with hidden lines shrinks to one
    // row with its description, where the other one has a heading and a total.
    EXPECT_THAT(Rows(Print().at(0)),
                ElementsAre(_, "03/02/2026 Invoice #1. Due 03/17/2026. $30.66 $30.66", "Spring",
                            "--- Shelf, 3.00 @ $1.13 = 3.38", "=== Set", "--- Fitting $20.00", "=== Total Set $20.00",
                            "--- A set $7.00", "--- Tax: City @ 8.25% = 0.28"));
}

TEST_F(StatementLines, OfAChargeWithoutNumberStartWithTheSeparatorOfItsMemo)
{
    UseLedger(R"({"kind": "statement-charge", "date": "2026-03-09", "name": "Beech",
                  "lines": [{"item": "Shelf", "description": "Oak", "quantity": "3", "rate": "2.50"}]},)");
    // Without item details the same charge prints "Oak Shelf" in one row, as in the test of the
    // amount column. With them, the item moves to a detail row of its own.
    m_Run.skipZeroBalance = m_Run.showMemos = m_Run.itemDetails = true;
    // With the item details, the memo goes below an empty first line.
    EXPECT_THAT(Rows(Print().at(0)), ElementsAre(_, "03/09/2026 $7.50 $7.50", "Oak", "--- Shelf, 3.00 @ $2.50 = 7.50"));
}

TEST_F(StatementLines, OfAForeignCustomerAreInItsCurrency)
{
    UseCompany(SmallCompanyData(R"(
        "currencies": [{"name": "USD", "symbol": "$"}, {"name": "GBP", "symbol": "£"}],
        "customers": [{"name": "Ash", "currency": "GBP"}], "transactions": [
            {"kind": "invoice", "number": "1", "date": "2026-03-02", "name": "Ash",
             "lines": [{"item": "Shelf", "quantity": "2", "rate": "2.50"}]}])"));
    // The company is set up anew here and not through UseLedger, so the template is stored by hand
    // before printing.
    StoreTemplate(*NewTemplate(CustomFormType::Statement), kTemplate);
    m_Run.openTransactions = m_Run.itemDetails = true;
    const PrintedPage page = Print().at(0);
    // Amounts inside the text carry the currency code, those in the columns its symbol.
    EXPECT_THAT(Rows(page), ElementsAre("03/02/2026 Invoice #1. Orig. Amount GBP 5.00. £5.00 £5.00",
                                        "--- Shelf, 2.00 @ GBP 2.50 = 5.00"));
    EXPECT_THAT(AgingRow(page), EndsWith(" £5.00"));
}

TEST_F(StatementLines, BreakPagesCleanlyWithTheAgingOnTheLastOneOnly)
{
    std::string invoices;
    for (int number = 1; number <= 80; ++number)
        invoices += Sale("invoice", std::to_string(number), "2026-03-02", "Ash", "12.50");
    UseLedger(invoices + Sale("invoice", "81", "2026-03-02", "Beech", "1.00"));
    ChangeTemplate([](CFormStyle& style) {
        UsePaper(style, PaperSize::kA4);
        for (const STYLE_FIELDS id : {kTerms, kDueDate, kRep, kAccountNumber})
            Field(style, id).SetIsPrinted(true);
    });
    m_Run.openTransactions = m_Run.itemDetails = true;
    const PrintedPages pages = Print();

    // Makes sure that Ash's statement really breaks across several pages; otherwise the checks
    // below would prove little.
    ASSERT_GT(pages.size(), 4u);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    // Equal counts on each page mean that no page break parts an invoice from its item row.
    for (const PrintedPage& page : pages)
        EXPECT_EQ(WordsStartingWith({page}, "Invoice").size(), WordsStartingWith({page}, "---").size());
    EXPECT_EQ(WordsStartingWith(pages, "Invoice").size(), 81u);
    // Page numbers count from 1 here: the aging stands on Ash's last page and on Beech's single
    // one. Ash's total there is 80 x 12.50 = 1,000.00.
    EXPECT_THAT(PagesContaining(pages, "Current"), ElementsAre(pages.size() - 1, pages.size()));
    EXPECT_THAT(AgingRow(pages[pages.size() - 2]), EndsWith(" $1,000.00"));
    EXPECT_TRUE(pages[0].Contains("04/30/2026"));
}

TEST_F(StatementLines, OfATransactionThatIsGoneKeepItsAmountAndBorrowNothing)
{
    UseLedger(Sale("invoice", "1", "2026-03-02", "Ash", "5.00") + Sale("invoice", "2", "2026-03-03", "Beech", "7.00"));
    m_Run.itemDetails = true;
    const StylePtr style = ReadTemplate(kTemplate);
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    // The invoice must vanish after the lines were prepared and before they are printed, which is
    // why Print() is not used.
    Company::Require().database.Run("DELETE FROM transactions WHERE number = '2'");
    ASSERT_TRUE(Statement(style).PrintAllStatements(m_Run, m_Outcome));
    // The amount comes from the prepared line and survives. The date, number and items are left
    // empty and not taken from Ash's invoice, printed just before.
    EXPECT_THAT(Rows(m_Printer.TakePages().at(1)), ElementsAre(_, "Invoice $7.00 $7.00"));
}

TEST_F(StatementLines, OfAReminderBringNothingForward)
{
    UseLedger(Sale("invoice", "1", "2026-03-02", "Ash", "5.00"));
    m_Run.from = DateType32(1901, 1, 1);
    // However early the period starts, the row of the balance forward stays. It takes the setting
    // below to drop it.
    EXPECT_THAT(Rows(Print().at(0)), SizeIs(2));
    OverrideSetting(IniFile::Remote, "ReminderEmail", "FlowEnabled", "on");
    EXPECT_THAT(Rows(Print().at(0)), ElementsAre("03/02/2026 Invoice #1. $5.00 $5.00"));
}

} // namespace
