#include "forms/sales/card_payment_fields.h"
#include "forms/sales/sales_art_fields.h"
#include "host/graphics/stamps.h"
#include "print/tax_summary.h"
#include "support/invoice_fixture.h"
#include "support/run_program.h"

#include <QImage>

using namespace testing;

namespace {

using FieldValues = InvoiceFixture;

struct Expected
{
    STYLE_FIELDS id;
    std::string value;
};

void ExpectValues(CFormStyle& style, CTransaction& transaction, int line, std::initializer_list<Expected> values)
{
    for (const Expected& expected : values)
        EXPECT_EQ(ValueOf(style, transaction, expected.id, line), expected.value) << "field " << expected.id;
}

std::string PaymentData(const std::string& invoice, const std::string& amount)
{
    return R"({"kind": "payment", "date": "2026-03-20", "name": "Birch Cafe", "applied": [{"invoice": ")" + invoice +
           R"(", "amount": ")" + amount + "\"}]}";
}

TEST_F(FieldValues, ComeFromTheTransactionTheCustomerAndTheCompany)
{
    UseInvoices(R"({"kind": "invoice", "number": "1", "date": "2026-03-02", "name": "Birch Cafe:Terrace",
                    "terms": "Net 30", "message": "Thank you.\r\nCall again.", "lines": [
                      {"item": "Shelf", "quantity": "2", "unit": "Box", "rate": "50.00", "taxCode": "Tax",
                       "fields": {"Finish": "Oiled"}},
                      {"item": "Sum"}]},)" +
                    PaymentData("1", "40.00"),
                R"("preferences": {"salesTax": true}, "terms": [{"name": "Net 30", "days": 30}],
                   "taxes": [{"name": "County", "rate": "8%"}], "taxCodes": [{"name": "Tax", "tax": "County"}],
                   "units": [{"name": "Box", "abbreviation": "bx", "baseUnits": "10"}],
                   "customFields": {"items": ["Size", "Finish"], "customers": ["Route"]},
                   "items": [{"name": "Shelf", "type": "inventory"}, {"name": "Sum", "type": "subtotal"}],
                   "customers": [{"name": "Birch Cafe", "address": ["4 Quay Street"], "accountNumber": "C-17",
                                  "creditLimit": "500.00", "fields": {"Route": "North"}, "jobs": [{"name": "Terrace"}]}])");
    const StylePtr style = NewTemplate();
    style->GetPageInfo()->SetPrintTaxableMark(true);
    const auto invoice = Invoice();
    ExpectValues(*style, *invoice, 0,
                 {{DATE, "03/02/2026"},
                  {DUEDATE, "04/01/2026"},
                  {TERMS, "Net 30"},
                  {SHIPDATE, ""},
                  {BILLTO, "Birch Cafe\n4 Quay Street"},
                  {COADDRESS, "12 Mill Lane\nAshby"},
                  {JOB, "Terrace"},
                  {ACCNUM, "C-17"},
                  {NAMECREDITLIMIT, "500.00"},
                  {CUSTFLDBOX1, "North"},
                  {CUSTFLDBOX2, ""},
                  {MSG, "Thank you.\nCall again.\n"},
                  {SUBTOTAL, "$100.00"},
                  {SALESTAX, "$8.00"},
                  {TOTAL, "$108.00"},
                  {PREPAYMENT, "-$40.00"},
                  {BALANCEDUE, "$68.00"},
                  {SUMMARY, "County @ 8.00%: 8.00\n"},
                  {PENDINGART, "(none)"},
                  {QTY, "(none)"}});
    ExpectValues(*style, *invoice, 1,
                 {{ITEM, "Shelf"},
                  {QTY, "2"},
                  {UOM, "bx"},
                  {RATE, "50.00"},
                  {AMOUNT, "100.00 T"},
                  {TAX_CODE, "Tax"},
                  {CUSTFLD2, "Oiled"},
                  {ESTRATE, ""},
                  {TOTALPERCENT, ""},
                  {BACKORDERQTY, ""},
                  {DATE, "(none)"}});
    ExpectValues(*style, *invoice, 2, {{ITEM, ""}, {QTY, ""}, {AMOUNT, "100.00"}, {TAX_CODE, ""}});
}

