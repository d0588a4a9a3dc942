/*
 * Checks the sales order's default template, its printed pages, its pick list and the values of
 * single fields. Most tests build an order from data text, choose the fields to print, print, and
 * compare whole lines of the page. A recurring theme is that tracking columns with nothing to say
 * are hidden for one print only, so the template must have them back afterwards, whether the print
 * succeeded, gave no page or was one of several in a file. Saved and unsaved orders differ here,
 * so the unsaved state is set after the order is opened and before it is printed.
 */
#include "application/pdf_export.h"
#include "forms/orders/order_fields.h"
#include "forms/orders/sales_order_style.h"
#include "graphics/surface.h"
#include "host/company/ledger.h"
#include "host/graphics/device_context.h"
#include "order_fixture.h"

using namespace testing;

namespace {

// `more` continues the line's object and so begins with a comma.
std::string Shelves(const std::string& more = {})
{
    return R"("lines": [{"item": "Shelf", "description": "Oak", "quantity": "10", "rate": "50.00")" + more + "}]";
}

class SalesOrder : public OrderFixture
{
protected:
    SalesOrder() : OrderFixture(CustomFormType::SalesOrder) {}

    // The cast holds because the fixture makes m_Style as a template of the sales order kind.
    SalesOrderStyle& Style() { return static_cast<SalesOrderStyle&>(*m_Style); }
    static int FooterRow(STYLE_FIELDS id)
    {
        // Builds a new style for each call, so the row follows the preferences in force now and
        // not those that m_Style was made under.
        return SalesOrderStyle().GetFieldManager().GetFooterFieldByID(id)->GetFooterRowNumber();
    }
};

TEST_F(SalesOrder, DefaultsFollowTheCompany)
{
    UseOrder(Shelves());
    EXPECT_THAT(m_Style->GetFieldManager().GetFields(), SizeIs(96));
    EXPECT_THAT(ColumnOrder(*m_Style), ElementsAre(ITEM, DESC, QTY, RATE, ITEMPONUMBER, AMOUNT));
    EXPECT_EQ(FooterRow(SIGNATURE), 4);
    EXPECT_EQ(Field(*m_Style, SERIALLOTNUMBER).GetDefaultTitle(), "");
    EXPECT_FALSE(m_Style->m_FieldInUse(BALANCEDUE) || Field(*m_Style, PREPAYMENT).CanBeAddedByUser());

    UseOrder(Shelves(), R"("preferences": {"salesTax": true, "prepayments": true, "sites": true, "bins": true,
                                           "lotNumbers": true, "pickWorkflow": true})");
    EXPECT_THAT(ColumnOrder(*m_Style), ElementsAre(ITEM, DESC, QTY, SERIALLOTNUMBER, INVENTORYSITE, RSB, PICKEDSTATUS,
                                                   PICKEDQTY, RATE, ITEMPONUMBER, AMOUNT, TAX_CODE));
    // With prepayments on, the signature sits two rows lower than the 4 above.
    EXPECT_EQ(FooterRow(SIGNATURE), 6);
    EXPECT_THAT(Field(*m_Style, SERIALLOTNUMBER).GetDefaultTitle(), HasSubstr("Lot"));
    EXPECT_TRUE(Field(*m_Style, BALANCEDUE).GetIsOnScreen() && Field(*m_Style, PREPAYMENT).CanBeAddedByUser());
    // The balance starts on screen but not in print.
    EXPECT_FALSE(m_Style->IsFieldPrinted(BALANCEDUE));
    StoreTemplate(*m_Style, "Mine");
    EXPECT_TRUE(ReadTemplate("Mine")->VerifyRecord(false));
}

