#include "forms/sales/invoice_style.h"
#include "host/base/command_map.h"
#include "host/base/resources.h"
#include "host/base/scope.h"
#include "support/invoice_fixture.h"
#include "support/print_engine_script.h"
#include "support/scripted_payment_links.h"

#include <utility>

using namespace testing;

namespace {

const std::string kLink = "https://pay.example/i/1";

class Links : public InvoiceFixture
{
protected:
    Links()
    {
        const std::string payable = R"("paymentLink": ")" + kLink + "\", " + NumberedLines(2);
        UseInvoices(
            InvoiceData("1", payable) + ',' + InvoiceData("paid", payable) + ',' +
            InvoiceData("void", R"("void": true, )" + payable) + ',' + InvoiceData("offline") + ',' +
            InvoiceData("general", R"("payableOnline": true, )" + NumberedLines(1)) + ',' +
            InvoiceData("long", R"("paymentLink": ")" + LongLink() + "\", " + NumberedLines(1)) +
            R"(, {"kind": "payment", "date": "2026-03-20", "name": "Birch Cafe", "applied": [{"invoice": "paid"}]})");
        m_Style = ReadDefaultTemplate();
        Field(*m_Style, FOOTERURL).SetIsPrinted(false);
    }

    static std::string LongLink() { return kLink + "?key=" + std::string(90, 'k'); }

    std::vector<std::string> LinksOfPdf(std::string_view number = "1")
    {
        m_Pages = PrintToPages(*m_Style, *Invoice(number), m_Folder / "links.pdf");
        return ReadLinks(m_Folder / "links.pdf");
    }

    std::vector<std::string> AddressesOnPaper(std::string_view number = "1")
    {
        EXPECT_TRUE(m_Style->PrintForm(nullptr, Invoice(number)->GetTEditHandle(), false));
        m_Pages = m_Printer.TakePages();
        return WordsStartingWith(m_Pages, "https:");
    }

    TempFolder m_Folder;
    TestPrinter m_Printer;
    StylePtr m_Style;
    PrintedPages m_Pages;
};

TEST_F(Links, APdfCarriesAClickablePaymentLinkInItsFooterForThatPrintOnly)
{
    EXPECT_THAT(LinksOfPdf(), ElementsAre(kLink));
    EXPECT_THAT(WordsStartingWith(m_Pages, "https:"), ElementsAre(kLink));
    EXPECT_THAT(LayoutProblems(m_Pages), IsEmpty());
    EXPECT_FALSE(m_Style->IsFieldPrinted(FOOTERURL));

    EXPECT_THAT(LinksOfPdf("long"), ElementsAre(LongLink()));
    for (const char* number : {"paid", "void", "offline", "general"})
        EXPECT_THAT(LinksOfPdf(number), IsEmpty()) << number;
    OverrideSetting(IniFile::Remote, "urls", "OPL.GenericLandingPage", "https://pay.example/");
    EXPECT_THAT(LinksOfPdf("general"), ElementsAre("https://pay.example/"));
}

TEST_F(Links, TheGeneralPreferenceEndsTheTableWithTheLinkAsTextOnly)
{
    SetPreference("paymentLinkOnInvoices", "on");
    LinksOfPdf();
    EXPECT_THAT(WordsStartingWith(m_Pages, "https:"), ElementsAre(kLink, kLink));
    // The one link is the footer's.
    EXPECT_THAT(ReadLinkAnnotations(m_Folder / "links.pdf"), ElementsAre(kLink));
}

TEST_F(Links, AFormThatDoesNotFitLeavesTheLinkFieldOff)
{
    UseTinyPaper(*m_Style);
    EXPECT_THAT(PrintToPages(*m_Style, *Invoice()), IsEmpty());
    EXPECT_FALSE(m_Style->IsFieldPrinted(FOOTERURL));
}