TEST_F(FieldValues, AMessageOfAnyLengthComesWhole)
{
    const std::string message(300, 'm');
    UseInvoices(InvoiceData("1", R"("message": ")" + message + '"'));
    EXPECT_EQ(ValueOf(*NewTemplate(), *Invoice(), MSG), message);
}

TEST_F(FieldValues, AnUnsetTotalPrintsBlankAndAZeroOneAsZero)
{
    UseInvoices(InvoiceData("1"));
    const auto invoice = Invoice();
    invoice->Edit().GetTarget(0)->SetAmount(BalType::Blank());
    EXPECT_EQ(ValueOf(*NewTemplate(), *invoice, TOTAL), "");
    invoice->Edit().GetTarget(0)->SetAmount(BalType());
    EXPECT_EQ(ValueOf(*NewTemplate(), *invoice, TOTAL), "$0.00");
}

TEST_F(FieldValues, AnEstimateWithoutAQuantityIsItsOwnRate)
{
    UseInvoices(R"({"kind": "estimate", "number": "E1", "date": "2026-02-01", "name": "Birch Cafe", "lines": [
                      {"item": "Fitting", "amount": "500.00"}, {"item": "Shelf", "quantity": "3", "rate": "0.00"}]},)" +
                InvoiceData("1", R"("lines": [{"item": "Fitting", "estimate": "E1", "amount": "100.00"},
                                              {"item": "Shelf", "estimate": "E1", "amount": "5.00"}])"));
    ExpectValues(*NewTemplate(), *Invoice(), 1, {{ESTRATE, "500.00"}, {ESTQTY, ""}, {PREVAMT, "0.00"}});
    ExpectValues(*NewTemplate(), *Invoice(), 2, {{ESTQTY, "3"}, {CURPERCENT, ""}, {TOTALPERCENT, ""}});
}

TEST_F(FieldValues, TheStampTellsTheInvoicesState)
{
    UseInvoices(InvoiceData("open") + ',' + InvoiceData("paid") + ',' + PaymentData("paid", "25.00") + ',' +
                InvoiceData("void", R"("void": true, )" + NumberedLines(2)) + ',' +
                InvoiceData("pending", R"("pending": true, )" + NumberedLines(2)) + ',' +
                InvoiceData("empty", NumberedLines(0)));
    const StylePtr style = NewTemplate();
    style->SetPastDueStamp(true, {});
    const auto stampsOf = [&](std::string_view number) {
        PrintData data;
        style->BuildFieldDataToPrint(data, Invoice(number)->GetTEditHandle());
        std::vector<HBITMAP> stamps;
        for (const CF_DATA_ITEM& item : data)
            if (const auto* stamp = std::get_if<HBITMAP>(&item.value); stamp && *stamp)
                stamps.push_back(*stamp);
        return stamps;
    };
    const auto art = [](int id) { return FormFixedArtField::GetArt(id); };
    EXPECT_THAT(stampsOf("open"), IsEmpty());

    m_Clock.SetToday({2026, 4, 2});
    EXPECT_THAT(stampsOf("open"), ElementsAre(art(StampArt::kPastDue)));
    EXPECT_THAT(stampsOf("paid"),
                ElementsAre(TxnUtilWriteDateInPAIDBitmap(art(StampArt::kPaidAlternate), "03/20/2026")));
    EXPECT_THAT(stampsOf("void"), ElementsAre(art(StampArt::kVoid)));
    EXPECT_THAT(stampsOf("pending"), ElementsAre(art(StampArt::kPending)));
    EXPECT_THAT(stampsOf("empty"), IsEmpty());

    const TempFolder folder;
    const auto hasGreenInk = [&](std::string_view number) {
        PrintToPages(*style, *Invoice(number), folder / "form.pdf");
        RunProgram("pdftoppm", {"-r", "50", "-png", "-singlefile", folder / "form.pdf", folder / "page"});
        const QImage page((folder / "page.png").c_str());
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (const QRgb pixel = page.pixel(x, y); qGreen(pixel) > 40 + std::max(qRed(pixel), qBlue(pixel)))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasGreenInk("paid"));
    EXPECT_FALSE(hasGreenInk("void"));

    OverrideSetting(IniFile::Remote, "PastDueStamp", "Enabled", "off");
    EXPECT_THAT(stampsOf("open"), IsEmpty());
}