TEST_F(SalesOrder, TrackingColumnsPrintOnlyWhenTheyHaveSomethingToSay)
{
    // An unsaved order shows neither tracking column. A saved one shows what was invoiced, even 0,
    // but a back order only between none and all: 6 of 10 leaves 4, while 10 of 10 leaves nothing
    // to show.
    const struct
    {
        std::string line;
        bool saved;
        std::string heads;
        std::string row;
        int stamp;
    } cases[] = {
        {"", false, "Rate Amount", "10 50.00 500.00", 0},
        {"", true, "Rate Invoiced Amount", "10 50.00 0 500.00", 0},
        {R"(, "invoiced": "6")", true, "Rate Invoiced Back Ordered Amount", "10 50.00 6 4 500.00", 0},
        {R"(, "invoiced": "10")", true, "Rate Invoiced Amount", "10 50.00 10 500.00", StampArt::kInvoicedInFull},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row);
        UseOrder(Shelves(each.line));
        PrintFields(*m_Style, {INVOICEDQTY, BACKORDERQTY});
        if (!each.saved)
            MakeUnsaved();
        const PrintedPage page = Print();
        EXPECT_EQ(page.LineOf("Description"), "Item Description Ordered " + each.heads);
        EXPECT_EQ(page.LineOf("Oak"), "Shelf Oak " + each.row);
        EXPECT_EQ(Stamp(), FormFixedArtField::GetArt(each.stamp));
        // The columns were hidden for the print alone; the template still has them set to print.
        EXPECT_TRUE(m_Style->IsFieldPrinted(INVOICEDQTY) && m_Style->IsFieldPrinted(BACKORDERQTY));
    }
    UseOrder(R"("closed": true, )" + Shelves());
    EXPECT_EQ(Stamp(), FormFixedArtField::GetArt(StampArt::kClosed));
}

TEST_F(SalesOrder, EachOrderOfOneFileDecidesAboutItsOwnColumns)
{
    const auto order = [](const std::string& number, const std::string& line) {
        return R"({"kind": "sales-order", "name": "Birch Cafe", "date": "2026-03-03", "number": ")" + number + "\", " +
               Shelves(line) + "}";
    };
    // UseOrder makes order 1 with nothing invoiced, and 2 and 3 follow in the same file. Only
    // order 2 has a back order.
    UseOrder(Shelves(), {}, order("2", R"(, "invoiced": "6")") + "," + order("3", {}));
    PrintFields(*m_Style, {INVOICEDQTY, BACKORDERQTY});
    StoreTemplate(*m_Style, "Tracking");

    const std::filesystem::path file = TheCompany().Folder() / "orders.pdf";
    ExportPdf({m_Kind, ListTransactions(TViewType::SalesOrder), CCustomStyle::Named("Tracking"), file});
    std::vector<std::string> rows;
    for (const PrintedPage& page : ReadPages(file))
        rows.push_back(page.LineOf("Oak"));
    // One template serves all the orders. The middle one gets its back order column although the
    // first had hidden it, and the last one must hide it again.
    EXPECT_THAT(rows, ElementsAre("Shelf Oak 10 50.00 0 500.00", "Shelf Oak 10 50.00 6 4 500.00",
                                  "Shelf Oak 10 50.00 0 500.00"));
}

TEST_F(SalesOrder, APrintIntoAWindowHidesNoColumnUntilItsCallerSaysThatItHasDrawn)
{
    // Notes, as each table begins to print, whether both tracking columns are still set to print,
    // then lets the base class carry on.
    struct WatchedStyle : SalesOrderStyle
    {
        bool PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job) override
        {
            hadColumns.push_back(IsFieldPrinted(INVOICEDQTY) && IsFieldPrinted(BACKORDERQTY));
            return SalesOrderStyle::PrintTableData(userData, info, job);
        }
        /// As the customization preview does once it has drawn.
        void Drawn() { m_PrintIntoWindow = false; }
        std::vector<bool> hadColumns;
    };
    UseOrder(Shelves());
    // An ordinary print of an unsaved order would hide both columns, so a column that stays has
    // stayed because of the window.
    MakeUnsaved();
    WatchedStyle style;
    ASSERT_TRUE(style.m_Read(style.m_GetStyleName(), true, true));
    PrintFields(style, {INVOICEDQTY, BACKORDERQTY});

    Surface surface({170, 220});
    DeviceContext dc(surface);
    style.PrintForm(nullptr, m_Order->GetTEditHandle(), true, DoRegisterFlagTag::IntoDevice, &dc, {0, 0, 170, 220});
    // The window print leaves its mark on the template for whatever prints next.
    PrintToPages(style, *m_Order);
    style.Drawn();
    PrintToPages(style, *m_Order);
    // The window print keeps the columns, and so does the next print, as m_PrintIntoWindow is
    // still set. Once Drawn clears it, the third print hides them.
    EXPECT_THAT(style.hadColumns, ElementsAre(true, true, false));
}

