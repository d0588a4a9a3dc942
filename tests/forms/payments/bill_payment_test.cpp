/*
 * Checks what a bill payment stub puts on paper and what printing it leaves behind in payments,
 * files, print counts and the log. Most tests open payments by number from the company's data,
 * print them through the style, singly or as a list, and compare the pages taken from the test
 * printer. Tests that need other data swap it in before they open a payment, and changes to the
 * template are stored before code that reads the template again. Later tests go through the
 * customize window, the window for choosing payments and the command line program, with the user's
 * clicks scripted in advance.
 */
#include "application/payment_printing.h"
#include "core/gfx_functions.h"
#include "forms/payments/bill_payment_fields.h"
#include "forms/payments/bill_payment_style.h"
#include "host/base/settings.h"
#include "payment_fixture.h"
#include "print/print_scopes.h"
#include "support/customize_fixture.h"
#include "support/run_program.h"

using namespace testing;
using namespace StubField;

namespace {

class Stub : public PaymentFixture<CBillPaymentStyle, TViewType::BillPayment>
{
protected:
    // Takes the style as an argument so that tests can also print through subclasses that throw;
    // PrintAll uses the fixture's own style.
    static EPrintBillPaymentResult Print(CBillPaymentStyle& style, CTransaction& payment)
    {
        return style.PrintBillPaymentAsPerTemplate(payment.GetTEditHandle(), &payment.GetTrans());
    }