TEST_F(FieldValues, BalancesAreThoseAfterTheTransactionIsSaved)
{
    const auto invoiceOf = [](const std::string& number, const std::string& name, const std::string& amount) {
        return R"({"kind": "invoice", "date": "2026-03-02", "number": ")" + number + R"(", "name": ")" + name +
               R"(", "lines": [{"item": "Shelf", "amount": ")" + amount + "\"}]}";
    };
    UseInvoices(invoiceOf("1", "Birch:Terrace", "100.00") + ',' + invoiceOf("2", "Birch:Bar", "150.00") + ',' +
                    invoiceOf("3", "Elm", "7.00"),
                R"("customers": [{"name": "Birch", "jobs": [{"name": "Terrace"}, {"name": "Bar"}]}, {"name": "Elm"}])");
    const StylePtr style = NewTemplate();
    const auto balances = [&](CTransaction& invoice) {
        return ValueOf(*style, invoice, CUSTOMERTOTAL_BALANCE) + ' ' + ValueOf(*style, invoice, JOBTOTAL_BALANCE);
    };
    const auto edited = [&](std::unique_ptr<CTransaction> invoice, std::string_view name, bool pending) {
        TargetData& header = invoice->Edit().GetTarget(0)->Data();
        header.name.StringToItem(name);
        header.amount = BalType::Amount(120);
        header.pending = pending;
        return balances(*invoice);
    };
    EXPECT_EQ(balances(*Invoice()), "$250.00 $100.00");
    EXPECT_EQ(edited(Invoice(), "Birch:Terrace", false), "$270.00 $120.00");
    EXPECT_EQ(edited(Invoice(), "Birch:Terrace", true), "$150.00 $0.00");
    EXPECT_EQ(edited(Invoice(), "Birch:Bar", false), "$270.00 $270.00");
    EXPECT_EQ(edited(Invoice(), "Birch", false), "$270.00 $270.00");
    EXPECT_EQ(edited(Invoice(), "Elm", false), "$127.00 $127.00");
    EXPECT_EQ(edited(CTransaction::CreateNew(TViewType::Invoice), "Birch:Bar", false), "$370.00 $270.00");
    EXPECT_EQ(edited(CTransaction::CreateNew(TViewType::Invoice), "Birch:Bar", true), "$250.00 $150.00");
}

TEST_F(FieldValues, TheTaxSummaryMergesEqualRatesAndAddsUpThoseWithoutRoom)
{
    std::vector<std::string> taxes;
    std::vector<std::string> codes;
    std::vector<std::string> lines;
    const auto addTax = [&](const std::string& name, const std::string& rate) {
        taxes.push_back(R"({"name": ")" + name + R"(", "rate": ")" + rate + "%\"}");
        codes.push_back(R"({"name": ")" + name + R"(", "tax": ")" + name + "\"}");
        lines.push_back(R"({"item": "Shelf", "amount": "1000.00", "taxCode": ")" + name + "\"}");
    };
    for (const std::string rate : {"8.875", "2", "3", "4", "5", "6", "7"})
        addTax("T" + rate, rate);
    addTax("Twin", "2.0");
    const std::string many = CatStrings(lines, ',');
    addTax(std::string(45, 'L'), "100.12345");
    UseInvoices(InvoiceData("1", R"("lines": [)" + many + "]") + ',' +
                    InvoiceData("2", R"("lines": [)" + lines.back() + "]"),
                R"("preferences": {"salesTax": true, "extendedTax": true}, "taxes": [)" + CatStrings(taxes, ',') +
                    R"(], "taxCodes": [)" + CatStrings(codes, ',') + "]");

    EXPECT_EQ(TaxSummary(Invoice()->GetTrans()), "T8.875 @ 8.875%: 88.75\nT2 @ 2.00%: 40.00\nT3 @ 3.00%: 30.00\n"
                                                 "T4 @ 4.00%: 40.00\nT5 @ 5.00%: 50.00\n @ Other rates: 130.00\n");
    EXPECT_EQ(TaxSummary(Invoice("2")->GetTrans()), "");
    const PrintedPages pages = PrintToPages(*Invoice());
    EXPECT_THAT(pages.at(0).Text(), AllOf(HasSubstr("8.875%: 88.75"), HasSubstr("Other rates: 130.00")));
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
}

TEST_F(FieldValues, TheDisclosureShowsTheFullTotalAndNeverAWholeCardNumber)
{
    UseInvoices(R"({"kind": "cash-sale", "number": "1", "date": "2026-03-02", "name": "Birch Cafe", "method": "Card",
                    "card": {"number": "1", "authorization": "A77", "transactionId": "T-9"},
                    "lines": [{"item": "Shelf", "amount": "100.00", "taxCode": "Tax"}]},
                   {"kind": "cash-sale", "number": "2", "date": "2026-03-03", "method": "Wire", "electronicId": "E-5"})",
                R"("preferences": {"salesTax": true, "merchantService": true},
                   "taxes": [{"name": "County", "rate": "8%"}], "taxCodes": [{"name": "Tax", "tax": "County"}],
                   "paymentMethods": [{"name": "Card", "type": "credit-card"}, {"name": "Wire", "type": "electronic"}])");
    const StylePtr style = NewTemplate();
    style->GetFieldManager()
        .AddEach<FormKPSCreditCardNumberField, FormMTLDataFieldTotal, FormMTLDataFieldTransactionData>();
    const auto sale = OpenTransaction(TViewType::CashSale, "1");
    sale->Edit().GetMaster()->Data().card.maskedNumber = "1234567890123456";
    ExpectValues(*style, *sale, 0, {{KPSCCNUMBER, "XXXXXXXXXXXX3456"}, {MTLTOTAL, ""}, {MTLTRANS, ""}});

    OverrideSetting(IniFile::Remote, "VTDT_PAYMENTS_MTL", "MTLReceipts", "on");
    const std::string closing = "\n\nNo additional transfer fees or taxes apply.";
    ExpectValues(*style, *sale, 0,
                 {{MTLTOTAL, "Total Amount : $108.00"},
                  {MTLTRANS, "Transaction Date : 03/02/2026\n\nCard\nXXXXXXXXXXXX3456\n\nAuthorization #  A77\n"
                             "Transaction ID : T-9\n" +
                                 closing}});
    ExpectValues(*style, *OpenTransaction(TViewType::CashSale, "2"), 0,
                 {{MTLTRANS, "Wire\nTransaction Date : 03/03/2026\n\nTransaction ID : E-5\n" + closing}});
}

} // namespace
