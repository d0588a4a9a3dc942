/*
 * Runs the print entries of a form style from end to end: a window print, a preview, a PDF file,
 * an alignment sample and the upload of a receipt. A test sets up paper, fields and scripted
 * dialog answers first, then calls one entry. It reads the result from the pages the test printer
 * caught, the transaction's print count, the notices, the log lines and the message ids. Taking
 * the pages also empties the printer, so each TakePages answers for the prints since the one
 * before.
 */
#include "core/gfx_functions.h"
#include "forms/sales/invoice_style.h"
#include "graphics/surface.h"
#include "host/net/merchant_service.h"
#include "host/printing/pdf_support.h"
#include "print/form_approval.h"
#include "print/pdf_output.h"
#include "print/print_scopes.h"
#include "printing/print_jobs.h"
#include "support/invoice_fixture.h"
#include "support/local_server.h"
#include "support/scripted_user.h"

#include <QWidget>

using namespace testing;

namespace {

/// A receipt as far as the print entries can tell: it notes what they ask of it.
class SpyStyle : public InvoiceStyle
{
public:
    // Reading happens in the constructor, so a test can set paper and fields on the object as soon
    // as it is declared.
    SpyStyle() { m_Read({}, true, true); }

    // Hook names in the order they were called. Tests compare the whole sequence and empty it with
    // std::exchange between prints.
    std::vector<std::string> calls;
    bool trackingFails = false;

    void ShowOnlyMTLFieldsOnPrint() override { calls.emplace_back("show"); }
    void HideMTLFieldsOnPrint() override { calls.emplace_back("hide"); }

    // Goes on to PrintJob, so pages still reach the test printer and can be counted, while the
    // other overrides only take notes.
    bool RunStyleSpecificPrintJob(const DOC_INFO& document, TEditTag* edit, PrintJobNumber job, void*) override
    {
        return PrintJob(document, edit, job);
    }

    // Nothing is sent. The note keeps the document's lightningBolt as it stood at the upload, and
    // true reports the task as done.
    bool RunStyleSpecificUploadTask(const DOC_INFO& document, TEditTag*, PrintJobNumber, void*) override
    {
        calls.emplace_back(document.lightningBolt ? "upload, sent online" : "upload");
        return true;
    }

    // A const method cannot add to calls, so this one leaves no note: it either throws or does
    // nothing.
    void TrackTemplatePrinted() const override
    {
        if (trackingFails)
            throw std::runtime_error("no service");
    }
};

// Collects the notices of prints. It must exist before the print it is to hear about, so tests
// declare it first.
class PrintNotices : CNotify<CNotifyDataTransChanged>
{
public:
    // Both lists grow together in Notify: the same index means the same notice.
    std::vector<RecNum> printed;
    std::vector<TViewType> views;

private:
    void Notify(const CNotifyDataTransChanged* data) override
    {
        // Other changes to a transaction send this notice too; letting them in would spoil the
        // exact lists the tests expect.
        if (data->change != TransChange::Printed)
            return;
        printed.push_back(data->recNum);
        views.push_back(data->view);
    }
};

class PrintEntries : public InvoiceFixture
{
protected:
    PrintEntries()
    {
        // Builds one cash sale as JSON. The number is what OpenTransaction later looks up, and the
        // method has to match a name under paymentMethods: sale("card", "Card") is paid by the
        // method of type credit-card.
        const auto sale = [](const std::string& number, const std::string& method) {
            return R"({"kind": "cash-sale", "date": "2026-03-02", "number": ")" + number + R"(", "method": ")" +
                   method + "\"}";
        };
        UseInvoices(InvoiceData("1") + ',' + sale("card", "Card") + ',' + sale("cash", "Cash"),
                    R"("preferences": {"merchantService": true, "serialNumbers": true},
                       "paymentMethods": [{"name": "Card", "type": "credit-card"}, {"name": "Cash", "type": "cash"}])");
    }

    // The last argument false asks for paper directly; true would open the preview first.
    static bool Print(CFormStyle& style, CTransaction& transaction)
    {
        return style.PrintForm(nullptr, transaction.GetTEditHandle(), false);
    }

    // The preset file name has to stay in force while SaveAsPDF runs, hence a named local that is
    // destroyed only after the result is computed.
    static bool Save(CTransaction* transaction, const std::filesystem::path& file, DOC_TYPE type = DOC_TYPE::Sales)
    {
        const PresetPdfFile answer(file);
        return SaveAsPDF(transaction, nullptr, type, GFX_JOBEND_DIALOG_TYPE::SingleForm);
    }