TEST_F(Links, PaperShowsTheLinkAtMostOnceAndNeverOnAPaidOrVoidInvoice)
{
    EXPECT_THAT(AddressesOnPaper(), IsEmpty());
    for (const auto& [general, printed] : {std::pair("on", "off"), {"off", "on"}, {"on", "on"}}) {
        SetPreference("paymentLinkOnInvoices", general);
        SetPreference("paymentLinkOnPrinted", printed);
        EXPECT_THAT(AddressesOnPaper(), ElementsAre(kLink));
        EXPECT_THAT(m_Pages.at(0).Text(), HasSubstr("12.50 Pay online at: " + kLink));
        for (const char* number : {"paid", "void", "offline"})
            EXPECT_THAT(AddressesOnPaper(number), IsEmpty()) << number;
    }

    SetPreference("paymentLinkOnInvoices", "off");
    Field(*m_Style, FOOTERURL).SetIsPrinted(true);
    EXPECT_THAT(AddressesOnPaper(), ElementsAre(kLink));
    EXPECT_GT(m_Pages.at(0).Word(kLink).top, m_Pages.at(0).height * 3 / 4);
}

TEST_F(Links, TheBillingServiceAddsItsMessageAndAddress)
{
    const LogRecorder log;
    OverrideSetting(IniFile::Remote, "BillerDirect", "Enabled", "on");
    OverrideSetting(IniFile::Remote, "values", "BillerDirect.Message", "Pay here:");
    EXPECT_THAT(AddressesOnPaper(), IsEmpty());
    EXPECT_THAT(log.lines, Contains("Billing URL, Message, or both, are not set."));

    OverrideSetting(IniFile::Remote, "urls", "BillerDirect.PaymentPage", "https://bills.example/");
    EXPECT_THAT(AddressesOnPaper("offline"), IsEmpty());
    AddressesOnPaper();
    EXPECT_THAT(m_Pages.at(0).Text(), HasSubstr("Pay here: https://bills.example/"));
}

// Both texts are looked up, so that a missing address is reported as such even when the message failed.
TEST_F(Links, TheBillingServiceIsAskedForItsAddressAlsoWhenItsMessageFailed)
{
    const LogRecorder log;
    OverrideSetting(IniFile::Remote, "BillerDirect", "Enabled", "on");
    ScriptedPaymentLinks links;
    links.LoseBillingMessage(BillingLookup::Failed);
    AddressesOnPaper();
    EXPECT_THAT(log.lines, Contains("Billing URL, Message, or both, are not set."));
    EXPECT_THAT(log.lines, Not(Contains("Error retrieving billing URL from company file")));
}

TEST_F(Links, TheInvoiceAsksForTheLinkOfItsOutputAndTakesWhatItGets)
{
    auto& invoice = static_cast<InvoiceStyle&>(*m_Style);
    CUSTOM_FORM_INFO info;
    EXPECT_TRUE(invoice.PrintTableData(nullptr, info, kNoJob));

    const ScriptedPaymentLinks links;
    invoice.SetIsPDF(CFormStyle::PrintOutputType::PDF);
    invoice.InsertOPLLink(Invoice()->GetTEditHandle(), info, kNoJob);
    EXPECT_THAT(links.Asked(), ElementsAre(true));

    // Without a link of its own or a general page, the footer still says how to pay.
    Field(*m_Style, FOOTERURL).SetIsPrinted(true);
    EXPECT_EQ(ValueOf(*m_Style, *Invoice("general"), FOOTERURL), "Pay online at: ");
}

class EInvoicing : public Links
{
protected:
    struct Switch : VTCommand
    {
        Switch() : VTCommand("vtw:XN4PIsOn", "", "") {}
        Result Execute(const CArguments&, const VTCommandMap*) const override { return kOk; }
    };

    EInvoicing()
    {
        OverrideSetting(IniFile::Remote, "Constrictor", "IsXn4pPreferenceOn", "on");
        VTCommands().Add(std::make_unique<Switch>());
    }
    ~EInvoicing() override { VTCommands() = std::move(m_Commands); }

    /// The application's commands without the switch, for after the test.
    VTCommandMap m_Commands = std::exchange(VTCommands(), {});

    const std::filesystem::path m_File = GetTempPathA() + HostString(14570, 6);
};