TEST_F(SalesOrder, PlacedColumnsCloseUpForOneJobHoweverItEnds)
{
    UseOrder(Shelves());
    PrintFields(*m_Style, {INVOICEDQTY, BACKORDERQTY});
    m_Style->SetAttributesDefaults(true);
    MarkAsDesigned(*m_Style);
    // Taken before anything prints, to compare with the place after the jobs below.
    const D_RECT before = Column(*m_Style, INVOICEDQTY).GetDataRes(0).GetRect();
    // The order is still saved here, so the invoiced column prints and takes up width.
    const double rateAmongAll = Print().Word("Rate").left;

    MakeUnsaved();
    // Unsaved, the order prints neither column, and the others share the room: Rate starts clearly
    // further right.
    EXPECT_GT(Print().Word("Rate").left, rateAmongAll + 20);
    // A job that yields no page must put the columns back as well, both their print setting and
    // their place.
    UseTinyPaper(*m_Style);
    EXPECT_THAT(PrintToPages(*m_Style, *m_Order), IsEmpty());

    EXPECT_TRUE(m_Style->IsFieldPrinted(INVOICEDQTY) && m_Style->IsFieldPrinted(BACKORDERQTY));
    const D_RECT after = Column(*m_Style, INVOICEDQTY).GetDataRes(0).GetRect();
    // The place may be off by a sixteenth, as closing up and restoring need not give exactly the
    // same numbers.
    EXPECT_NEAR(after.left, before.left, kUnitsPerSixteenth);
    EXPECT_NEAR(after.right, before.right, kUnitsPerSixteenth);
}

TEST_F(SalesOrder, APickListHasWhatIsStillToBePickedInTheUnitsThatItIsPickedIn)
{
    // Each line stands for one case and is found by its description: another unit, too little
    // stock, stock below zero, an item without stock, and then lines that a pick list leaves out.
    UseOrder(R"("lines": [
        {"item": "Bracket", "description": "Boxed", "quantity": "2", "unit": "box", "rate": "60.00"},
        {"item": "Shelf", "description": "Short", "quantity": "5", "rate": "1.00"},
        {"item": "Stool", "description": "Overdrawn", "quantity": "5", "rate": "1.00"},
        {"item": "Wax", "description": "Unstocked", "quantity": "1", "rate": "1.00"},
        {"item": "Shelf", "description": "Gone", "quantity": "1", "invoiced": "1"},
        {"item": "Shelf", "description": "Dropped", "quantity": "1", "closed": true},
        {"item": "Fitting", "description": "Labour", "quantity": "1"}])",
             R"("preferences": {"unitsOfMeasure": "multiple", "buildsReduceAvailable": true},
                "units": ["each", {"name": "box", "baseUnits": "12", "pickedIn": "each"}],
                "items": ["Fitting", {"name": "Wax", "type": "non-inventory"},
                          {"name": "Bracket", "type": "inventory", "onHand": "100"},
                          {"name": "Shelf", "type": "inventory", "onHand": "4", "heldForBuilds": "1"},
                          {"name": "Stool", "type": "inventory", "onHand": "-2"}])");
    PrintFields(*m_Style, {TOPICKQTY, QTYPICKED, BACKORDERQTY, INVOICEDQTY});
    MakeUnsaved();
    // An ordinary print keeps the unit that was sold, 2 boxes at 60.00.
    EXPECT_EQ(Print().LineOf("Boxed"), "Bracket Boxed 2 box 60.00 2 120.00");

    TestPrinter printer;
    // PrintToPages gives the ordinary form, so the pick list is printed through this call and
    // collected from the test printer.
    ASSERT_TRUE(Style().PrintForm(nullptr, m_Order->GetTEditHandle(), false, true));
    const PrintedPage page = printer.TakePages().at(0);
    // A box holds 12, so 2 boxes become 24 each, the rate becomes 60.00 / 12 = 5.00 and the amount
    // stays 120.00.
    EXPECT_EQ(page.LineOf("Boxed"), "Bracket Boxed 24 each 5.00 24 24 120.00");
    // 4 on hand less 1 held for builds leaves 3 to pick of the 5.
    EXPECT_EQ(page.LineOf("Short"), "Shelf Short 5 1.00 3 5 5.00");
    // Stock of -2 gives 0 to pick, not a negative number.
    EXPECT_EQ(page.LineOf("Overdrawn"), "Stool Overdrawn 5 1.00 0 5 5.00");
    EXPECT_TRUE(page.Contains("Unstocked"));
    // Gone is fully invoiced, Dropped is closed and Labour is a Fitting. The last word is the
    // heading of the invoiced column, which a pick list does not print.
    for (const char* leftOut : {"Gone", "Dropped", "Labour", "Invoiced"})
        EXPECT_FALSE(page.Contains(leftOut)) << leftOut;

    StoreTemplate(*m_Style, "Picking");
    // Naming the template in the preference is enough to make an ordinary export come out as a
    // pick list.
    SetPreference("pickListTemplate", "Picking");
    // Looks the order up in the file, because the open copy was marked as unsaved above.
    const RecNum order = FindTransaction(TViewType::SalesOrder, "1");
    const std::filesystem::path file = TheCompany().Folder() / "picking.pdf";
    ExportPdf({m_Kind, {&order, 1}, CCustomStyle::Named("Picking"), file});
    EXPECT_THAT(ReadPages(file).at(0).Text(), AllOf(HasSubstr("each"), Not(HasSubstr("Labour"))));
}