    // Members are built before the constructor's body runs, so printer and message recorder are
    // already in place when the invoices are loaded.
    TestPrinter m_Printer;
    MessageRecorder m_Messages;
    TempFolder m_Folder;
};

TEST_F(PrintEntries, AWindowPrintIsRecordedAndAnnouncedAndMakesTheTemplatesCopies)
{
    PrintNotices notices;
    const StylePtr style = ReadDefaultTemplate();
    UsePaper(*style, PaperSize::kLegal);
    // Two copies of a one-page invoice must give two pages with the amount, yet count as one print
    // and send one notice.
    style->GetPageInfo()->SetNumberOfCopies(2);
    const auto invoice = Invoice();
    EXPECT_TRUE(Print(*style, *invoice));

    const PrintedPages pages = m_Printer.TakePages();
    EXPECT_THAT(PagesContaining(pages, "$25.00"), ElementsAre(1, 2));
    // Legal paper is 14 inches long, which is 14 * 72 = 1008 points; one point is allowed for
    // rounding.
    EXPECT_NEAR(pages.at(0).height, 14 * 72, 1);
    EXPECT_EQ(invoice->GetPrintCount(), 1);
    EXPECT_THAT(notices.printed, ElementsAre(invoice->GetRecNum()));

    // A preview that is closed is no print, and without a transaction the empty form prints.
    EXPECT_FALSE(style->PrintForm(nullptr, invoice->GetTEditHandle(), true));
    EXPECT_EQ(invoice->GetPrintCount(), 1);
    EXPECT_TRUE(style->PrintForm(nullptr, false));
    EXPECT_TRUE(m_Printer.TakePages().at(0).Contains("Alder Joinery"));
}

TEST_F(PrintEntries, TheNoticeOfAWindowPrintCarriesTheTypeOfTheTransactionsFirstTarget)
{
    PrintNotices notices;
    const auto invoice = Invoice();
    // The transaction stays an invoice and only its first target is changed, so an Estimate in the
    // notice can have come from nowhere but that target.
    invoice->GetTEditHandle()->trans.GetTarget(0)->Data().view = TViewType::Estimate;
    EXPECT_TRUE(Print(*ReadDefaultTemplate(), *invoice));
    EXPECT_THAT(notices.views, ElementsAre(TViewType::Estimate));
}

TEST_F(PrintEntries, AWindowPrintTellsUsageTrackingWhetherTheTemplateWasLaidOutInTheDesigner)
{
    const LogRecorder log;
    const StylePtr style = ReadDefaultTemplate();
    const auto invoice = Invoice();
    EXPECT_TRUE(Print(*style, *invoice));
    style->SetHasBeenToLayoutEditor(true);
    EXPECT_TRUE(Print(*style, *invoice));

    std::vector<std::string> reports = log.lines;
    // "NonCustomized_Template" contains "Customized_Template", so this one search keeps both kinds
    // of report. The "Tracking::" prefix in the expectation then tells them apart.
    std::erase_if(reports, [](const std::string& line) { return line.find("Customized_Template") == line.npos; });
    EXPECT_THAT(reports, ElementsAre(HasSubstr("Tracking::NonCustomized_Template,EventId="),
                                     HasSubstr("Tracking::Customized_Template,EventId=")));
}

TEST_F(PrintEntries, PrintInThePreviewRunsTheJobAgainOnPaperAndRecordsOnePrint)
{
    ScriptedUser user;
    // Accepting the preview starts a second run, which asks through the Print dialog. The two runs
    // together must give one page and a count of 1.
    user.OnDialog("Preview", [](ScriptedDialog& preview) { preview.Accept(); });
    user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
    const auto invoice = Invoice();
    EXPECT_TRUE(ReadDefaultTemplate()->PrintForm(nullptr, invoice->GetTEditHandle(), true));
    EXPECT_THAT(m_Printer.TakePages(), SizeIs(1));
    EXPECT_EQ(invoice->GetPrintCount(), 1);

    // Cancelling the dialog makes PrintForm return false and leaves the count at 1 from the print
    // before.
    user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Cancel(); });
    EXPECT_FALSE(Print(*ReadDefaultTemplate(), *invoice));
    EXPECT_EQ(invoice->GetPrintCount(), 1);
}

