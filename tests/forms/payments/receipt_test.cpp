#include "application/payment_printing.h"
#include "designer/designer_ids.h"
#include "forms/payments/bill_payment_fields.h"
#include "forms/payments/payment_receipt_style.h"
#include "forms/payments/receipt_fields.h"
#include "host/application/payment_forms.h"
#include "host/application/style_ui.h"
#include "host/base/resources.h"
#include "host/base/settings.h"
#include "host/windows/form_window.h"
#include "payment_fixture.h"
#include "support/customize_fixture.h"
#include "support/local_server.h"
#include "support/tests_folder.h"

#include <fstream>
#include <set>

using namespace testing;
using namespace ReceiptField;

namespace {

class Receipt : public PaymentFixture<CPaymentReceiptStyle, TViewType::Payment>
{
protected:
    EPrintPayRcptResult Print(std::string_view number)
    {
        const auto payment = Payment(number);
        return TheStyle().PrintPaymentReceiptAsPerTemplate(payment->GetTEditHandle(), &payment->GetTrans());
    }

    PrintedPages Pages(std::string_view number)
    {
        EXPECT_EQ(Print(number), EPrintPayRcptResult::Printed);
        return m_Printer.TakePages();
    }

    static void UseDisclosure() { OverrideSetting(IniFile::Remote, "VTDT_PAYMENTS_MTL", "MTLReceipts", "on"); }

    /// Has `style`, read as the stored template, print the table of a payment outside a job, for the disclosure page
    /// when asked.
    bool PrintTable(CPaymentReceiptStyle& style, std::string_view number, bool disclosure = false)
    {
        EXPECT_TRUE(style.m_Read(kMine, true, true));
        if (disclosure)
            style.ShowOnlyMTLFieldsOnPrint();
        const auto payment = Payment(number);
        PayRcptPrintInfoTag info;
        info.edit = payment->GetTEditHandle();
        CUSTOM_FORM_INFO form;
        return style.PrintTableData(&info, form, kNoJob);
    }

