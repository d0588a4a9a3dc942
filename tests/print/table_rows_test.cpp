/*
 * Prints invoices built from JSON text and compares the words in the rows of their item tables. A
 * test gives UseInvoices the documents and further company members, takes a template, sets its
 * fields or switches, and prints to pages on which LineOf finds a row by one of its words. The
 * company comes first, since the invoices are read from it. A style changed between two prints of
 * one test counts for the second print.
 */
#include "support/invoice_fixture.h"

using namespace testing;

namespace {

// In SmallCompanyData a given "items" member replaces the ready-made list whole, which is why
// Shelf and Fitting are named again beside the groups.
const std::string kItems = R"("items": [{"name": "Shelf", "type": "inventory"}, {"name": "Fitting", "type": "service"},
                                        {"name": "Kit", "type": "group"}, {"name": "Bundle", "type": "group"}])";

// The tax code points at County, so a line of 50.00 with this code is taxed 50.00 * 8% = 4.00.
const std::string kTaxes = R"("preferences": {"salesTax": true},
    "taxes": [{"name": "County", "rate": "8%"}], "taxCodes": [{"name": "Tax", "tax": "County"}])";

class TableRows : public InvoiceFixture
{
protected:
    /// The only page of an invoice, with these fields printed too.
    static PrintedPage Page(std::initializer_list<STYLE_FIELDS> fields = {}, std::string_view number = "1")
    {
        const StylePtr style = ReadDefaultTemplate();
        PrintFields(*style, fields);
        // at(0) throws when no page was printed, which fails the test at once.
        return PrintToPages(*style, *Invoice(number)).at(0);
    }
};

TEST_F(TableRows, AHiddenGroupPrintsAsOneLineAndAnOpenOneWithItsLines)
{
    UseInvoices(InvoiceData("1", R"("lines": [
        {"item": "Kit", "description": "Closed", "quantity": "4", "hideLines": true, "lines": [
            {"item": "Shelf", "description": "Secret", "quantity": "8", "rate": "10.00"},
            {"item": "Fitting", "description": "Secret", "amount": "20.00"}]},
        {"item": "Bundle", "description": "Opened", "quantity": "2", "lines": [
            {"item": "Shelf", "description": "Shown", "quantity": "6", "rate": "5.00"}]}])"),
                kItems);
    const PrintedPage page = Page({ITEM});
    EXPECT_FALSE(page.Contains("Secret"));
    // Kit hides its lines: 8 * 10.00 + 20.00 = 100.00, and divided by its quantity of 4 that gives
    // the rate 25.00.
    EXPECT_EQ(page.LineOf("Closed"), "Kit Closed 4 25.00 100.00");
    // An open group has only its quantity here; the 6 * 5.00 = 30.00 of its line is summed in a
    // total row instead.
    EXPECT_EQ(page.LineOf("Opened"), "Bundle Opened 2");
    EXPECT_EQ(page.LineOf("Shown"), "Shelf Shown 6 5.00 30.00");
    EXPECT_TRUE(page.Contains("Total Bundle 30.00"));
}

TEST_F(TableRows, AHiddenGroupWithoutAQuantityPrintsAZeroRate)
{
    UseInvoices(InvoiceData("1", R"("lines": [{"item": "Kit", "description": "Closed", "hideLines": true, "lines": [
                                                {"item": "Fitting", "description": "Secret", "amount": "20.00"}]}])"),
                kItems);
    // Without a quantity there is nothing to divide the 20.00 by, so the rate is 0.00 and the
    // quantity column stays empty.
    EXPECT_EQ(Page({ITEM}).LineOf("Closed"), "Kit Closed 0.00 20.00");
}

TEST_F(TableRows, ATableWithoutLinesStartsAndIsAccepted)
{
    UseInvoices(InvoiceData("1", R"("lines": [])"), kItems);
    CUSTOM_FORM_INFO info;
    EXPECT_TRUE(ReadDefaultTemplate()->PrintTableData(Invoice()->GetTEditHandle(), info, kNoJob));
    EXPECT_TRUE(info.rowsStarted);
    EXPECT_FALSE(info.alternateRow);
}