TEST_F(PrintEntries, OneTransactionPrintsUnderTheTitleThatItsTemplateObjectWasGivenAndAFreshOneHasNone)
{
    ScriptedUser user;
    std::vector<std::string> titles;
    // The title has to be read before Cancel closes the dialog.
    const auto cancel = [&](ScriptedDialog& dialog) {
        titles.push_back(dialog.Widget().windowTitle().toStdString());
        dialog.Cancel();
    };
    user.OnDialog("Print", cancel);
    const auto invoice = Invoice();
    // This overload gets no template object, and its dialog is titled plain "Print". Cancelling is
    // no error here: the result is kOk although nothing was printed.
    EXPECT_EQ(CFormStyle::Print1Transaction(invoice.get(), DOC_TYPE::Sales, GFX_JOBEND_DIALOG_TYPE::SingleForm,
                                            CFormStyle::PrintOutputType::Paper),
              kOk);
    const StylePtr style = ReadDefaultTemplate();
    user.OnDialog("Print", cancel);
    EXPECT_FALSE(Print(*style, *invoice));
    user.OnDialog("Print", cancel);
    // Uses the same style object as the print before, and the dialog shows "Print - Invoice"
    // again.
    CFormStyle::Print1Transaction(style.get(), invoice->GetTEditHandle(), DOC_TYPE::Sales,
                                  GFX_JOBEND_DIALOG_TYPE::SingleForm, CFormStyle::PrintOutputType::Paper);
    EXPECT_THAT(titles, ElementsAre("Print", "Print - Invoice", "Print - Invoice"));
    EXPECT_EQ(invoice->GetPrintCount(), 0);
}

TEST_F(PrintEntries, AnApproverCanStopAWindowPrintButIsNotAskedAboutAPdf)
{
    // Takes part in approvals for as long as it lives, so its scope decides which prints it can
    // refuse.
    struct Refuser : Approve<FormPrintApproval>
    {
        Util::Status Decide(const FormPrintApproval&) override { return Util::Status(kFailure); }
    };
    const StylePtr style = ReadDefaultTemplate();
    {
        const Refuser refuser;
        EXPECT_FALSE(Print(*style, *Invoice()));
        EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
        // The refuser is still alive here, and the page comes out all the same: the way to a PDF
        // does not consult it.
        EXPECT_THAT(PrintToPages(*Invoice()), SizeIs(1));
    }
    // With the refuser destroyed the list is empty again, and the next window print goes through.
    EXPECT_EQ(Approve<FormPrintApproval>::s_pApproveList, nullptr);
    EXPECT_TRUE(Print(*style, *Invoice()));
}

TEST_F(PrintEntries, AFailingServiceLeavesNothingBehind)
{
    SpyStyle style;
    style.trackingFails = true;
    UsePaper(style, PaperSize::kA3, true);
    PrintFields(style, {SERIALLOTNUMBER});
    // Taken after the paper was set and before the print, so a job that changed the printer
    // settings without putting them back would show up as a difference.
    const PR_PAGEMETRIC_EX before = GfxGetPrinterSettings(style.GetPrinterType(), style.GetPrinterKind());

    // The exception passes out through PrintForm, so settings, printed fields and the list of jobs
    // have to be restored while the stack unwinds.
    EXPECT_THROW(Print(style, *Invoice()), std::runtime_error);
    EXPECT_EQ(GfxGetPrinterSettings(style.GetPrinterType(), style.GetPrinterKind()), before);
    EXPECT_TRUE(style.IsFieldPrinted(SERIALLOTNUMBER));
    EXPECT_EQ(PrintJobs::Instance().Newest(), nullptr);
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
}

TEST_F(PrintEntries, OnlyACardReceiptGetsTheDisclosurePageAndAnyRunThatPrintedItUploadsIt)
{
    SpyStyle style;
    const auto card = OpenTransaction(TViewType::CashSale, "card");
    Print(style, *card);
    EXPECT_THAT(m_Printer.TakePages(), SizeIs(1));
    // Before this setting the card receipt had one page as well. From here on the card adds a
    // page, but the cash sale does not.
    OverrideSetting(IniFile::Remote, "VTDT_PAYMENTS_MTL", "MTLReceipts", "on");
    Print(style, *OpenTransaction(TViewType::CashSale, "cash"));
    EXPECT_THAT(m_Printer.TakePages(), SizeIs(1));
    EXPECT_THAT(std::exchange(style.calls, {}), Each("hide"));

    style.SetLightningBoltOnPrint(true);
    Print(style, *card);
    EXPECT_THAT(m_Printer.TakePages(), SizeIs(2));
    // The order matters: the fields are hidden for the receipt, shown for the added page, hidden
    // again, and only then is the upload run.
    EXPECT_THAT(std::exchange(style.calls, {}), ElementsAre("hide", "show", "hide", "upload, sent online"));
    // The lightning bolt is not set again, and the upload no longer says "sent online": the flag
    // lasts for one print.
    Print(style, *card);
    EXPECT_EQ(std::exchange(style.calls, {}).back(), "upload");

    // 170 by 220 has the proportions of letter paper, 20 units to the inch.
    Surface surface({170, 220});
    DeviceContext dc(surface);
    EXPECT_TRUE(
        style.PrintForm(nullptr, card->GetTEditHandle(), true, DoRegisterFlagTag::IntoDevice, &dc, {0, 0, 170, 220}));
    // Drawn into a device as a preview, the page was added all the same.
    EXPECT_THAT(style.calls, Contains("upload"));
}