    /// A Receive Payments window, of the payment of `form` when one is given; it needs a ScriptedUser.
    static FormWinTag* OpenPaymentWindow(CStyleUI* form = nullptr)
    {
        static const std::string folder = TestsFolder() / "customize/resources";
        static const Module module{folder};
        const auto ignore = [](FormWinTag*, FormEvent, FormObjTag*, short, long long, long long) { return 0LL; };
        return FormWinMultiPosCreateWithTxnView(
            {.module = &module, .itemList = PaymentWindow::kReceivePayments, .proc = ignore, .refCon = form});
    }
};

TEST_F(Receipt, ShowsWhoPaidWhatAndWhatIsLeft)
{
    UseData(SmallCompanyData(R"("paymentMethods": [{"name": "Check", "type": "check"}], "transactions": [
        {"kind": "invoice", "number": "A1", "date": "2026-01-05", "name": "Birch Cafe", "lines": [{"amount": "1200.10"}]},
        {"kind": "invoice", "number": "A2", "date": "2026-02-06", "name": "Birch Cafe", "lines": [{"amount": "80.05"}]},
        {"kind": "invoice", "number": "A3", "date": "2026-02-07", "name": "Birch Cafe", "lines": [{"amount": "9.00"}]},
        {"kind": "payment", "date": "2026-02-10", "name": "Birch Cafe", "applied": [{"invoice": "A1", "amount": "200.00"}]},
        {"kind": "payment", "number": "77", "date": "2026-03-20", "name": "Birch Cafe", "method": "Check", "applied": [
            {"invoice": "A1"}, {"invoice": "A2", "amount": "30.01"}, {"invoice": "A3", "amount": "0"}]}])"));
    EXPECT_THAT(FieldIds(TheStyle()),
                ElementsAre(0, 19, 20, 21, 33, 1, 29, 2, 30, 31, 34, 3, 5, 7, 6, 24, 25, 22, 23, 26, 27));

    const PrintedPages pages = Pages("77");
    ASSERT_EQ(pages.size(), 1u);
    const PrintedPage& page = pages[0];
    EXPECT_EQ(page.LineOf("A1"), "01/05/2026 A1 $1,000.10 $1,000.10");
    EXPECT_EQ(page.LineOf("A2"), "02/06/2026 A2 $80.05 $30.01");
    EXPECT_FALSE(page.Contains("A3"));
    EXPECT_THAT(page.LineOf("$1,030.11"), EndsWith("Payment Amount $1,030.11"));
    EXPECT_THAT(page.LineOf("$59.04"), EndsWith("Outstanding Balance $59.04"));
    EXPECT_EQ(page.LineOf("03/20/2026"), "Date 03/20/2026");
    EXPECT_EQ(page.LineOf("Method"), "Payment Method Check");
    EXPECT_EQ(page.LineOf("77"), "Check/Ref. No. 77");
    EXPECT_TRUE(page.Contains("Birch Cafe"));
    EXPECT_NEAR(page.Word("$59.04").right, page.width - 36, 6);
}

TEST_F(Receipt, EveryLineOfTheReceivedFromAddressEndsWithALineFeed)
{
    UseData(SmallCompanyData(R"(
        "customers": [{"name": "Birch Cafe", "address": ["4 Quay Street", "Ashby"]}],
        "transactions": [{"kind": "payment", "number": "1", "date": "2026-03-01", "name": "Birch Cafe", "amount": "5"}])"));
    EXPECT_EQ(ValueOf(TheStyle(), *Payment("1"), kReceivedFromAddress), "Birch Cafe\n4 Quay Street\nAshby\n\n\n");
}

TEST_F(Receipt, StaysWithinTheMarginsOfLetterAndA4WithAllContacts)
{
    for (const STYLE_FIELDS id : {kPhone, kFax, kEmail, kWebSite})
        Field(TheStyle(), id).SetIsPrinted(true);
    for (const int paper : {PaperSize::kLetter, PaperSize::kA4}) {
        UsePaper(TheStyle(), paper);
        Store();
        const PrintedPages pages = Pages("78");
        EXPECT_THAT(LayoutProblems(pages), IsEmpty());
        EXPECT_EQ(pages.at(0).LineOf("541-555-0142"),
                  "541-555-0142 accounts@alder.example www.alder.example 541-555-0143");
    }
}

TEST_F(Receipt, ACardOrElectronicPaymentGetsADisclosurePageAndIsUploaded)
{
    std::vector<std::pair<std::string, std::string>> uploads;
    LocalServer service;
    service.Post("/receipts", [&](const httplib::Request& request, httplib::Response&) {
        uploads.emplace_back(request.get_param_value("type") + ' ' + request.get_param_value("id"), request.body);
    });
    service.Start();
    OverrideSetting(IniFile::Remote, "urls", "Payments.ReceiptUpload", service.Url("/receipts"));
    EXPECT_EQ(Pages("78").size(), 1u) << "while the remote switch is off";
    UseDisclosure();

    const PrintedPages card = Pages("78");
    ASSERT_EQ(card.size(), 2u);
    EXPECT_THAT(LayoutProblems(card), IsEmpty());
    for (const char* text : {"1002", "1008", "Received From", "Amount Applied"})
        EXPECT_THAT(PagesContaining(card, text), ElementsAre(1)) << text;
    for (const char* text : {"Total Amount : $2,358.50", "9026", "PG0041903556", "payment processor"})
        EXPECT_THAT(PagesContaining(card, text), ElementsAre(2)) << text;
    EXPECT_THAT(PagesContaining(card, "Alder Joinery"), ElementsAre(1, 2));

    // The disclosure fields neither reach the stored template nor suffer from its being read again.
    Store();
    const MessageRecorder messages;
    EXPECT_EQ(FieldIds(*ReadTemplate(kMine)).size(), 21u);
    EXPECT_THAT(messages.texts, IsEmpty());
    EXPECT_EQ(Pages("77").size(), 1u) << "a check";
    EXPECT_THAT(PagesContaining(Pages("79"), "EP-660214"), ElementsAre(2));
    CFormStyle::SetUploadReqest(false);
    EXPECT_EQ(Pages("78").size(), 2u);
    EXPECT_TRUE(CFormStyle::GetUploadRequest());

    const StylePtr other = NewTemplate(CustomFormType::PaymentReceipt);
    Field(*other, kTitle).SetScreenTitle("Thanks");
    StoreTemplate(*other, "Chosen");
    ASSERT_TRUE(PrintPaymentForm(Payment("78")->GetRecNum(), CCustomStyle::Named("Chosen")));
    const PrintedPages chosen = m_Printer.TakePages();

    ASSERT_THAT(uploads, ElementsAre(Key("2 PG0041903556"), Key("2 EP-660214"), Key("2 PG0041903556")));
    const std::filesystem::path copy = TheCompany().Folder() / "uploaded.pdf";
    std::ofstream(copy, std::ios::binary) << uploads[2].second;
    const PrintedPages uploaded = ReadPages(copy);
    ASSERT_EQ(uploaded.size(), 2u);
    EXPECT_EQ(uploaded[0].Text() + uploaded[1].Text(), chosen.at(0).Text() + chosen.at(1).Text());
    EXPECT_TRUE(uploaded[0].Contains("Thanks"));
}

TEST_F(Receipt, AListGoesBackToTheReceiptAfterEachDisclosurePage)
{
    UseDisclosure();
    const FOTxlTag list = List({"78", "77", "79"});
    ASSERT_EQ(TheStyle().PrintAllPaymentReceiptsAsPerTemplate(&list, false), JOB_END_TYPE::Printed);
    const PrintedPages pages = m_Printer.TakePages();
    EXPECT_THAT(PagesContaining(pages, "Received From"), ElementsAre(1, 3, 4));
    EXPECT_THAT(PagesContaining(pages, "Total Amount :"), ElementsAre(2, 5));
}

TEST_F(Receipt, ADesignedTemplateKeepsItsPlacesAndItsDisclosurePage)
{
    UseDisclosure();
    const PrintedPages before = Pages("78");
    {
        ScriptedUser user;
        user.OnWindow(DesignerWindow::kEditor, [](ScriptedForm& window) {
            ExpectTidy(window, "receipt-designer");
            window.Click(FormButton::kOk);
        });
        StyleEditTag edit;
        TheStyle().GetStyleData(edit);
        TheStyle().SpawnLayoutEditor(nullptr, &edit);
    }
    MarkAsDesigned(TheStyle());
    Store();
    m_Style = ReadTemplate(kMine);

    const PrintedPages after = Pages("78");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Text(), before[0].Text());
    EXPECT_EQ(after[1].Text(), before[1].Text());
    EXPECT_THAT(LayoutProblems(after), IsEmpty());
}

TEST_F(Receipt, CutsATextThatIsTooLong)
{
    auto* logo = TheStyle().GetFieldManager().GetFieldAs<FormLogoField>(kLogo);
    logo->SetFileName(std::string(5000, 'x'));
    EXPECT_THAT(ValueOf(TheStyle(), *Payment("77"), kLogo), SizeIs(AllOf(Gt(0u), Le(1023u))));
}

/// Notes the line index that each column of a row is asked for with.
class LineIndexRecorder : public CPaymentReceiptStyle
{
public:
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override
    {
        if (line)
            indices.insert(lineIndex);
        return CPaymentReceiptStyle::BuildFormDataToPrint(edit, line, tag, result, lineIndex);
    }

