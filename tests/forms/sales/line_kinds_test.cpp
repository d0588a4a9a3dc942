/*
 * Checks the "gainLoss" line of a transaction in the company data. Such a line is kept as a target
 * and counts towards the total, but gets no row on the printed form; data that gives it an item or
 * leaves out its amount is refused when the company is loaded.
 */
#include "support/form_printing.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using LineKinds = CompanyFixture;

TEST_F(LineKinds, AGainOrLossLineCountsButIsNotPrinted)
{
    UseCompany(SmallCompanyData(R"("transactions": [{"kind": "invoice", "number": "7", "date": "2026-03-02",
        "name": "Birch Cafe", "lines": [{"item": "Shelf", "description": "Oak", "quantity": "2", "rate": "12.50"},
                                        {"gainLoss": true, "description": "Exchange difference", "amount": "1.50"},
                                        {"item": "Fitting", "description": "Brass", "amount": "4.00"}]}])"),
               Templates::Defaults);
    const auto invoice = OpenTransaction(TViewType::Invoice, "7");
    ASSERT_EQ(invoice->GetTrans().GetNumTargets(), 3);
    // Targets are counted from 1, so number 2 is the second line of the data.
    EXPECT_TRUE(invoice->GetTrans().GetTarget(2)->IsGainLossTarget());
    EXPECT_FALSE(invoice->GetTrans().GetTarget(1)->IsGainLossTarget());

    const PrintedPages pages = PrintToPages(*invoice);
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_FALSE(pages[0].Contains("Exchange"));
    EXPECT_EQ(pages[0].LineOf("Oak"), "Oak 2 12.50 25.00");
    EXPECT_EQ(pages[0].LineOf("Brass"), "Brass 4.00");
    // 25.00 + 1.50 + 4.00 = 30.50. The two rows that are printed add up to 29.00, so the hidden
    // line is in the total.
    EXPECT_TRUE(pages[0].Contains("$30.50"));
}

TEST_F(LineKinds, AGainOrLossLineNeedsAnAmountAndNoItem)
{
    // The first line has an item that it must not have and the second lacks its amount. Both break
    // the same rule and get the same message.
    for (const char* line : {R"({"gainLoss": true, "item": "Shelf", "amount": "1.00"})", R"({"gainLoss": true})"}) {
        const TempFolder folder;
        try {
            TempCompany(SmallCompanyData(R"("transactions": [{"kind": "invoice", "number": "7", "date": "2026-03-02",
                "name": "Birch Cafe", "lines": [)" +
                                         std::string(line) + "]}]"));
            // Reached just when the company was loaded in spite of the bad line.
            ADD_FAILURE() << line;
        } catch (const CompanyError& error) {
            EXPECT_STREQ(error.what(), R"(In invoice "7", line 1, a "gainLoss" line has an "amount" and no "item".)");
        }
    }
}

} // namespace