TEST_F(PrintEntries, TheUnitsWarningComesOnceAndOnlyForPreprintedPaper)
{
    SetPreference("unitsOfMeasure", "on");
    const StylePtr style = ReadDefaultTemplate();
    Print(*style, *Invoice());
    EXPECT_THAT(m_Messages.texts, IsEmpty());

    UsePaper(*style, PaperSize::kLetter, true);
    style->GetPageInfo()->SetSubSubDoc(1);
    Print(*style, *Invoice());
    // The second print on preprinted paper must stay silent, so the list below holds a single text
    // for both.
    Print(*style, *Invoice());
    EXPECT_THAT(m_Messages.texts, ElementsAre(HasSubstr("preprinted")));
}

TEST_F(PrintEntries, SavingAsPdfExplainsEachFailure)
{
    const LogRecorder log;
    const auto invoice = Invoice();
    // A saved PDF counts as a print, just as paper does.
    EXPECT_TRUE(Save(invoice.get(), m_Folder / "good.pdf"));
    EXPECT_EQ(invoice->GetPrintCount(), 1);

    OverrideSetting(IniFile::Remote, "PrintRepair", "PrintPDFRepairKillSwitch", "1");
    // Asks for a statement with an invoice in hand. No style is found for it, which the log notes,
    // and the user gets message 16020.
    EXPECT_FALSE(Save(invoice.get(), m_Folder / "bad.pdf", DOC_TYPE::Statement));
    EXPECT_THAT(log.lines,
                IsSupersetOf({"GFX: formStyle is null",
                              "Usage 216: Vantrel Print PDF repair is not enabled. Troubleshoot option disabled"}));
    {
        // Stands for another PDF output under way. It ends with the block, so the paper size
        // failure below is not mistaken for this one.
        const PdfOutputScope busy;
        EXPECT_FALSE(Save(invoice.get(), m_Folder / "bad.pdf"));
    }
    const StylePtr style = ReadDefaultTemplate();
    UseTinyPaper(*style);
    style->GetPageInfo()->SetPaperLength(BalType::Amount(1, 1));
    // Save is given only the transaction, so the changed paper reaches it only by being stored
    // under the template's own name.
    StoreTemplate(*style, style->m_GetStyleName());
    EXPECT_FALSE(Save(invoice.get(), m_Folder / "bad.pdf"));

    EXPECT_THAT(m_Messages.ids, ElementsAre(16020, 16016, kPaperSizeNotSupportedMessage));
    EXPECT_FALSE(GFileExists(m_Folder / "bad.pdf"));
}

TEST_F(PrintEntries, AFailedPdfOffersHelpAndToAnAdministratorTheRepair)
{
    constexpr int kHelp = -1;
    constexpr int kTroubleshoot = 1;
    const LogRecorder log;
    // Answers are used in turn: help first, after which the same message comes back, then the
    // repair. That is why two ids are expected below.
    m_Messages.answers = {kHelp, kTroubleshoot};
    EXPECT_FALSE(Save(Invoice().get(), "/nowhere/at/all.pdf"));

    // What is offered depends on the account running the test: an administrator gets 16019 and one
    // repair run, others get 16020 and none.
    const bool administrator = Util::IsProcessRunningWithAdminPrivileges();
    EXPECT_THAT(m_Messages.ids, AllOf(SizeIs(2), Each(administrator ? 16019 : 16020)));
    EXPECT_THAT(log.lines, Contains("Command vtw:help"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("Running PrintPDF Repair")).Times(administrator ? 1 : 0));
    EXPECT_EQ(Invoice()->GetPrintCount(), 0);
}

TEST_F(PrintEntries, TheAlignmentSampleIsTheEmptyForm)
{
    // Copied into a local because MakeStyle takes its address, while the invoice it comes from is
    // gone at the end of this statement.
    CCustomStyle element = Invoice()->GetCustomStyle();
    MakeStyle(CustomFormType::Invoice, &element)->Align();
    const PrintedPages pages = m_Printer.TakePages();
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_THAT(pages[0].Text(), AllOf(HasSubstr("Bill To"), Not(HasSubstr("Alder"))));
}