TEST_F(TableRows, ProgressLinesShowTheEstimateAndAGroupLeftOutLendsNothingToTheNext)
{
    // The estimate is for 10 * 100.00 = 1,000.00. Invoice 1 bills 250.00 of it and is never
    // printed; it only counts as earlier progress for invoice 2.
    UseInvoices(R"({"kind": "estimate", "number": "E1", "date": "2026-02-01", "name": "Birch Cafe", "lines": [
                      {"item": "Fitting", "description": "Work", "quantity": "10", "rate": "100.00"}]},)" +
                    InvoiceData("1", R"("lines": [{"item": "Fitting", "estimate": "E1", "amount": "250.00"}])") + ',' +
                    InvoiceData("2", R"("lines": [
                      {"item": "Fitting", "description": "Work", "estimate": "E1", "amount": "250.00"},
                      {"item": "Shelf", "description": "Free", "amount": "0.00"},
                      {"item": "Kit", "quantity": "7", "hideLines": true, "lines": [{"item": "Shelf", "amount": "0.00"}]},
                      {"item": "Bundle", "lines": [{"item": "Shelf", "description": "Extra", "amount": "30.00"}]}])"),
                kItems + R"(, "preferences": {"hideZeroProgressLines": true})");
    const PrintedPage page = Page({ITEM, ESTAMT, PREVPERCENT, CURPERCENT, TOTALPERCENT}, "2");
    // Earlier, current and total progress are 250.00 / 1,000.00 = 25%, again 25%, and together
    // 50%. The pattern takes them with or without decimals.
    EXPECT_THAT(page.LineOf("Work"), MatchesRegex("Fitting Work 1,000.00 25(.00)?% 25(.00)?% 50(.00)?% 250.00"));
    // Kit is left out because its only line is zero. Its quantity of 7 must not carry over, and
    // would show up in this row, which has no quantity of its own.
    EXPECT_EQ(page.LineOf("Extra"), "Shelf Extra 30.00");
    EXPECT_FALSE(page.Contains("Free"));
    EXPECT_FALSE(page.Contains("Kit"));
}

TEST_F(TableRows, ZeroLinesAreLeftOutOnlyOfInvoicesFromSalesOrders)
{
    // Both invoices get this zero line, but only invoice 1 also has a line from a sales order.
    const std::string free = R"({"item": "Fitting", "description": "Free", "amount": "0.00"})";
    UseInvoices(R"({"kind": "sales-order", "number": "S7", "date": "2026-02-01", "name": "Birch Cafe", "lines": [
                      {"item": "Shelf", "quantity": "10", "rate": "3.00"}]},)" +
                    InvoiceData("1", R"("lines": [)" + free + R"(,
                      {"item": "Shelf", "description": "Oak", "salesOrder": "S7", "quantity": "4", "rate": "3.00"}])") +
                    ',' + InvoiceData("2", R"("lines": [)" + free + "]"),
                R"("preferences": {"hideZeroOrderLines": true})");
    const PrintedPage page = Page({SONO, SOQTY, PREVINVQTY, BACKORDERQTY});
    // After 4 and 3.00 come the order number, the 10 ordered, the 0 invoiced before, the 10 - 0 -
    // 4 = 6 still open and the amount 4 * 3.00 = 12.00.
    EXPECT_EQ(page.LineOf("Oak"), "Oak 4 3.00 S7 10 0 6 12.00");
    EXPECT_FALSE(page.Contains("Free"));
    // The preference is on here too, yet the line stays, as nothing in invoice 2 comes from an
    // order.
    EXPECT_TRUE(Page({}, "2").Contains("Free"));
}

TEST_F(TableRows, TheTaxIsALineOnlyWhileTheFooterDoesNotShowIt)
{
    UseInvoices(InvoiceData("1", R"("lines": [{"item": "Shelf", "amount": "50.00", "taxCode": "Tax"}])"), kTaxes);
    const StylePtr style = ReadDefaultTemplate();
    const PrintedPage withFooter = PrintToPages(*style, *Invoice()).at(0);
    // The footer writes a dollar sign and a table row does not, so "$4.00" finds the tax in the
    // footer and " 4.00", with its space, finds it in a row. Neither occurs inside "$54.00".
    EXPECT_THAT(withFooter.Text(),
                AllOf(HasSubstr("$50.00"), HasSubstr("$4.00"), HasSubstr("$54.00"), Not(HasSubstr(" 4.00"))));

    Field(*style, SALESTAX).SetIsPrinted(false);
    EXPECT_THAT(PrintToPages(*style, *Invoice()).at(0).Text(), AllOf(HasSubstr(" 4.00"), Not(HasSubstr("$4.00"))));
}

TEST_F(TableRows, SerialNumbersPrintBelowTheDescription)
{
    // The lines cover two numbers, one number with a comma left at its end, and none at all.
    UseInvoices(InvoiceData("1", R"("lines": [{"item": "Shelf", "description": "Two", "serialNumber": "A1, A2"},
                                              {"item": "Shelf", "serialNumber": "B1,"}, {"item": "Shelf", "description": "None"}])"),
                R"("preferences": {"serialNumbers": true})");
    const StylePtr style = ReadDefaultTemplate();
    PrintFields(*style, {SERIALLOTNUMBER});
    // "B1," counts as a single number and so takes the heading from the preferences, with its
    // comma printed as entered. "None" following directly shows that a line without numbers gets
    // no heading.
    EXPECT_THAT(
        PrintToPages(*style, *Invoice()).at(0).Text(),
        HasSubstr("Two Serial Numbers: A1, A2 " + PrefGetPrefHandle()->GetSerialOrLotNumberStr() + ": B1, None"));
    // Printing must not leave the field switched off in the caller's style.
    EXPECT_TRUE(style->IsFieldPrinted(SERIALLOTNUMBER));
}

