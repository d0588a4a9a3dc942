/*
 * Prints an invoice that bills part of one sales order and measures its column headings on the
 * first page. The word Item serves as the yardstick: its height sets the band to search, and its
 * type size is what the others must match.
 */
#include "app/default_templates.h"
#include "support/invoice_fixture.h"

using namespace testing;

namespace {

using OrderInvoiceHeadings = InvoiceFixture;

// The columns are narrow, so a heading takes two lines rather than a smaller type.
TEST_F(OrderInvoiceHeadings, EveryHeadingOfTheColumnsPrintsInTheSameSize)
{
    UseInvoices(
        R"(
        {"kind": "sales-order", "number": "301", "date": "2026-03-01", "name": "Birch Cafe",
         "lines": [{"item": "Shelf", "quantity": "10", "rate": "2.00"}]},)" +
        InvoiceData("1", R"("lines": [{"item": "Shelf", "salesOrder": "301", "quantity": "6", "rate": "2.00"}])"));
    AssignOrderInvoiceTemplates();
    const PrintedPages pages = PrintToPages(*Invoice());
    ASSERT_THAT(pages, Not(IsEmpty()));
    const PageWord& item = pages[0].Word("Item");
    const double lineHeight = item.bottom - item.top;
    std::vector<std::string> headings;
    for (const PageWord& word : pages[0].words) {
        // The band runs from two line heights above Item to one unit below it, so both lines of a
        // tall heading are caught.
        if (word.bottom <= item.bottom + 1 && word.top >= item.top - 2 * lineHeight) {
            headings.push_back(word.text);
            EXPECT_EQ(word.fontSize, item.fontSize) << word;
        }
    }
    // Words beyond these may be in the band too.
    EXPECT_THAT(headings, IsSupersetOf({"Item", "Description", "Ordered", "Prev.", "Invoiced", "Rate", "Amount"}));
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
}

} // namespace
