/*
 * Checks the two templates for invoices made from sales orders, one for a single order and one for
 * several. The tests print an invoice of two orders, follow a template through creation, renaming,
 * deletion and a failed write, and read the default columns of a company with many features turned
 * on.
 */
#include "app/default_templates.h"
#include "forms/orders/order_invoice_styles.h"
#include "support/invoice_fixture.h"

using namespace testing;

namespace {

using OrderInvoiceStyles = InvoiceFixture;

TEST_F(OrderInvoiceStyles, AnInvoiceOfTwoOrdersShowsEachLineWithItsOrder)
{
    UseInvoices(R"(
        {"kind": "sales-order", "number": "301", "date": "2026-03-01", "name": "Birch Cafe",
         "lines": [{"item": "Shelf", "quantity": "10", "rate": "2.00"}]},
        {"kind": "sales-order", "number": "302", "date": "2026-03-01", "name": "Birch Cafe",
         "lines": [{"item": "Fitting", "quantity": "1", "rate": "7.00"}]},)" +
                InvoiceData("1", R"("lines": [{"item": "Shelf", "salesOrder": "301", "quantity": "6", "rate": "2.00"},
                                {"item": "Fitting", "salesOrder": "302", "quantity": "1", "rate": "7.00"}])"));
    AssignOrderInvoiceTemplates();
    const StylePtr style = ReadStyle(PrefGetPrefHandle()->GetStyle(TemplateUse::SOsInvoice));
    ASSERT_TRUE(style);
    const PrintedPages pages = PrintToPages(*Invoice());
    // Of the 10 ordered, 0 were invoiced before and 6 are invoiced now, which leaves 4, and 6 *
    // 2.00 = 12.00.
    EXPECT_EQ(pages.at(0).LineOf("Shelf"), "Shelf 301 10 0 4 6 2.00 12.00");
    EXPECT_EQ(pages.at(0).LineOf("Fitting"), "Fitting 302 1 0 0 1 7.00 7.00");
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    EXPECT_FALSE(style->m_FieldInUse(SONUM));
}

TEST_F(OrderInvoiceStyles, EachIsMadeOnceAndFoundAgain)
{
    CCustomStyle one;
    CCustomStyle several;
    CCustomStyle again;
    StoreTemplate(*NewTemplate(), "Sales Order Invoice");
    // The stored plain template is taken because of its name. That SOQTY is not in use shows that
    // no new one was made in its place.
    EXPECT_EQ(CreateSOInvoiceStyle(&one), CCustomStyle::Named("Sales Order Invoice"));
    EXPECT_FALSE(ReadStyle(one)->m_FieldInUse(SOQTY));

    // The new name must not lead to a second template: the next call still has to find this one.
    CreateSOsInvoiceStyle(&several).SetName("Renamed");
    ASSERT_TRUE(several.Save());
    EXPECT_EQ(CreateSOsInvoiceStyle(&again), several);
    EXPECT_THAT(ListCustomStyles(), SizeIs(2));

    // With the template gone, the next call has to make one. While writes fail it must give an
    // invalid style, and once they work again a complete one.
    ASSERT_TRUE(several.DeleteElement());
    {
        const FailingWrites failing;
        const MessageRecorder messages;
        EXPECT_FALSE(CreateSOsInvoiceStyle(&again).IsValid());
    }
    EXPECT_TRUE(ReadStyle(CreateSOsInvoiceStyle(&again))->IsFieldPrinted(SONO));
}

TEST_F(OrderInvoiceStyles, EveryColumnOfTheCompanysFeaturesHasAPlaceOfItsOwn)
{
    UseCompany(SmallCompanyData(R"("preferences": {"salesTax": true, "sites": true, "bins": true, "serialNumbers": true,
                                                   "unitsOfMeasure": "single", "enhancedPricing": true})"));
    CCustomStyle record;
    const StylePtr style = ReadStyle(CreateSOInvoiceStyle(&record));
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(ITEM, DESC, INVENTORYSITE, RSB, SOQTY, PREVINVQTY, BACKORDERQTY, QTY,
                                                 SERIALLOTNUMBER, UOM, BASERATE, RATE, AMOUNT, TAX_CODE));
    StyleEditTag edit;
    // Null means that no two columns share an order number.
    EXPECT_EQ(style->m_FindDuplicateOrders(edit), nullptr);
    EXPECT_TRUE(style->IsFieldPrinted(SONUM));
}

} // namespace