    JOB_END_TYPE PrintAll(const FOTxlTag& list) { return TheStyle().PrintAllBillPaymentAsPerTemplate(&list, false); }
};

TEST_F(Stub, ListsTheBillsWithDiscountsAndMasksTheVendorsAccount)
{
    // The order counts as well as the set: the ids run from 0 to 23 without 21, and
    // LackingLetterhead relies on that gap.
    EXPECT_THAT(FieldIds(TheStyle()),
                ElementsAre(0, 10, 11, 12, 22, 1, 2, 19, 20, 23, 3, 4, 5, 7, 6, 8, 9, 15, 16, 13, 14, 17, 18));
    UsePaper(TheStyle(), PaperSize::kA4);
    Store();

    ASSERT_EQ(Print(TheStyle(), *Payment("2041")), EPrintBillPaymentResult::Printed);
    const PrintedPages pages = m_Printer.TakePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    // The amounts are those of the bill, what is still owed, the discount and the payment:
    // 1,240.00 less 24.80 is 1,215.20. With the 230.40 of the second bill that makes the 1,445.60
    // checked below.
    EXPECT_EQ(pages[0].LineOf("CT-7650"), "02/20/2026 Bill CT-7650 $1,240.00 $1,240.00 $24.80 $1,215.20");
    EXPECT_EQ(pages[0].LineOf("CT-7731"), "03/10/2026 Bill CT-7731 $230.40 $230.40 $0.00 $230.40");
    EXPECT_EQ(pages[0].LineOf("$1,445.60"), "Payment Amount $1,445.60");
    EXPECT_EQ(pages[0].LineOf("Direct"), "Direct Deposit to XXXXX4821");
}

TEST_F(Stub, NamesTheWayOfPayment)
{
    UseData(SmallCompanyData(R"(
        "vendors": [{"name": "Cole Timber", "bankAccount": "123"}],
        "accounts": [{"name": "Bank", "type": "bank"}, {"name": "Card", "type": "credit-card"}, {"name": "Till", "type": "other"}],
        "transactions": [
          {"kind": "bill-payment", "number": "1", "date": "2026-03-01", "name": "Cole Timber", "amount": "5", "account": "Bank"},
          {"kind": "bill-payment", "number": "2", "date": "2026-03-01", "name": "Cole Timber", "amount": "5", "account": "Card"},
          {"kind": "bill-payment", "number": "3", "date": "2026-03-01", "name": "Cole Timber", "amount": "5", "account": "Card", "online": true},
          {"kind": "bill-payment", "number": "4", "date": "2026-03-01", "name": "Cole Timber", "amount": "5", "account": "Till"},
          {"kind": "bill-payment", "number": "5", "date": "2026-03-01", "name": "Cole Timber", "amount": "5", "directDeposit": true}])"));
    // Payments 2 and 3 both come from the card account, and the online flag wins over the
    // account's type. An account of type other gives no text at all. A direct deposit leaves the
    // type empty and is named in the table's title instead, here without an account number, the
    // vendor's account being just 123.
    const char* const cases[][3] = {
        {"1", "Check", ""}, {"2", "Credit Card", ""}, {"3", "Online", ""}, {"4", "", ""}, {"5", "", "Direct Deposit"}};
    for (const auto& [number, type, line] : cases) {
        EXPECT_EQ(ValueOf(TheStyle(), *Payment(number), kPaymentType), type) << number;
        EXPECT_EQ(ValueOf(TheStyle(), *Payment(number), kTableTitle), line) << number;
    }
}

TEST_F(Stub, EveryLineOfThePaidToAddressEndsWithALineFeed)
{
    UseData(SmallCompanyData(R"(
        "vendors": [{"name": "Cole Timber", "address": ["Yard 9", "Ashby"]}],
        "transactions": [{"kind": "bill-payment", "number": "1", "date": "2026-03-01", "name": "Cole Timber", "amount": "5"}])"));
    // The address has five lines, each closed by a line feed: the name and two address lines fill
    // three, and the other two stay blank.
    EXPECT_EQ(ValueOf(TheStyle(), *Payment("1"), kPaidToAddress), "Cole Timber\nYard 9\nAshby\n\n\n");
}

TEST_F(Stub, ManyBillsRunOverPagesAndEachShowsWhatWasStillOwed)
{
    std::string bills;
    std::string applied;
    // Each bill ends with a comma because the payments follow it in the same array. The applied
    // entries fill an array of their own, so their comma goes in front and is left out for the
    // first.
    for (int bill = 0; bill < 60; ++bill) {
        bills += Util::Format(R"({"kind": "bill", "number": "N%d", "date": "2026-03-01", "name": "Cole Timber",
                                  "lines": [{"amount": "10.01"}]},)",
                              bill);
        applied += Util::Format(R"(%s{"bill": "N%d"})", bill > 0 ? "," : "", bill);
    }
    // The earlier payment takes 4 off bill N0. The second gives no amounts and so pays what is
    // left of each bill: 6.01 for N0 and 10.01 for each of the other 59, in all 596.60.
    UseData(SmallCompanyData(R"("transactions": [)" + bills + R"(
        {"kind": "bill-payment", "date": "2026-03-02", "name": "Cole Timber", "applied": [{"bill": "N0", "amount": "4"}]},
        {"kind": "bill-payment", "number": "2", "date": "2026-03-03", "name": "Cole Timber", "applied": [)" +
                             applied + "]}]"));

    Print(TheStyle(), *Payment("2"));
    const PrintedPages pages = m_Printer.TakePages();
    ASSERT_GT(pages.size(), 1u);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    // One date per bill over all the pages shows that no row is lost or printed twice where a page
    // ends.
    EXPECT_THAT(WordsStartingWith(pages, "03/01"), SizeIs(60));
    EXPECT_EQ(pages[0].LineOf("N0"), "03/01/2026 Bill N0 $10.01 $6.01 $0.00 $6.01");
    EXPECT_TRUE(pages[0].Contains("$596.60"));
}

TEST_F(Stub, AListStopsAtARowThatCannotBeRead)
{
    // With no row printed before the unreadable one the list has failed. In the next list 2041
    // comes first, so the answer is Printed although 2042 is not reached.
    EXPECT_EQ(PrintAll(List({"none", "2041"})), JOB_END_TYPE::Failed);
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
    const FOTxlTag list = List({"2041", "none", "2042"});
    EXPECT_EQ(PrintAll(list), JOB_END_TYPE::Printed);
    EXPECT_THAT(m_Printer.TakePages(), SizeIs(1));

    const std::filesystem::path file = TheCompany().Folder() / "stubs.pdf";
    const PdfOutputScope pdf;
    GfxSetPdfOutputFile(file);
    TheStyle().SetIsPDF(CFormStyle::PrintOutputType::PDF);
    // The list that counted as printed on paper fails as a PDF, and no file with only some of its
    // stubs may remain.
    EXPECT_EQ(PrintAll(list), JOB_END_TYPE::Failed);
    EXPECT_FALSE(GFileExists(file));
}

TEST_F(Stub, APaymentThatAnotherUserIsEditingIsNeitherPrintedNorMarked)
{
    const FOTxlTag list = List({"2041", "2042", "2043"});
    OtherUser other("Pat");
    other.LockTransaction(Payment("2042")->GetRecNum());
    PrintAll(list);
    // The list prints up to the locked payment and stops there, so 2043 is missing although nobody
    // is editing it.
    EXPECT_THAT(WordsStartingWith(m_Printer.TakePages(), "204"), ElementsAre("2041"));
    EXPECT_TRUE(IsFree("2041"));

    const MessageRecorder messages;
    // The application refuses the whole list when one payment is locked: unlike the style above,
    // it does not print even 2041. Each of the two calls gives one message.
    EXPECT_FALSE(PrintPaymentForms(list, {}, false));
    EXPECT_FALSE(PrintPaymentForm(Payment("2042")->GetRecNum(), {}));
    EXPECT_THAT(messages.texts, ElementsAre(StartsWith("Pat is editing"), StartsWith("Pat is editing")));
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
    EXPECT_EQ(Payment("2043")->GetPrintCount(), 0);

    const std::filesystem::path file = TheCompany().Folder() / "out.pdf";
    // Without a payment number the program takes all bill payments, so the locked one makes it
    // fail without writing a file.
    const ProgramResult result = RunVtforms({"pdf", TheCompany().Path(), "bill-payment", "-o", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr("Pat is editing"));
    EXPECT_FALSE(GFileExists(file));
}

TEST_F(Stub, APaymentWhoseBillsCannotBeReadPrintsAnEmptyTableAndAPreviewNeedsNone)
{
    // A payment that was not saved has no bills to read, yet its stub is printed as one page
    // without amounts.
    const auto unsaved = CTransaction::CreateNew(TViewType::BillPayment);
    EXPECT_EQ(Print(TheStyle(), *unsaved), EPrintBillPaymentResult::Printed);
    const PrintedPages pages = m_Printer.TakePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(WordsStartingWith(pages, "$"), IsEmpty()) << "no bills, and no amount of its own";
    EXPECT_THAT(LogLinesWith("Marked the credit links"), SizeIs(1));

    ScriptedUser user;
    // The answer has to be registered before PrintForm, which shows the preview while it runs.
    // Closing the preview still counts as success, and this call needs no payment.
    user.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Close"); });
    EXPECT_TRUE(TheStyle().PrintForm(nullptr, true));
}

TEST_F(Stub, ARefusedRowFailsTheTableWhoseCreditLinksAreStillMarked)
{
    const auto payment = Payment("2041");
    BillPaymentPrintInfoTag info;
    info.edit = payment->GetTEditHandle();
    CUSTOM_FORM_INFO form;
    // With kNoJob there is no job to take the rows, so the table fails, but the credit links have
    // been marked all the same.
    EXPECT_FALSE(TheStyle().PrintTableData(&info, form, kNoJob));
    EXPECT_THAT(LogLinesWith("failed to print form"), SizeIs(1));
    EXPECT_THAT(LogLinesWith("Marked the credit links"), SizeIs(1));
}

TEST_F(Stub, AnExceptionOrARefusedJobLeavesNeitherAJobNorItsPaperBehind)
{
    struct Failing : CBillPaymentStyle
    {
        using CBillPaymentStyle::CBillPaymentStyle;
        // Throws once the payment has been read, while its fields are being filled, which gives
        // PrintingError for a single stub and Failed for a list.
        int BuildFieldDataToPrint(PrintData&, void*) override { throw std::runtime_error("out of order"); }
    };
    UsePaper(TheStyle(), PaperSize::kA4);
    Store();
    CCustomStyle element = CCustomStyle::Named(kMine);
    Failing failing(&element);
    const FOTxlTag list = List({"2041"});
    EXPECT_EQ(Print(failing, *Payment("2041")), EPrintBillPaymentResult::PrintingError);
    EXPECT_EQ(failing.PrintAllBillPaymentAsPerTemplate(&list, false), JOB_END_TYPE::Failed);
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());

    struct Unreadable : CBillPaymentStyle
    {
        using CBillPaymentStyle::CBillPaymentStyle;
        // Throws while the template is read, before anything can be printed, so the answer is
        // NothingPrinted rather than PrintingError.
        bool m_Read(std::string_view, bool, bool) override { throw std::runtime_error("out of order"); }
    };
    Unreadable unreadable(&element);
    EXPECT_EQ(Print(unreadable, *Payment("2041")), EPrintBillPaymentResult::NothingPrinted);
    EXPECT_TRUE(IsFree("2041"));

    {
        // The folder named here does not exist, so the file cannot be created. The block ends the
        // PDF output before the next stub goes to the test printer.
        const PdfOutputScope pdf;
        GfxSetPdfOutputFile(TheCompany().Folder() / "missing" / "stubs.pdf");
        EXPECT_EQ(PrintAll(list), JOB_END_TYPE::Failed);
    }

    CBillPaymentStyle onThePrintersPaper;
    ASSERT_EQ(Print(onThePrintersPaper, *Payment("2041")), EPrintBillPaymentResult::Printed);
    // A4 is about 595 points wide, so 612 shows that the A4 paper of the failed prints is no
    // longer in force.
    EXPECT_NEAR(m_Printer.TakePages().at(0).width, 612, 1);
}

/// A stub that lacks one of its letterhead fields: the one it names is a field that no stub has.
class LackingLetterhead : public CBillPaymentStyle
{
public:
    explicit LackingLetterhead(STYLE_FIELDS lacking) : m_Lacking(lacking) {}
    STYLE_FIELDS GetLogoFieldID() const override { return Named(kLogo); }
    STYLE_FIELDS GetCompanyNameFieldID() const override { return Named(kCompanyName); }
    STYLE_FIELDS GetCompanyAddressFieldID() const override { return Named(kCompanyAddress); }

private:
    // Answers with 21, an id that the stub's field list skips, so that looking up the chosen field
    // finds nothing.
    STYLE_FIELDS Named(STYLE_FIELDS id) const { return id == m_Lacking ? STYLE_FIELDS{21} : id; }
    STYLE_FIELDS m_Lacking;
};

TEST_F(Stub, ReportsTheLetterheadFieldThatItLacksAndTakesTheOthers)
{
    const struct
    {
        STYLE_FIELDS lacking;
        bool logoFile;
        std::vector<std::string> reported;
    } cases[] = {{kCompanyName, true, {"Check failed: fieldCoName != NULL"}},
                 {kCompanyAddress, false, {"Check failed: fieldCoAddr != NULL"}},
                 {kLogo, true, {"Check failed: pLogoField != NULL"}},
                 {kLogo, false, {}}};
    // A missing logo field is reported only if the company has a logo to put in it, which is why
    // kLogo appears twice. A missing name or address field is reported either way, and the
    // remaining fields must still be switched on.
    for (const auto& [lacking, logoFile, reported] : cases) {
        SCOPED_TRACE(testing::Message() << lacking << (logoFile ? " with a logo" : ""));
        UseData(SmallCompanyData(logoFile ? R"("company": {"name": "Alder Joinery", "logo": {"shapes": [
                                                {"color": "#2f5d46", "path": "M 0 0 L 100 0 L 50 100 Z"}]}})"
                                          : ""));
        LackingLetterhead style(lacking);
        ASSERT_TRUE(style.m_Read({}, true, true));
        // Switched off first, so that a field found printed below can only have been switched on
        // by UseGFXData.
        for (const STYLE_FIELDS id : {kCompanyName, kCompanyAddress, kLogo})
            Field(style, id).SetIsPrinted(false);
        // Created after the template is read, so that only lines logged by UseGFXData are
        // compared.
        const LogRecorder log;
        style.UseGFXData();

        std::vector<std::string> checks = log.lines;
        std::erase_if(checks, [](const std::string& line) { return !line.starts_with("Check failed"); });
        EXPECT_EQ(checks, reported);
        for (const STYLE_FIELDS id : {kCompanyName, kCompanyAddress})
            EXPECT_EQ(style.IsFieldPrinted(id), id != lacking) << id;
        EXPECT_EQ(style.IsFieldPrinted(kLogo), logoFile && lacking != kLogo);
    }
}