TEST_F(TableRows, TrailingZerosGiveAllQuantitiesTheDecimalsOfTheLongest)
{
    // The quantity is a JSON string, so decimals such as those of "2.00" reach the loader as
    // written.
    const auto line = [](const std::string& word, const std::string& quantity) {
        return R"({"item": "Shelf", "description": ")" + word + R"(", "quantity": ")" + quantity + "\"}";
    };
    UseInvoices(InvoiceData("1", R"("lines": [)" + line("Whole", "2.00") + ',' + line("Eighth", "-0.125") + "]") + ',' +
                InvoiceData("2", R"("lines": [)" + line("Whole", "2.0000") + "]"));
    const StylePtr style = ReadDefaultTemplate();
    EXPECT_EQ(PrintToPages(*style, *Invoice()).at(0).LineOf("Whole"), "Whole 2");

    style->GetPageInfo()->SetPrintTrailingZeros(true);
    style->GetPageInfo()->SetMinTrailingZeros(1);
    // -0.125 needs three decimals, more than the minimum of 1, so 2 is padded to 2.000.
    EXPECT_EQ(PrintToPages(*style, *Invoice()).at(0).LineOf("Whole"), "Whole 2.000");
    // The zeros of "2.0000" do not count as needed decimals, so only the minimum of 1 applies
    // here.
    EXPECT_EQ(PrintToPages(*style, *Invoice("2")).at(0).LineOf("Whole"), "Whole 2.0");
}

TEST_F(TableRows, OnlyPlacedQuantityColumnsFollowTheTrailingZeroSwitch)
{
    const StylePtr style = NewTemplate();
    const auto justification = [&](STYLE_FIELDS id) { return Column(*style, id).GetDataRes(0).GetHJust(); };
    style->SetPrintTrailingZeroQTYColumnsOn();
    // The template is not marked as designed yet, so the switch must leave the column alone.
    EXPECT_NE(justification(QTY), HJUST::Decimal);

    MarkAsDesigned(*style);
    style->SetPrintTrailingZeroQTYColumnsOn();
    EXPECT_EQ(justification(QTY), HJUST::Decimal);
    style->SetPrintTrailingZeroQTYColumnsOff();
    EXPECT_EQ(justification(QTY), HJUST::Right);

    // QTY is the only quantity column that prints in this template, so hiding it is enough to turn
    // the answer.
    EXPECT_TRUE(style->AnyQtyFieldToPrint());
    Column(*style, QTY).SetIsPrinted(false);
    EXPECT_FALSE(style->AnyQtyFieldToPrint());
}

TEST_F(TableRows, AColumnSwitchedOnInTheSetupWindowTakesTheLookOfTheOthersAndPrintsInItsPlace)
{
    UseInvoices(InvoiceData("1", R"("lines": [{"item": "Shelf", "description": "Boards", "quantity": "2",
                                              "rate": "5.00", "serviceDate": "2026-03-02"}])"),
                kItems);
    const StylePtr style = ReadDefaultTemplate();
    ASSERT_FALSE(style->GetHasBeenToLayoutEditor());
    // One font for the printed columns gives the new column a single look to take over. The
    // service date is switched on only afterwards, so it does not get the font here.
    for (const FormColumnField* column : style->GetFieldManager().GetColumns())
        if (column->GetIsPrinted())
            SetFont(*style, column->GetID(), EntrySide::Data, {{.height = -7, .faceName = "Courier New"}, {}});
    FormColumnField& serviced = Column(*style, SERVICEDATE);
    serviced.SetIsPrinted(true);
    StyleEditTag edit;
    style->GetStyleData(edit);
    style->m_OrderAndWidthAdjust(nullptr, edit, serviced, false);
    style->ApplyColumnSmartDefaults(serviced);
    EXPECT_EQ(serviced.GetDataRes(0).GetFontRef(), Field(*style, DESC).GetDataRes(0).GetFontRef());
    // The others of a template that was never placed are not locked either.
    EXPECT_FALSE(serviced.GetLockedState());

    // As the window leaves it, and as it is stored.
    const PrintedPage page = PrintToPages(*style, *Invoice()).at(0);
    // The first page was printed before this write. The loop compares it with a print that is
    // given no style and so relies on the stored template.
    ASSERT_TRUE(style->m_Write({}));
    for (const PrintedPage& printed : {page, PrintToPages(*Invoice()).at(0)}) {
        EXPECT_EQ(printed.LineOf("Boards"), "Boards 2 5.00 03/02/2026 10.00");
        // LineOf proves only the order of the words; the edges prove that the rate ends before the
        // date begins.
        EXPECT_LT(printed.Word("5.00").right, printed.Word("03/02/2026").left);
        EXPECT_THAT(LayoutProblems({printed}), IsEmpty());
    }
}

} // namespace
