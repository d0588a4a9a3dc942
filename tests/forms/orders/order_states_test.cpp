/*
 * Checks which state a sales order is in and whether a picture is stamped on it. Each case is
 * looked at in up to three places: the state that the order reports, the picture handed over for
 * printing, and the number of pictures stored in the printed PDF.
 */
#include "forms/orders/order_fields.h"
#include "order_fixture.h"

using namespace testing;

namespace {

class OrderStates : public OrderFixture
{
protected:
    OrderStates() : OrderFixture(CustomFormType::SalesOrder) {}

    /// How many pictures the printed order holds.
    int PicturesPrinted()
    {
        // Printing to a named file keeps the PDF, so that its pictures can be counted afterwards.
        const std::filesystem::path file = TheCompany().Folder() / "order.pdf";
        EXPECT_THAT(PrintToPages(*m_Style, *m_Order, file), SizeIs(1));
        return CountStoredPictures(file);
    }
};

TEST_F(OrderStates, OnlyAnOrderInvoicedInFullOrClosedByHandIsStamped)
{
    // An `art` of 0 means no stamp. Invoicing 4 of 4 gives the full stamp; closing by hand after 1
    // of 4 gives the closed one; 1 of 4 without closing gives a state but no stamp.
    const struct
    {
        std::string members;
        OrderStamp state;
        int art;
    } cases[]{
        {R"("lines": [{"item": "Shelf", "quantity": "4", "rate": "5"}])", OrderStamp::None, 0},
        {R"("lines": [{"item": "Shelf", "quantity": "4", "rate": "5", "invoiced": "4"}])", OrderStamp::InvoicedInFull,
         StampArt::kInvoicedInFull},
        {R"("closed": true, "lines": [{"item": "Shelf", "quantity": "4", "rate": "5", "invoiced": "1"}])",
         OrderStamp::Closed, StampArt::kClosed},
        {R"("lines": [{"item": "Shelf", "quantity": "4", "rate": "5", "invoiced": "1"}, {"item": "Fitting"}])",
         OrderStamp::PartlyInvoiced, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.members);
        UseOrder(each.members);
        EXPECT_EQ(m_Order->GetTEditHandle()->GetStampState(), each.state);
        EXPECT_EQ(Stamp(), FormFixedArtField::GetArt(each.art));
        EXPECT_EQ(PicturesPrinted(), each.art == 0 ? 0 : 1);
    }
}

TEST_F(OrderStates, AnOrderInvoicedInPartFromAnInvoiceIsNotStamped)
{
    // The order itself says nothing about invoicing. The 3 of 4 come from an invoice line that
    // names order 1.
    UseOrder(R"("lines": [{"item": "Shelf", "quantity": "4", "rate": "5"}])", {},
             R"({"kind": "invoice", "number": "9", "date": "2026-03-04", "name": "Birch Cafe",
                 "lines": [{"item": "Shelf", "quantity": "3", "salesOrder": "1"}]})");
    EXPECT_EQ(m_Order->GetTEditHandle()->GetStampState(), OrderStamp::PartlyInvoiced);
    EXPECT_EQ(PicturesPrinted(), 0);
}

} // namespace