TEST_F(Stub, TheBasicWindowChangesItAndReportsHowItClosed)
{
    OverrideSetting(IniFile::Remote, "BillPymtStub", "TrackingEnabled", "on");
    ScriptedUser user;
    user.OnWindow(CustomizeWindow::kBasic, [](ScriptedForm& window) {
        constexpr int kPhoneBox = 12752;
        const auto before = PreviewOf(window);
        window.SetChecked(kPhoneBox);
        EXPECT_NE(PreviewOf(window), before);
        EXPECT_FALSE(window.IsVisible(WindowControl::kAdditionalCustomization));
        ExpectTidy(window, "stub-basic");
        window.Click(FormButton::kOk);
    });
    TheStyle().m_BasicCustomization(nullptr, nullptr, nullptr, {});
    // Read back from storage, which shows that OK saved the box checked in the window.
    EXPECT_TRUE(ReadTemplate(kMine)->IsFieldPrinted(kPhone));
    // Managing templates adds no line of its own, so the only one expected below is from the OK
    // click.
    CBillPaymentStyle::TrackCustomTemplateStyleData(WindowControl::kManageTemplates, "BasicCustomization");
    EXPECT_THAT(LogLinesWith("BILL_PAYMENT_STUB"),
                ElementsAre(HasSubstr("UserAction=OK,AccessPoint=BasicCustomization")));
}