TEST_F(PrintEntries, TheHostCanRegisterAFormItselfAndLearnItsReport)
{
    const StylePtr style = ReadDefaultTemplate();
    // Without a job there is nothing to register with, so the call is refused. The same call
    // succeeds below once a job started for the Caller supplies its number.
    EXPECT_FALSE(style->RegisterFormForPrinter(kNoJob));
    DOC_INFO document;
    PrintJobScope job(*style, document);
    ASSERT_TRUE(job.Start(false, DoRegisterFlagTag::Caller, nullptr));
    EXPECT_TRUE(style->RegisterFormForPrinter(job.Number()));

    int report = 0;
    EXPECT_STREQ(style->GetReportTypeAndNumber(report), "CFormStyle");
    EXPECT_EQ(report, 1);
    style->SetCurrentReport(CFormStyle::StyleReportNumbers::CashSale);
    style->GetReportTypeAndNumber(report);
    EXPECT_EQ(report, 6);
}

TEST_F(PrintEntries, AReceiptsPdfGetsASafeNameInAFolderOfItsOwnAndReachesTheMerchantService)
{
    const StylePtr style = ReadDefaultTemplate();
    CTransactionMessage message = CTransactionMessage::Create(*Invoice());
    std::string path;
    std::string other;
    std::string name;
    // An empty id still gives a usable name. The path and the name are both written by the call.
    ASSERT_EQ(style->CreatePDFFile(DOC_TYPE::Sales, other, name, "", &message), kOk);
    EXPECT_EQ(name, "OnlinePayment_.pdf");
    // Only letters, digits, hyphen and underscore get through: "../../T-9_a/ b" loses its dots,
    // slashes and space and becomes "T-9_ab". The 5000 dots would otherwise make a name too long
    // for a file.
    ASSERT_EQ(style->CreatePDFFile(DOC_TYPE::Sales, path, name, "../../T-9_a/ b" + std::string(5000, '.'), &message),
              kOk);
    EXPECT_EQ(name, "OnlinePayment_T-9_ab.pdf");
    EXPECT_THAT(path, AllOf(StartsWith(Util::GetWorkingFilesDirectory() + "VTDT_Payments_"), EndsWith('/' + name)));
    EXPECT_NE(std::filesystem::path(path).parent_path(), std::filesystem::path(other).parent_path());
    EXPECT_TRUE(ReadPages(path).at(0).Contains("$25.00"));

    EXPECT_NE(CFormStyle::UploadCustomerReceipt(path, 2, "T 9"), 2);
    const std::string receipt = ContentOf(path);
    // Declared before the server, so it outlives the handler that writes to it.
    std::string received;
    LocalServer server;
    server.Post("/receipts", [&](const httplib::Request& request, httplib::Response&) {
        received = request.get_param_value("id") + request.body;
    });
    server.Start();
    // The server has no handler for this path and answers with an error, so the result must differ
    // from 2, the number passed in and returned on success.
    OverrideSetting(IniFile::Remote, "urls", "Payments.ReceiptUpload", server.Url("/elsewhere"));
    EXPECT_NE(CFormStyle::UploadCustomerReceipt(path, 2, "T 9"), 2);
    OverrideSetting(IniFile::Remote, "urls", "Payments.ReceiptUpload", server.Url("/receipts"));
    EXPECT_EQ(CFormStyle::UploadCustomerReceipt(path, 2, "T 9"), 2);
    // Compared inside EXPECT_TRUE so that a mismatch does not dump the PDF's bytes into the test
    // output.
    EXPECT_TRUE(received == "T 9" + receipt);
}

TEST_F(PrintEntries, APaymentReceiptPrintsItselfWithoutAskingForAnotherUpload)
{
    // Empty until the printer runs, so a printer that was never called is not taken for one that
    // saw false.
    std::optional<bool> uploadRequested;
    const auto before =
        CTransactionMessage::SetPrinter([&](RecNum, DOC_TYPE) { uploadRequested = CFormStyle::GetUploadRequest(); });
    CTransactionMessage message = CTransactionMessage::Create(*Invoice());
    std::string path;
    std::string name;
    // The substituted printer writes no file, hence the failure. What counts is the upload
    // request: off while the receipt prints, on again afterwards.
    EXPECT_EQ(NewTemplate()->CreatePDFFile(DOC_TYPE::PaymentReceipt, path, name, "1", &message), kPdfGenerationFailed);
    // Puts back the printer that SetPrinter returned, or later tests would call a lambda whose
    // captures are gone.
    CTransactionMessage::SetPrinter(before);
    EXPECT_EQ(uploadRequested, false);
    EXPECT_TRUE(CFormStyle::GetUploadRequest());
}

} // namespace
