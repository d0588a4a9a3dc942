#include "forms/sales/cash_sale_style.h"

#include "forms/sales/card_payment_fields.h"
#include "forms/sales/sales_footer_fields.h"
#include "host/company/preferences.h"

#include "host/base/settings.h"
#include "support/form_printing.h"
#include "support/local_server.h"
#include "support/print_engine_script.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testing;

namespace {

constexpr char kSales[] = R"(
    "preferences": {"merchantService": true, "serialNumbers": true},
    "paymentMethods": [{"name": "Check", "type": "check"}, {"name": "Card", "type": "credit-card"},
                       {"name": "Wire", "type": "electronic"}],
    "transactions": [
      {"kind": "cash-sale", "number": "card", "date": "2026-03-02", "name": "Birch Cafe", "method": "Card",
       "card": {"number": "4111111111111234", "name": "I. Carvalho", "transactionId": "../T-9"},
       "lines": [{"item": "Shelf", "description": "Oak", "quantity": "100", "rate": "12.50", "serialNumber": "SN77"}]},
      {"kind": "cash-sale", "number": "check", "date": "2026-03-03", "method": "Check", "poNumber": "4471",
       "message": "Thank you.", "lines": [{"item": "Shelf", "description": "Ash", "quantity": "2", "rate": "10.00"}]},
      {"kind": "cash-sale", "number": "wire", "date": "2026-03-04", "method": "Wire", "electronicId": "E-5",
       "lines": [{"item": "Fitting", "amount": "5.00"}]},
      {"kind": "cash-sale", "number": "no card", "date": "2026-03-05", "method": "Card",
       "lines": [{"item": "Fitting", "amount": "5.00"}]}])";

class CashSale : public CompanyFixture
{
protected:
    CashSale()
    {
        UseCompany(SmallCompanyData(kSales), Templates::Defaults);
        OverrideSetting(IniFile::Remote, "VTDT_PAYMENTS_MTL", "MTLReceipts", "on");
        m_Style = ReadDefaultTemplate(CustomFormType::CashSale);
        m_Server.Post("/receipts", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_Mutex);
            m_Uploads.emplace_back(request.get_param_value("id"), request.body);
            response.status = request.get_param_value("id") == "E-5" ? 500 : 200;
        });
        m_Server.Start();
        OverrideSetting(IniFile::Remote, "urls", "Payments.ReceiptUpload", m_Server.Url("/receipts"));
    }

    PrintedPages Print(std::string_view number)
    {
        const auto sale = OpenTransaction(TViewType::CashSale, number);
        EXPECT_TRUE(m_Style->PrintForm(nullptr, sale->GetTEditHandle(), false));
        return m_Printer.TakePages();
    }

    /// The payment ids and the files that the merchant service has received.
    std::vector<std::pair<std::string, std::string>> Uploads()
    {
        const std::lock_guard lock(m_Mutex);
        return m_Uploads;
    }

    StylePtr m_Style;
    MessageRecorder m_Messages;

private:
    TestPrinter m_Printer;
    std::mutex m_Mutex;
    std::vector<std::pair<std::string, std::string>> m_Uploads;
    LocalServer m_Server;
};

TEST_F(CashSale, HasItsFieldsInTheStoredOrder)
{
    const std::vector<int> ids = FieldIds(*m_Style);
    EXPECT_THAT(ids, ElementsAreArray({0,  1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14, 15,
                                       16, 17,  18,  104, 105, 106, 107, 108, 19,  20,  21,  22,  95,  148, 23, 24,
                                       25, 26,  27,  109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 28,  99, 100,
                                       29, 127, 133, 30,  130, 31,  136, 135, 32,  63,  65,  66,  64,  35,  36, 37,
                                       40, 51,  52,  53,  54,  55,  58,  59,  61,  70,  71,  72,  73,  74,  75, 76,
                                       77, 78,  79,  80,  82,  88,  83,  84,  85,  86,  87,  101, 102, 103}));
}