TEST_F(Stub, TheUserChecksTwoOfThreeAndPrintsThemFromThePreview)
{
    using namespace PrintPaymentsControl;
    ScriptedUser user;
    user.OnMessage("No forms are selected");
    user.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Print..."); });
    user.OnDialog("Print -", [](ScriptedDialog& dialog) { dialog.Click("Print"); });
    // Print with nothing chosen brings the message. Selecting all three and then toggling row 1,
    // counted from 0, leaves 2041 and 2043 for the preview, whose Print button opens the print
    // dialog.
    user.OnWindow(kPrintPaymentsWindow, [](ScriptedForm& window) {
        window.Click(FormButton::kPrint);
        window.Click(kSelectAll);
        window.ToggleCell(kTable, 1, PrintPaymentsColumn::kCheck);
        ExpectTidy(window, "print-stubs");
        window.Click(kPreview);
    });
    ShowPrintPaymentsWindow(nullptr, TViewType::BillPayment);

    const PrintedPages pages = m_Printer.TakePages();
    EXPECT_THAT(WordsStartingWith(pages, "204"), ElementsAre("2041", "2043"));
    // Only the first page, that of 2041, shows a masked account.
    EXPECT_THAT(PagesContaining(pages, "XXXXX4821"), ElementsAre(1));
    EXPECT_EQ(Payment("2043")->GetPrintCount(), 1);
    EXPECT_EQ(Payment("2042")->GetPrintCount(), 0);
}

