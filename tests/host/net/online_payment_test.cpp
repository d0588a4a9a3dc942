/*
 * Follows a payment link from the invoice data to the printed form, once as a PDF and once on
 * paper. The constructor prepares an invoice with its own link, a template with a printed footer
 * address and a general landing page. Tests then change settings or script the answers of the
 * network, print again with OnPdf or OnPaper, and compare the links found.
 */
#include "support/invoice_fixture.h"
#include "support/scripted_payment_links.h"

using namespace testing;

namespace {

const std::string kOwnLink = "https://pay.example/i/1";
const std::string kLandingPage = "https://pay.example/";

/// An invoice that is paid online, and a template that prints its link in the footer, on paper too.
class PaymentLinks : public InvoiceFixture
{
protected:
    PaymentLinks()
    {
        // The raw string opens the quotes of a JSON value and the later piece closes them, with
        // the link in between.
        UseInvoices(InvoiceData("1", R"("paymentLink": ")" + kOwnLink + "\", " + NumberedLines(1)));
        m_Style = ReadDefaultTemplate();
        Field(*m_Style, FOOTERURL).SetIsPrinted(true);
        SetPreference("paymentLinkOnPrinted", "on");
        OverrideSetting(IniFile::Remote, "urls", "OPL.GenericLandingPage", kLandingPage);
    }

    // Returns the clickable links of the file, not its visible text; an address that is printed as
    // mere text is left out.
    std::vector<std::string> OnPdf()
    {
        PrintToPages(*m_Style, *Invoice(), m_Folder / "links.pdf");
        return ReadLinks(m_Folder / "links.pdf");
    }

    // Paper has no clickable links, so the address is searched for among the printed words.
    std::vector<std::string> OnPaper()
    {
        EXPECT_TRUE(m_Style->PrintForm(nullptr, Invoice()->GetTEditHandle(), false));
        return WordsStartingWith(m_Printer.TakePages(), "https:");
    }

    TempFolder m_Folder;
    TestPrinter m_Printer;
    StylePtr m_Style;
};

TEST_F(PaymentLinks, APdfHasTheGeneralPageWhenTheNetworkGivesNoLinksForPdfs)
{
    EXPECT_THAT(OnPdf(), ElementsAre(kOwnLink));
    // This switch affects PDFs alone: the next two checks find the landing page on the PDF but
    // still the invoice's own link on paper.
    OverrideSetting(IniFile::Remote, "OPL", "PdfTokens", "off");
    EXPECT_THAT(OnPdf(), ElementsAre(kLandingPage));
    EXPECT_THAT(OnPaper(), ElementsAre(kOwnLink));

    // The rows below the lines ask for the link of paper, on a PDF too, and leave it there as text.
    SetPreference("paymentLinkOnInvoices", "on");
    const auto pages = PrintToPages(*m_Style, *Invoice(), m_Folder / "links.pdf");
    EXPECT_THAT(WordsStartingWith(pages, "https:"), UnorderedElementsAre(kLandingPage, kOwnLink));
    EXPECT_THAT(ReadLinks(m_Folder / "links.pdf"), ElementsAre(kLandingPage));
}

TEST_F(PaymentLinks, TheFooterAsksForTheLinkOfItsOutputAndFallsBackToTheGeneralPage)
{
    ScriptedPaymentLinks links;
    // The first argument tells the output that is asked for: true for a PDF, false for paper.
    links.Answer(true, "https://pay.example/pdf");
    links.Answer(false, "https://pay.example/paper");
    EXPECT_THAT(OnPdf(), ElementsAre("https://pay.example/pdf"));
    // This has to come before OnPaper, which asks with false.
    EXPECT_THAT(links.Asked(), Each(true));
    EXPECT_THAT(OnPaper(), ElementsAre("https://pay.example/paper"));

    // An empty answer leads to the landing page. Once that is empty too, the footer has no link.
    links.Answer(true, "");
    EXPECT_THAT(OnPdf(), ElementsAre(kLandingPage));
    OverrideSetting(IniFile::Remote, "urls", "OPL.GenericLandingPage", "");
    EXPECT_THAT(OnPdf(), IsEmpty());
}

} // namespace