TEST_F(EInvoicing, EachTableReportsItsStepsAsItself)
{
    std::vector<std::string> heard;
    const LogListener listener([&heard](const LogEntry& entry) {
        if (entry.text.starts_with("XN4P") || entry.text.starts_with("Billing"))
            heard.push_back(std::string(entry.source.function) + ": " + entry.text);
    });
    OverrideSetting(IniFile::Remote, "BillerDirect", "Enabled", "on");
    WriteWholeFile(m_File, "https://view.example/");
    LinksOfPdf();
    // The invoice's table first ends the lines as every table does, which uses the address up; then it looks again.
    EXPECT_THAT(heard, ElementsAre("CFormStyle::PrintTableData: Billing URL, Message, or both, are not set.",
                                   "CFormStyle::PrintTableData: XN4P is turned on, Style",
                                   "CFormStyle::PrintTableData: XN4P: transaction is an invoice",
                                   "CFormStyle::PrintTableData: XN4P: Wrote XN4P URL to PDF",
                                   "InvoiceStyle::PrintTableData: XN4P is turned on, Style",
                                   "InvoiceStyle::PrintTableData: XN4P: transaction is an invoice",
                                   "InvoiceStyle::PrintTableData: XN4P: Text file did not contain XN4P URL"));
}

TEST_F(EInvoicing, TheAddressBecomesOneLinkedRowAndIsConsumed)
{
    WriteWholeFile(m_File, "https://view.example/a(1)\n");
    EXPECT_THAT(LinksOfPdf("offline"), ElementsAre(StartsWith("https://view.example/a")));
    EXPECT_THAT(WordsStartingWith(m_Pages, "Click"), SizeIs(1));
    EXPECT_TRUE(IsSoundPdf(m_Folder / "links.pdf"));
    EXPECT_THAT(LinksOfPdf("offline"), IsEmpty());

    SetPreference("multiCurrency", "on");
    WriteWholeFile(m_File, "https://view.example/");
    EXPECT_THAT(LinksOfPdf("offline"), IsEmpty());
    EXPECT_TRUE(Util::VTDeleteFile(m_File));
}

TEST_F(EInvoicing, NothingButAWebAddressInASmallRegularFileReachesTheCustomer)
{
    const auto expectNoRow = [this] {
        EXPECT_THAT(LinksOfPdf("offline"), IsEmpty());
        EXPECT_FALSE(m_Pages.at(0).Contains("Click"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_File)));
    };
    for (const std::string& content :
         {std::string(), std::string("javascript:alert(1)"), std::string("file:///etc/passwd"),
          "https://view.example/" + std::string(100000, 'x')}) {
        WriteWholeFile(m_File, content);
        expectNoRow();
    }
    std::filesystem::create_symlink(m_Folder.Write("private", "https://secret.example/"), m_File);
    expectNoRow();
}

TEST_F(EInvoicing, TheAddressIsWrittenOnceItsRowWasHandedOverThoughTheRowWasRefused)
{
    WriteWholeFile(m_File, "https://view.example/");
    const LogRecorder log;
    CUSTOM_FORM_INFO info;
    EXPECT_FALSE(m_Style->PrintTableData(Invoice("offline")->GetTEditHandle(), info, kNoJob));
    EXPECT_THAT(log.lines, Contains("XN4P: Wrote XN4P URL to PDF"));
}

TEST_F(EInvoicing, ARefusedTableStaysRefused)
{
    WriteWholeFile(m_File, "https://view.example/");
    CUSTOM_FORM_INFO info;
    EXPECT_FALSE(m_Style->PrintTableData(Invoice()->GetTEditHandle(), info, kNoJob));
    // The address is used up, so this time the last step has nothing that could be refused.
    EXPECT_FALSE(m_Style->PrintTableData(Invoice()->GetTEditHandle(), info, kNoJob));
}

TEST_F(EInvoicing, TheInvoicesOwnRowGivesTheTablesAnswer)
{
    // The address arrives only after the table's common step has looked for it.
    bool written = false;
    const LogListener writer([&](const LogEntry& entry) {
        if (entry.text == "XN4P: Text file did not contain XN4P URL" && !std::exchange(written, true))
            WriteWholeFile(m_File, "https://view.example/");
    });
    PrintEngineScript engine;
    // The first line is refused, which ends the lines; the row of the address is taken.
    engine.AnswerTableRows({false, true});
    CUSTOM_FORM_INFO info;
    EXPECT_TRUE(m_Style->PrintTableData(Invoice("offline")->GetTEditHandle(), info, kNoJob));
    EXPECT_TRUE(written);
    EXPECT_FALSE(std::filesystem::exists(m_File));
}

} // namespace
