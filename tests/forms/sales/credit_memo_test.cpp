/*
 * Checks the credit memo's form style through its stored field list, a printed page, the value of
 * single fields and the update of an old record. The fixture's constructor loads the sample
 * company, so a test can open its transactions at once; the message test replaces that company
 * with a small one made for it. Text is read either from printed pages or through ValueOf, which
 * asks one field for its value.
 */
#include "forms/sales/credit_memo_style.h"

#include "host/base/tagged_buffer.h"
#include "support/form_printing.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class CreditMemo : public CompanyFixture
{
protected:
    CreditMemo() { UseSampleCompany(); }

    static StylePtr Template() { return ReadDefaultTemplate(CustomFormType::CreditMemo); }
};

TEST_F(CreditMemo, HasItsFieldsInTheStoredOrder)
{
    const CreditMemoStyle style;
    const std::vector<int> ids = FieldIds(style);
    // Compared place by place, so two fields that change places fail here just as a missing one
    // does.
    EXPECT_THAT(ids, ElementsAreArray({0,  1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12, 13,  14, 15, 16,
                                       17, 18,  104, 105, 106, 107, 108, 19,  100, 20,  21,  22,  95, 148, 23, 24, 25,
                                       26, 27,  109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 28, 99,  29, 30, 130,
                                       31, 136, 135, 32,  63,  65,  66,  64,  35,  36,  37,  40,  51, 52,  53, 54, 55,
                                       57, 58,  59,  60,  61,  70,  71,  72,  73,  74,  75,  76,  77, 78,  79, 80, 82,
                                       88, 83,  84,  85,  86,  87,  98,  101, 102, 103, 127, 133}));
}

TEST_F(CreditMemo, PrintsNegativeWithWhatIsLeftOfTheCredit)
{
    const PrintedPages pages = PrintToPages(*OpenTransaction(TViewType::CreditMemo, "601"));
    // An assertion, not an expectation, because the page is taken by index just below.
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    const PrintedPage& page = pages[0];
    // The credit shows as a negative quantity: -2 at 11.25 gives -22.50. The total is negative
    // too, while the refund of 92.99 is shown as positive and leaves 0.00.
    EXPECT_EQ(page.LineOf("Forged"), "Forged steel bracket, black -2 11.25 -22.50");
    EXPECT_EQ(page.LineOf("Total"), "Total -$92.99");
    EXPECT_EQ(page.LineOf("Applied/Refunded"), "Applied/Refunded $92.99");
    EXPECT_EQ(page.LineOf("Remaining"), "Remaining Credit $0.00");
    EXPECT_GT(page.Word("Remaining").fontSize, page.Word("Total").fontSize);
    EXPECT_FALSE(page.Contains("Terms"));
}

TEST_F(CreditMemo, OnlyARefundedOneIsStamped)
{
    const StylePtr style = Template();
    EXPECT_TRUE(style->IsFieldPrinted(REFUNDEDART));
    EXPECT_EQ(ValueOf(*style, *OpenTransaction(TViewType::CreditMemo, "601"), REFUNDEDART), "(stamp)");
    EXPECT_EQ(ValueOf(*style, *OpenTransaction(TViewType::CreditMemo, "602"), REFUNDEDART), "(none)");

    // The preview of a template has an edit record without a transaction.
    PrintData data;
    // With no transaction the field must report that it has nothing to print.
    EXPECT_FALSE(
        style->BuildFormDataToPrint(AllocTEdit().get(), nullptr, Field(*style, REFUNDEDART).GetDataTag(0), data, 0));
}

TEST_F(CreditMemo, HoldsItsMessageInOneHundredAndTwoCharactersWithItsLastLineFeed)
{
    const std::string full(102, 'a');
    // The doubled backslash leaves the escape for the JSON reader, which turns it into one line
    // feed.
    const std::string tail = "a\\nb" + std::string(120, 'b');
    const struct
    {
        std::string json;
        // Text with a line feed in it gets one at its end unless it already has one or the limit
        // is reached. "a", the line feed and 100 times "b" make 102 characters, so there is no
        // room for another; with 98 times "b" there is.
        std::string printed;
    } cases[] = {{"One line", "One line"},
                 {"A\\r\\nB", "A\nB\n"},
                 {"A\\n", "A\n"},
                 {full + "zz", full},
                 {tail, "a\n" + std::string(100, 'b')},
                 {"a\\n" + std::string(98, 'b'), "a\n" + std::string(98, 'b') + "\n"}};
    std::string transactions;
    // The case is bound by reference, since its address gives the index used as the number: the
    // third case becomes "M2".
    for (const auto& each : cases)
        transactions += Util::Format(
            R"({"kind": "credit-memo", "number": "M%d", "date": "2026-03-02", "name": "Birch Cafe", "message": "%s",
            "lines": [{"item": "Shelf", "amount": "5.00"}]},)",
            static_cast<int>(&each - cases), each.json.c_str());
    // Drops the comma after the last record, which would not be valid at the end of a JSON array.
    transactions.pop_back();
    UseCompany(SmallCompanyData(R"("transactions": [)" + transactions + "]"), Templates::Defaults);
    const StylePtr style = Template();
    for (const auto& each : cases) {
        const std::string number = Util::Format("M%d", static_cast<int>(&each - cases));
        EXPECT_EQ(ValueOf(*style, *OpenTransaction(TViewType::CreditMemo, number), MSG), each.printed) << number;
    }
}

TEST_F(CreditMemo, UnlikeAnInvoiceOrCashSaleKeepsPrintingItsTaxWhenAnOldRecordIsUpdated)
{
    for (const CustomFormType kind : {CustomFormType::CreditMemo, CustomFormType::CashSale, CustomFormType::Invoice}) {
        const StylePtr style = NewTemplate(kind);
        UTagBufReader reader;
        // The reader has no content, so what is checked below comes from the update itself and not
        // from a record.
        style->CastrelStyleUpdate(reader, {});
        EXPECT_EQ(style->IsFieldPrinted(SALESTAX), kind == CustomFormType::CreditMemo);
        EXPECT_FALSE(Field(*style, SALESTAX).GetIsOnScreen());
    }
}

} // namespace