TEST_F(SalesOrder, TheRateIncludesTheMarkupAndALinkedOrderIsReported)
{
    UseOrder(R"("lines": [{"item": "Shelf", "quantity": "3", "rate": "8.00", "markup": "25%", "purchaseOrder": "4711"},
                          {"item": "Fitting", "rate": "20.00", "markup": "50%"},
                          {"item": "Shelf", "quantity": "0", "rate": "8.00", "markup": "25%"}])");
    // 8.00 plus 25% is 10.00, and 20.00 plus 50% is 30.00 even though that line gives no quantity.
    // A quantity of 0 leaves the rate at 8.00.
    EXPECT_EQ(Value(RATE, 1), "10.00");
    EXPECT_EQ(Value(RATE, 2), "30.00");
    EXPECT_EQ(Value(RATE, 3), "8.00");

    PrintFields(*m_Style, {ITEMPONUMBER});
    // The recorder has to exist before the print, which is what writes the entries.
    const LogRecorder log;
    EXPECT_TRUE(Print().Contains("4711"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("SOPOLINK")).Times(1));
    EXPECT_THAT(log.lines, Contains(HasSubstr("4711;")));
}

TEST_F(SalesOrder, TheMessageIsCutBeforeItsCarriageReturnsGo)
{
    // The first message is cut after 50 + 5 + 47 = 102 characters. Taking the returns out first
    // would have kept 51 characters of the second line instead of 47.
    const std::string line(50, 'm');
    const struct
    {
        std::string message;
        std::string printed;
    } cases[] = {
        // Cut at 102, four returns go, and the last line gets its line feed.
        {line + R"(\r\r\r\r\n)" + line + "xyz", line + "\n" + line.substr(0, 47) + "\n"},
        // Full after the cut: no room for the line feed.
        {line + R"(\n)" + line + "abc", line + "\n" + line + "a"},
        {"Thank you", "Thank you"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.printed);
        // The raw strings hold the escapes as text, and they turn into real returns and line feeds
        // when the data is read.
        UseOrder(R"("message": ")" + each.message + "\", " + Shelves());
        EXPECT_EQ(Value(MSG), each.printed);
    }
}

TEST_F(SalesOrder, TheFooterTakesOffPrepaymentsOnlyWhileTheCompanyUsesThem)
{
    UseOrder(Shelves(), R"("preferences": {"prepayments": true})",
             R"({"kind": "payment", "date": "2026-03-03", "name": "Birch Cafe",
                 "applied": [{"salesOrder": "1", "amount": "100.00"}]})");
    PrintFields(*m_Style, {PREPAYMENT, BALANCEDUE, SIGNATURE});
    const PrintedPage page = Print();
    EXPECT_THAT(page.LineOf("Total"), EndsWith("$500.00"));
    EXPECT_THAT(page.LineOf("Prepayments"), EndsWith("-$100.00"));
    // 500.00 less the payment of 100.00 that was applied to this order.
    EXPECT_THAT(page.LineOf("Balance"), EndsWith("$400.00"));
    // The signature line must come below the balance and not run into it.
    EXPECT_GT(page.Word(FormSignatureField::kLine).top, page.Word("Balance").bottom);
    EXPECT_THAT(LayoutProblems({page}), IsEmpty());

    // The payment is still in the file. Turning the preference off alone brings the prepayment to
    // zero and the balance back to the full total.
    SetPreference("prepayments", "off");
    EXPECT_EQ(Value(PREPAYMENT), "$0.00");
    EXPECT_EQ(Value(BALANCEDUE), "$500.00");
}

} // namespace