TEST_F(CashSale, ACardSaleHasADisclosurePageAndIsUploadedAndTheNextReceiptIsNormal)
{
    const PrintedPages card = Print("card");
    ASSERT_THAT(card, SizeIs(2));
    EXPECT_THAT(LayoutProblems(card), IsEmpty());
    EXPECT_EQ(card[0].LineOf("Oak"), "Oak 100 12.50 1,250.00");
    EXPECT_THAT(card[1].Text(), AllOf(HasSubstr("Alder Joinery"), HasSubstr("XXXXXXXXXXXX1234"),
                                      HasSubstr("Total Amount : $1,250.00"), Not(HasSubstr("Oak"))));

    ASSERT_THAT(Uploads(), ElementsAre(Pair("../T-9", _)));
    const std::filesystem::path received = TheCompany().Folder().Path() / "received.pdf";
    std::ofstream(received, std::ios::binary) << Uploads()[0].second;
    const PrintedPages uploaded = ReadPages(received);
    ASSERT_THAT(uploaded, SizeIs(2));
    EXPECT_EQ(uploaded[1].Text(), card[1].Text());

    const PrintedPages check = Print("check");
    ASSERT_THAT(check, SizeIs(1));
    EXPECT_EQ(check[0].LineOf("4471"), "4471 Check");
    EXPECT_EQ(check[0].LineOf("Ash"), "Ash 2 10.00 20.00");
    EXPECT_EQ(check[0].LineOf("Thank"), "Thank you. Total $20.00");
    EXPECT_FALSE(check[0].Contains("Total Amount"));
    EXPECT_THAT(Uploads(), SizeIs(1));
}

TEST_F(CashSale, APreviewThatEndsPrintedHasItsReceiptUploaded)
{
    const auto sale = OpenTransaction(TViewType::CashSale, "card");
    PrintEngineScript engine;
    engine.EndJobs({JOB_END_TYPE::Printed});
    EXPECT_TRUE(m_Style->PrintForm(nullptr, sale->GetTEditHandle(), true));
    EXPECT_THAT(Uploads(), ElementsAre(Pair("../T-9", _)));
}

TEST_F(CashSale, AFailedUploadIsOnlyTrackedAndASaleWithoutCardDataSendsNothing)
{
    const LogRecorder log;
    EXPECT_THAT(Print("no card"), SizeIs(2));
    EXPECT_FALSE(m_Style->RunStyleSpecificUploadTask({}, AllocTEdit().get(), kNoJob, nullptr));
    EXPECT_THAT(Uploads(), IsEmpty());

    EXPECT_THAT(Print("wire"), SizeIs(2));
    EXPECT_THAT(Uploads(), ElementsAre(Pair("E-5", _)));
    EXPECT_THAT(log.lines, Contains(HasSubstr("PaymentReceiptTemplatesTracking:: PDF upload failed")).Times(1));

    // Without the merchant service's address the receipt goes nowhere, which counts as failed too.
    OverrideSetting(IniFile::Remote, "urls", "Payments.ReceiptUpload", "");
    EXPECT_THAT(Print("card"), SizeIs(2));
    EXPECT_THAT(Uploads(), SizeIs(1));
    EXPECT_THAT(log.lines, Contains(HasSubstr("PaymentReceiptTemplatesTracking:: PDF upload failed")).Times(2));
    EXPECT_THAT(m_Messages.texts, IsEmpty());
}

TEST_F(CashSale, AReceiptThatMakesNoPdfIsTrackedAndNotUploaded)
{
    UseTinyPaper(*m_Style);
    StoreTemplate(*m_Style, m_Style->m_GetStyleName());

    const LogRecorder log;
    const auto sale = OpenTransaction(TViewType::CashSale, "card");
    EXPECT_FALSE(m_Style->RunStyleSpecificUploadTask({}, sale->GetTEditHandle(), kNoJob, nullptr));
    EXPECT_THAT(log.lines, Contains(HasSubstr("StyleSpecificPrint Job PDF generation failed")).Times(1));
    EXPECT_THAT(Uploads(), IsEmpty());
}

