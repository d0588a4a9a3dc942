/*
 * Prints one stored estimate twice, first with the company's default template and then with the
 * prepayment and balance fields switched on, and checks the text on the pages. Both passes use the
 * same open transaction.
 */
#include "host/company/preferences.h"
#include "support/form_printing.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using Estimate = CompanyFixture;

TEST_F(Estimate, IsStoredAndPrintedLikeTheLibrarysOwnKinds)
{
    UseCompany(SmallCompanyData(R"("preferences": {"prepayments": true}, "transactions": [
        {"kind": "estimate", "number": "201", "date": "2026-03-02", "name": "Birch Cafe", )" +
                                NumberedLines(60) + R"(},
        {"kind": "payment", "date": "2026-03-03", "name": "Birch Cafe",
         "applied": [{"estimate": "201", "amount": "100.00"}]}])"),
               Templates::Defaults);
    const auto estimate = OpenTransaction(TViewType::Estimate, "201");
    const PrintedPages pages = PrintToPages(*estimate);
    ASSERT_GT(pages.size(), 1U);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    EXPECT_TRUE(pages[0].Contains("Estimate #"));
    EXPECT_EQ(pages[0].LineOf("Line1"), "Line1 1 12.50 12.50");
    // Sixty lines at 12.50 make 750.00, and the total stands on the last page alone.
    EXPECT_THAT(PagesContaining(pages, "$750.00"), ElementsAre(pages.size()));

    const StylePtr style = ReadDefaultTemplate(CustomFormType::Estimate);
    PrintFields(*style, {PREPAYMENT, BALANCEDUE});
    const PrintedPage last = PrintToPages(*style, *estimate).back();
    EXPECT_EQ(last.LineOf("Prepayments"), "Prepayments -$100.00");
    // The payment applied to the estimate comes off the total: 750.00 less 100.00 leaves 650.00.
    EXPECT_EQ(last.LineOf("Balance"), "Balance Due $650.00");
}

} // namespace