    std::set<int> indices;
};

TEST_F(Receipt, ARefusedRowEndsTheTableWhichStillCountsAsPrinted)
{
    UseData(SmallCompanyData(R"("transactions": [
        {"kind": "invoice", "number": "A1", "date": "2026-01-05", "name": "Birch Cafe", "lines": [{"amount": "10"}]},
        {"kind": "invoice", "number": "A2", "date": "2026-01-06", "name": "Birch Cafe", "lines": [{"amount": "20"}]},
        {"kind": "payment", "number": "1", "date": "2026-02-10", "name": "Birch Cafe", "applied": [
            {"invoice": "A1", "amount": "0"}, {"invoice": "A2", "amount": "5"}]}])"));
    LineIndexRecorder style;
    EXPECT_TRUE(PrintTable(style, "1"));
    EXPECT_THAT(LogLinesWith("failed to print form"), SizeIs(1));
    EXPECT_THAT(LogLinesWith("Invoice item is null"), SizeIs(1));
    EXPECT_THAT(style.indices, ElementsAre(1)) << "the row of A2 is the second of what the payment applied to";
}

TEST_F(Receipt, TheDisclosurePageIsAskedForTheRowsThatItsHiddenColumnsLeaveEmpty)
{
    UseDisclosure();
    LineIndexRecorder style;
    EXPECT_TRUE(PrintTable(style, "78", true));
    EXPECT_THAT(style.indices, ElementsAre(0, 1));
    EXPECT_THAT(PagesContaining(Pages("78"), "1008"), ElementsAre(1));
}

TEST_F(Receipt, ATableThatCannotBeBuiltIsNotHandledAndSaysOnlyThat)
{
    struct Failing : CPaymentReceiptStyle
    {
        int BuildDataToPrint(PrintData&, TEditTag*, const TargType*, int) override
        {
            throw std::runtime_error("out of order");
        }
    };
    Failing style;
    EXPECT_FALSE(PrintTable(style, "77"));
    EXPECT_THAT(LogLinesWith("PrintTableData"),
                ElementsAre(HasSubstr("PayRcptCustomize:: PrintTableData: failed to extract table data for Print")));
    EXPECT_THAT(LogLinesWith("out of order"), IsEmpty());
}

TEST_F(Receipt, NothingIsUploadedWithoutInformationOrCardData)
{
    const auto check = Payment("77");
    PayRcptPrintInfoTag info;
    info.edit = check->GetTEditHandle();
    EXPECT_FALSE(TheStyle().RunStyleSpecificUploadTask({}, info.edit, kNoJob, nullptr));
    EXPECT_FALSE(TheStyle().RunStyleSpecificUploadTask({}, info.edit, kNoJob, &info));
}

TEST_F(Receipt, PrepaymentTitlesPrintButDoNotReachTheTemplate)
{
    Field(TheStyle(), kInvoiceNumber).SetScreenTitle("Ours");
    Store();
    EXPECT_TRUE(Pages("80").at(0).Contains("Invoices Paid")) << "the user's own template keeps its table title";

    TheStyle().SetIsPreDefinedFlag(true);
    Store();
    const PrintedPage prepaid = Pages("80").at(0);
    EXPECT_TRUE(prepaid.Contains("Sales Orders Prepaid"));
    EXPECT_FALSE(prepaid.Contains("Ours"));
    EXPECT_EQ(Field(TheStyle(), kInvoiceNumber).GetScreenTitle(), "Ours");
    EXPECT_EQ(Field(TheStyle(), kTableTitle).GetScreenTitle(), "Invoices Paid");
    EXPECT_THAT(LogLinesWith("PrintSuccessful"),
                ElementsAre(HasSubstr("template=customTemplate"), HasSubstr("template=defaultTemplate")));
}

TEST_F(Receipt, APreviewHasThePrepaymentTitlesOnlyOfTheWindowsPayment)
{
    TheStyle().SetIsPreDefinedFlag(true);
    const auto payment = Payment("80");
    ScriptedUser user;
    const auto prepaid = [&](FormWinTag* window, TEditTag* edit) {
        user.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Print..."); });
        user.OnDialog("Print -", [](ScriptedDialog& dialog) { dialog.Click("Print"); });
        EXPECT_TRUE(TheStyle().PrintForm(window, edit, true));
        return m_Printer.TakePages().at(0).Contains("Sales Orders Prepaid");
    };
    EXPECT_FALSE(prepaid(nullptr, payment->GetTEditHandle()));

    CStyleUI form(*payment);
    FormWinTag* window = OpenPaymentWindow(&form);
    EXPECT_TRUE(prepaid(window, nullptr));
    FormWinClose(window);

    // A window that shows no payment leaves the one that was given.
    window = OpenPaymentWindow();
    EXPECT_FALSE(prepaid(window, payment->GetTEditHandle()));
    FormWinClose(window);
    EXPECT_THAT(LogLinesWith("pTrans"), SizeIs(1));
    EXPECT_FALSE(prepaid(nullptr, payment->GetTEditHandle())) << "the template keeps its own titles";
}

TEST_F(Receipt, TellsWhyNothingPrintedAndHandsOverItsLockOnlyAfterAPrint)
{
    const auto payment = Payment("77");
    std::unique_ptr<PayRcptPrintInfoTag> kept;
    const auto print = [&](TEditTag* edit) {
        return TheStyle().PrintPaymentReceiptAsPerTemplate(edit, &payment->GetTrans(), &kept);
    };
    EXPECT_EQ(print(nullptr), EPrintPayRcptResult::NotLocked);
    {
        OtherUser other;
        other.LockTransaction(payment->GetRecNum());
        EXPECT_EQ(print(payment->GetTEditHandle()), EPrintPayRcptResult::NotLocked);
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(print(payment->GetTEditHandle()), EPrintPayRcptResult::Printed);
    EXPECT_TRUE(kept && kept->printedCount == 1);
    EXPECT_THAT(PagesContaining(m_Printer.TakePages(), "1001"), ElementsAre(1)) << "the edit record is still whole";
    EXPECT_FALSE(IsFree("77"));
    kept.reset();
    EXPECT_TRUE(IsFree("77"));

    const MessageRecorder messages;
    UseTinyPaper(TheStyle());
    Store();
    EXPECT_EQ(Print("77"), EPrintPayRcptResult::NothingPrinted);
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());

    ScriptedUser user;
    user.OnDialog("Print -", [](ScriptedDialog& dialog) { dialog.Cancel(); });
    EXPECT_EQ(Print("77"), EPrintPayRcptResult::JobNotStarted);
}

TEST_F(Receipt, ThePreviewPrintsOnRequestAndEndsWhenThatJobIsRefused)
{
    const auto payment = Payment("78");
    ScriptedUser user;
    user.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Print..."); });
    user.OnDialog("Print -", [](ScriptedDialog& dialog) { dialog.Click("Print"); });
    EXPECT_TRUE(TheStyle().PrintForm(nullptr, payment->GetTEditHandle(), true));
    EXPECT_THAT(PagesContaining(m_Printer.TakePages(), "1008"), ElementsAre(1));
    EXPECT_THAT(LogLinesWith("UserAction=TriggerPrint,AccessPoint=AdditionalCustomization"), SizeIs(1));

    user.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Print..."); });
    user.OnDialog("Print -", [](ScriptedDialog& dialog) { dialog.Cancel(); });
    user.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Close"); });
    TheStyle().PrintForm(nullptr, payment->GetTEditHandle(), true);
}

TEST_F(Receipt, ItsTwoSwitchesAreOnUnlessTheirOwnKeysSayOtherwise)
{
    EXPECT_TRUE(CPaymentReceiptStyle::IsFeatureEnabled());
    EXPECT_TRUE(CPaymentReceiptStyle::IsDownloadTemplatesDisabled());
    OverrideSetting(IniFile::Remote, "PaymentRcptCustomize", "FeatureEnabledForRx", "off");
    EXPECT_TRUE(CPaymentReceiptStyle::IsFeatureEnabled());
    EXPECT_FALSE(CPaymentReceiptStyle::IsDownloadTemplatesDisabled());
    OverrideSetting(IniFile::Remote, "PaymentRcptCustomize", "FeatureEnabled", "off");
    EXPECT_FALSE(CPaymentReceiptStyle::IsFeatureEnabled());
}

TEST_F(Receipt, TheRibbonOfAPaymentFormReportsTwoOfItsEntries)
{
    const ScriptedUser user;
    FormWinTag* form = OpenPaymentWindow();
    for (const char* entry : {"TemplateSelection", "AdvancedBody", "AdvancedHeader"}) {
        CPaymentReceiptStyle::TrackPaymentReceiptFromRibbon(entry, form);
        CPaymentReceiptStyle::TrackPaymentReceiptFromRibbon(entry, nullptr);
    }
    FormWinClose(form);
    EXPECT_THAT(LogLinesWith("_Ribbon"),
                ElementsAre(HasSubstr("ManageTemplates_Ribbon type = 8"), HasSubstr("CustomLayout_Ribbon type = 8")));
}

TEST_F(Receipt, ItsCustomizationWindowsChangeWhatPrints)
{
    ScriptedUser user;
    user.OnEveryMessage("overlap");
    user.OnWindow(CustomizeWindow::kBasic, [](ScriptedForm& window) {
        ExpectTidy(window, "receipt-basic");
        window.Click(FormButton::kCancel);
    });
    TheStyle().m_BasicCustomization(nullptr, nullptr, nullptr, {});
    EXPECT_THAT(LogLinesWith("Tracking::Cancel_BasicCustomization,EventId=Cancel_BasicCustomization type = 8"),
                SizeIs(1));

    user.OnWindow(CustomizeWindow::kAdditional, [](ScriptedForm& window) {
        const auto row = [](STYLE_FIELDS id) { return RowOf(id, CustomFormType::PaymentReceipt); };
        constexpr int kTitleEdit = 15608;
        const auto before = PreviewOf(window);
        window.Type(kTitleEdit, "Thanks");
        window.SetChecked(row(kOutstanding).print, false);
        EXPECT_NE(PreviewOf(window), before);
        ExpectTidy(window, "receipt-header");
        window.SelectTab(FieldTab::kColumns);
        window.SetChecked(row(kAmountDue).print, false);
        window.SetChecked(row(kInvoiceDate).print, false);
        window.SetChecked(row(kInvoiceDate).print);
        window.Type(row(kAmountApplied).title, "Paid");
        ExpectTidy(window, "receipt-columns");
        window.SelectTab(FieldTab::kAdvancedPrint);
        ExpectTidy(window, "receipt-print");
        window.Click(FormButton::kOk);
    });
    TheStyle().m_AdvancedCustomization(nullptr, nullptr, {});

    m_Style = ReadTemplate(kMine);
    user.OnDialog("Print -", [](ScriptedDialog& dialog) { dialog.Click("Print"); });
    const PrintedPage page = Pages("77").at(0);
    EXPECT_TRUE(page.Contains("Thanks"));
    EXPECT_FALSE(page.Contains("Outstanding"));
    EXPECT_EQ(page.LineOf("1001"), "1001 $1,500.00 03/02/2026");
    EXPECT_EQ(page.LineOf("Number"), "Number Paid Date");

    user.OnWindow(CustomizeWindow::kSetup, [](ScriptedForm& window) {
        for (const int tab : {FieldTab::kHeader, FieldTab::kColumns, FieldTab::kCompany}) {
            window.SelectTab(tab);
            ExpectTidy(window, "receipt-setup-" + std::to_string(tab));
        }
        window.Click(FormButton::kCancel);
    });
    TheStyle().m_Setup(nullptr);
}

using PaymentLetterhead = CompanyFixture;

/// These kinds are never given the field by the library itself; one that a caller adds prints without a value.
TEST_F(PaymentLetterhead, LeavesOutTheCompanyIdOfATemplateThatWasGivenOne)
{
    UseSampleCompany();
    struct Case
    {
        CustomFormType kind;
        TViewType view;
        const char* payment;
        STYLE_FIELDS id;
        void (*add)(FormFieldManager&);
    };
    const Case cases[] = {
        {CustomFormType::PaymentReceipt, TViewType::Payment, "77", ReceiptField::kCompanyID,
         [](FormFieldManager& fields) { fields.Add<CFormPaymentReceiptCompanyID>(1, FieldTitle::CompanyID); }},
        {CustomFormType::BillPayment, TViewType::BillPayment, "2041", StubField::kCompanyID,
         [](FormFieldManager& fields) { fields.Add<CFormBillPaymentCompanyID>(1, FieldTitle::CompanyID); }}};
    for (const Case& test : cases) {
        const StylePtr style = NewTemplate(test.kind);
        test.add(style->GetFieldManager());
        Field(*style, test.id).SetIsPrinted(true);
        const auto payment = OpenTransaction(test.view, test.payment);
        EXPECT_EQ(ValueOf(*style, *payment, style->GetCompanyNameFieldID()), "Alder Joinery");
        EXPECT_EQ(ValueOf(*style, *payment, test.id), "(none)") << test.payment;
    }
}

} // namespace