TEST_F(Stub, TheProgramWritesOneOrAllOrNoFile)
{
    const std::filesystem::path file = TheCompany().Folder() / "out.pdf";
    const std::string company = TheCompany().Path();
    ASSERT_EQ(RunVtforms({"pdf", company, "bill-payment", "2042", "-o", file}).exitCode, 0);
    EXPECT_THAT(WordsStartingWith(ReadPages(file), "204"), ElementsAre("2042"));
    // Writes to the same path as before, so the four receipts also show that an existing file is
    // replaced.
    ASSERT_EQ(RunVtforms({"pdf", company, "payment", "-o", file}).exitCode, 0);
    EXPECT_THAT(PagesContaining(ReadPages(file), "Payment Receipt"), ElementsAre(1, 2, 3, 4));

    // Removed so that the check at the end can tell that the failing run wrote no file.
    std::filesystem::remove(file);
    UseTinyPaper(TheStyle());
    // The program reads the stored template, so the tiny paper has no effect on it until it is
    // saved.
    Store();
    const ProgramResult tooSmall = RunVtforms({"pdf", company, "bill-payment", "-o", file});
    EXPECT_EQ(tooSmall.exitCode, 1);
    EXPECT_THAT(tooSmall.errors, HasSubstr("fit its page"));
    EXPECT_FALSE(GFileExists(file));
}

} // namespace