TEST_F(CashSale, TheDisclosureFieldsAreAddedOnceAndNeverStored)
{
    Print("card");
    Print("card");
    EXPECT_THAT(m_Style->GetFieldManager().GetFields(), SizeIs(97));
    // A reset has them print again, until the next receipt hides them as it starts.
    m_Style->m_GetDefaults(StyleGetDefaultOption::Complete);
    EXPECT_TRUE(m_Style->IsFieldPrinted(MTLLEGL));
    const PrintedPages check = Print("check");
    ASSERT_THAT(check, SizeIs(1));
    EXPECT_FALSE(check[0].Contains("Total Amount"));
    EXPECT_FALSE(m_Style->IsFieldPrinted(MTLLEGL));

    StoreTemplate(*m_Style, "After a card");
    EXPECT_EQ(ReadTemplate("After a card")->GetFieldManager().GetNumProblemFields(), 0);
    EXPECT_THAT(m_Messages.texts, IsEmpty());
}

TEST_F(CashSale, ADisclosurePageAddsEachFieldThatIsMissingAndHidesOnlyThoseAfterwards)
{
    FormFieldManager& fields = m_Style->GetFieldManager();
    fields.Add<FormMTLDataFieldTotal>();
    fields.Add<FormMTLDataFeeDiscl>();
    m_Style->ShowOnlyMTLFieldsOnPrint();
    const std::vector<int> ids = FieldIds(*m_Style);
    for (const STYLE_FIELDS id : {MTLLEGL, MTLTOTAL, MTLTRANS, MTLDISC})
        EXPECT_EQ(std::ranges::count(ids, id), 1) << id;
    EXPECT_TRUE(m_Style->IsFieldPrinted(MTLDISC));
    EXPECT_FALSE(m_Style->IsFieldPrinted(DATE));

    m_Style->HideMTLFieldsOnPrint();
    for (const STYLE_FIELDS id : {MTLLEGL, MTLTOTAL, MTLTRANS})
        EXPECT_TRUE(Field(*m_Style, id).GetHideOnPrint()) << id;
    EXPECT_FALSE(Field(*m_Style, MTLDISC).GetHideOnPrint());
    EXPECT_TRUE(m_Style->IsFieldPrinted(DATE));
}

TEST_F(CashSale, RenumbersTheAmountsBelowItsTotalOnlyWithTheExtendedTaxModel)
{
    constexpr int kRowOfItsOwn = 9;
    auto& fields = m_Style->GetFieldManager();
    fields.Add<FormBalanceDueField>(kRowOfItsOwn);
    auto* balance = fields.GetFieldAs<FormFooterField>(BALANCEDUE);
    ASSERT_TRUE(balance);
    balance->SetIsPrinted(true);

    m_Style->FixupFooterFieldRows();
    EXPECT_EQ(balance->GetFooterRowNumber(), kRowOfItsOwn);
    EXPECT_EQ(fields.GetFieldAs<FormFooterField>(TOTAL)->GetFooterRowNumber(), 1);

    SetPreference("extendedTax", "on");
    m_Style->FixupFooterFieldRows();
    EXPECT_EQ(balance->GetFooterRowNumber(), 2);
}

TEST_F(CashSale, SerialNumbersPrintBelowTheDescriptionAndNotAsAColumnToo)
{
    PrintFields(*m_Style, {SERIALLOTNUMBER});
    EXPECT_THAT(WordsStartingWith(Print("card"), "SN77"), SizeIs(1));
    EXPECT_TRUE(m_Style->IsFieldPrinted(SERIALLOTNUMBER));
}

} // namespace
