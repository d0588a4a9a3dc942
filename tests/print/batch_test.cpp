/*
 * Prints batches of four invoices and checks which come out, in what order, which keep their mark
 * and which are queued or sent for online payment. The fixture stores the invoices and then takes
 * m_List from them; PrintList hands that list over by pointer, so a test can uncheck or clear rows
 * between runs. Marks are read from a newly made list, not from m_List. Templates, settings and
 * scripted answers have to be in place before printing starts, since the windows and messages
 * appear during that call.
 */
#include "application/pdf_export.h"
#include "host/company/ledger.h"
#include "host/company/records.h"
#include "host/net/invoice_upload.h"
#include "host/printing/forms_list.h"
#include "host/windows/form_events.h"
#include "print/print_batch.h"
#include "printing/print_jobs.h"
#include "support/invoice_fixture.h"
#include "support/local_server.h"
#include "support/message_script.h"
#include "support/print_engine_script.h"
#include "support/scripted_user.h"

#include <cmath>

using namespace testing;

namespace {

constexpr int kInvoiceTitle = 35;

/// Invoices W1 to W4, all marked to be printed and payable online.
class Batches : public InvoiceFixture
{
protected:
    Batches()
    {
        std::vector<std::string> invoices;
        for (const char* number : {"W1", "W2", "W3", "W4"})
            invoices.push_back(
                InvoiceData(number, R"("toBePrinted": true, "payableOnline": true, )" + NumberedLines(1)));
        // The invoices must be stored before the list is taken, as the list is not refreshed
        // afterwards. Its rows 0 to 3 are W1 to W4.
        UseInvoices(CatStrings(invoices, ','));
        m_List = ListFormsToBePrinted(TViewType::Invoice);
    }

    /// Stores a changed copy of the default template, and gives it to these invoices.
    static void GiveTemplate(std::initializer_list<std::string_view> numbers, std::string_view name,
                             const std::function<void(CFormStyle&)>& change)
    {
        const StylePtr style = NewTemplate();
        change(*style);
        // Stored before the loop, because the invoices refer to the template by the record number
        // that is looked up under its name.
        StoreTemplate(*style, name);
        for (const std::string_view number : numbers) {
            const auto invoice = Invoice(number);
            invoice->Edit().GetMaster()->Data().customStyle = CCustomStyle::Named(name).GetRecNum();
            // A failed ASSERT leaves this function but not the test that called it.
            ASSERT_TRUE(invoice->Save());
        }
    }

    static void LeaveThePaper(CFormStyle& style)
    {
        MarkAsDesigned(style);
        CPrintResInfo entry = Field(style, BILLTO).GetDataRes(0);
        // Twenty inches down is past the end of both Letter (11) and Legal (14) paper, so a form
        // with this template cannot fit on either.
        entry.SetRect(entry.GetRect().Moved(0, 20 * kUnitsPerInch));
        Field(style, BILLTO).SetDataRes(entry, 0);
    }

    void PrintList() { NewTemplate()->PrintFormsList(&m_List, kNoFormsSelectedMessage, kInvoiceTitle); }

    std::vector<std::string> NumbersPrinted() const { return WordsStartingWith(m_Printer.TakePages(), "W"); }

    static std::vector<std::string> NumbersOf(const std::vector<RecNum>& transactions)
    {
        std::vector<std::string> numbers;
        for (const RecNum transaction : transactions)
            numbers.push_back(CTransaction::Create(transaction)->GetDocNumber());
        return numbers;
    }

    static std::vector<std::string> StillMarked()
    {
        std::vector<RecNum> marked;
        // Listing again shows the stored marks; m_List would still show the rows as they were when
        // the test began.
        for (const FOTxlTag::Row& row : ListFormsToBePrinted(TViewType::Invoice).rows)
            marked.push_back(row.transaction);
        return NumbersOf(marked);
    }

    TestPrinter m_Printer;
    FOTxlTag m_List;
};

TEST_F(Batches, CheckedFormsPrintAsOneJobByTemplateAndLoseTheirMarks)
{
    MessageRecorder messages;
    // The change does nothing: a template of its own is enough to put W1 in another group. W2 and
    // W4 on the default come out first, then W1, and the unchecked W3 stays marked.
    GiveTemplate({"W1"}, "Other", [](CFormStyle&) {});
    m_List.rows[2].checked = false;
    PrintList();
    EXPECT_THAT(NumbersPrinted(), ElementsAre("W2", "W4", "W1"));
    EXPECT_THAT(StillMarked(), ElementsAre("W3"));
    EXPECT_EQ(Invoice("W1")->GetPrintCount(), 1);

    // The user finds them smudged.
    messages.answers = {1};
    PrintList();
    // W3 never lost its mark. The other three had lost theirs in the first run and get them back,
    // which makes four.
    EXPECT_THAT(StillMarked(), SizeIs(4));

    // With no rows there is nothing to print, and the user gets the message instead.
    m_List.rows.clear();
    PrintList();
    EXPECT_EQ(messages.ids.back(), kNoFormsSelectedMessage);
}

TEST_F(Batches, FormsWhoseKindShowsNoTemplateAreGroupedUnderTheOneThatBearsTheDefaultsName)
{
    GiveTemplate({"W3"}, "Legal", [](CFormStyle& style) { UsePaper(style, PaperSize::kLegal); });
    // The default template was stored anew and all are hidden, so W1, W2 and W4 print on the defaults of their kind.
    const Util::TString defaults = NewTemplate()->m_GetStyleName();
    // Deleting the template and storing it again under its name gives it a later record than
    // "Legal", which is why "Legal" is listed first.
    ASSERT_TRUE(CCustomStyle::Named(defaults).DeleteElement());
    StoreTemplate(*NewTemplate(), defaults);
    for (CCustomStyle element : ListCustomStyles({CustomFormType::Invoice})) {
        element.SetIsHidden(true);
        ASSERT_TRUE(element.Save());
    }
    ScriptedUser user;
    user.OnEveryMessage("print correctly");
    std::vector<std::string> groups;
    user.OnWindow(10050, [&](ScriptedForm& window) {
        // Each row gives the template's name and its number of forms, such as "Legal 1". The rows
        // are collected here and compared after the window has closed.
        for (int row = 0; row < window.RowCount(10051); ++row)
            groups.push_back(window.Cell(10051, row, 0) + ' ' + window.Cell(10051, row, 1));
        window.Click(FormButton::kCancel);
    });
    PrintList();
    // In the order of their records.
    EXPECT_THAT(groups, ElementsAre("Legal 1", defaults + " 3"));
}

TEST_F(Batches, OnlyFormsThatPrintedLoseTheirMarksButThoseThatDidNotFitGoOnlineToo)
{
    MessageRecorder messages;
    OverrideSetting(IniFile::Remote, "BillerDirect", "Enabled", "on");
    SetPreference("uploadWithoutAsking", "on");
    // With "later" the invoices stay in the pending list, where the test can count them.
    SetPreference("uploadBehavior", "later");
    GiveTemplate({"W2", "W4"}, "Astray", LeaveThePaper);
    PrintList();
    EXPECT_THAT(NumbersPrinted(), ElementsAre("W1", "W3"));
    EXPECT_THAT(StillMarked(), ElementsAre("W2", "W4"));
    // W2 and W4 did not print and keep their marks, yet they are queued with the others. One
    // message covers both forms that did not fit.
    EXPECT_THAT(NumbersOf(TransUploadList::Pending().GetTransactions()), UnorderedElementsAre("W1", "W2", "W3", "W4"));
    EXPECT_EQ(Invoice("W2")->GetPrintCount(), 0);
    EXPECT_THAT(messages.texts, Contains(HasSubstr("does not fit")).Times(1));
}

TEST_F(Batches, EachInvoiceGoesOnlineOnceAndWaitsWhileTheServiceIsAway)
{
    const MessageRecorder messages;
    OverrideSetting(IniFile::Remote, "BillerDirect", "Enabled", "on");
    SetPreference("uploadWithoutAsking", "on");
    SetPreference("uploadBehavior", "now");
    const auto print = [this](std::size_t first, std::size_t second) {
        // Takes two rows of the list, so print(0, 1) stands for W1 and W2.
        const std::array numbers{m_List.rows[first].transaction, m_List.rows[second].transaction};
        NewTemplate()->PrintMoneyBarTransaction(numbers, kInvoiceTitle);
    };
    // No server is running yet, so the sending fails and both invoices have to wait.
    print(0, 1);
    EXPECT_THAT(messages.texts.back(), HasSubstr("could not be sent"));

    // Declared before the server so that it is destroyed after it, as the server's handler writes
    // to it.
    std::string received;
    LocalServer server;
    server.Post("/invoices", [&](const httplib::Request& request, httplib::Response&) { received += request.body; });
    server.Start();
    OverrideSetting(IniFile::Remote, "urls", "BillerDirect.Upload", server.Url("/invoices"));
    // W2 is already waiting and is printed again with W3. It must still be sent once, along with
    // the waiting W1.
    print(1, 2);
    // Leaves just the letter W, quotes and digits. As [^W]* admits no further W, the pattern
    // matches only if each of the three numbers occurs once, in order.
    std::erase_if(received, [](char c) { return c != 'W' && c != '"' && !std::isdigit(c); });
    EXPECT_THAT(received, MatchesRegex(R"([^W]*"W1"[^W]*"W2"[^W]*"W3"[^W]*)"));
    EXPECT_EQ(TransUploadList::Pending().GetTxnCount(), 0U);
}

TEST_F(Batches, InOnePdfEachFormKeepsItsOwnPaper)
{
    GiveTemplate({"W1", "W3"}, "Legal", [](CFormStyle& style) { UsePaper(style, PaperSize::kLegal); });
    const TempFolder folder;
    const std::vector<RecNum> all = ListTransactions(TViewType::Invoice);
    ExportPdf({CustomFormType::Invoice, all, {}, folder / "all.pdf"});
    std::vector<long> inches;
    for (const PrintedPage& page : ReadPages(folder / "all.pdf"))
        inches.push_back(std::lround(page.height / 72));
    EXPECT_THAT(inches, ElementsAre(14, 11, 14, 11));
    // An export is not a print, so all four marks remain.
    EXPECT_THAT(StillMarked(), SizeIs(4));
}

TEST_F(Batches, NothingIsPrintedWhenAnInvoiceCannotBeSavedToGoOnlineAndNothingQueuedUnasked)
{
    MessageRecorder messages;
    OverrideSetting(IniFile::Remote, "BillerDirect", "Enabled", "on");
    {
        // The block limits the other user's lock to the first print. While it lasts, W1 cannot be
        // saved and the whole batch is held back; after it, the same list prints in full.
        OtherUser pat;
        pat.LockTransaction(m_List.rows[0].transaction);
        PrintList();
    }
    EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("Pat")));
    EXPECT_THAT(NumbersPrinted(), IsEmpty());

    PrintList();
    EXPECT_THAT(NumbersPrinted(), SizeIs(4));
    EXPECT_THAT(messages.texts.back(), HasSubstr("online"));
    EXPECT_EQ(TransUploadList::Pending().GetTxnCount(), 0U);

    // Asked again, the user confirms the print and agrees, and the invoices wait for the next upload.
    SetPreference("uploadBehavior", "later");
    MessageScript asked;
    asked.AnswerNext(Answer::Yes);
    asked.AnswerNext(Answer::Yes);
    // The rows in m_List are still checked although the stored marks are gone, so the same four
    // print again. The first Yes confirms the print and the second agrees to the upload, hence
    // index 1 below.
    PrintList();
    ASSERT_THAT(asked.Shown(), SizeIs(2));
    EXPECT_THAT(asked.Shown()[1].text, HasSubstr("Send them to the online billing service"));
    EXPECT_EQ(TransUploadList::Pending().GetTxnCount(), 4U);
}

TEST_F(Batches, TheUploadIsOfferedAfterAPrintThatWentOnlineEvenWhenNoInvoicePrinted)
{
    MessageRecorder messages;
    OverrideSetting(IniFile::Remote, "BillerDirect", "Enabled", "on");
    PrintEngineScript engine;
    engine.RefuseForm("", PR_REG_ERR_TYPE::DoesNotFit);
    engine.EndJobs({JOB_END_TYPE::Printed});
    PrintList();
    EXPECT_THAT(NumbersPrinted(), IsEmpty());
    EXPECT_THAT(messages.texts, Contains(HasSubstr("can be paid online")));
    EXPECT_EQ(TransUploadList::Pending().GetTxnCount(), 0U);

    // So too when the first form stops the job, and no invoice is there to send.
    messages.texts.clear();
    engine.RefuseForm("", PR_REG_ERR_TYPE::Failed);
    engine.EndJobs({JOB_END_TYPE::Printed});
    PrintList();
    EXPECT_THAT(messages.texts, Contains(HasSubstr("can be paid online")));
    EXPECT_EQ(TransUploadList::Pending().GetTxnCount(), 0U);
}

TEST_F(Batches, AJobThatCannotStartKeepsAllMarks)
{
    const MessageRecorder messages;
    // The output path leads to a folder that is not there, so the job fails before a form is
    // printed; neither marks nor print counts may change.
    OverrideSetting(IniFile::Data, "Printing", "PrintToFile", "/nowhere/at/all.pdf");
    PrintList();
    EXPECT_THAT(StillMarked(), SizeIs(4));
    EXPECT_EQ(Invoice("W1")->GetPrintCount(), 0);
}

TEST_F(Batches, AFailureBetweenTwoFormsEndsTheJobAndGivesThePrinterItsPaperBack)
{
    struct Failing : CFormStyle::CPrintBatches
    {
        using CPrintBatches::CPrintBatches;
        // The batch asks this about a form that it has to leave out. Throwing here breaks off the
        // job in the middle, after Legal paper has been set.
        bool GoesOnWithout(const CTransaction&) const override { throw std::runtime_error("no service"); }
    };
    const MessageRecorder messages;
    GiveTemplate({"W1", "W2"}, "Legal", [](CFormStyle& style) { UsePaper(style, PaperSize::kLegal); });
    GiveTemplate({"W3", "W4"}, "Astray", [](CFormStyle& style) {
        UsePaper(style, PaperSize::kLegal);
        LeaveThePaper(style);
    });
    // Built directly, because PrintList would use the base class and not this override.
    EXPECT_THROW(Failing(&m_List, 0, 0, {}).Execute(false), std::runtime_error);
    EXPECT_EQ(PrintJobs::Instance().Newest(), nullptr);
    EXPECT_THAT(NumbersPrinted(), IsEmpty());
    EXPECT_THAT(StillMarked(), SizeIs(4));
    // Height of a page printed after the failure: 11 inches, 792 points. Had the Legal paper
    // stayed set, it would be 1008.
    EXPECT_NEAR(PrintToPages(*NewTemplate(), *Invoice("W1")).at(0).height, 11 * 72, 1);
}

TEST_F(Batches, MarkingEndsAtTheStopDocumentAndAnEmptyOneStopsNothing)
{
    struct Marker : CFormStyle::CPrintBatches
    {
        using CPrintBatches::CPrintBatches;
        using CPrintBatches::MarkPrintList;
    };
    const auto unnumbered = Invoice("W1");
    unnumbered->Edit().GetTarget(0)->SetDocument("");
    ASSERT_TRUE(unnumbered->Save());
    Marker batch(&m_List, 0, 0, {});
    Marker::RowList rows{0, 1, 2, 3};

    // Row 0 is held back by the second argument and keeps its mark. Row 1, W2, loses its mark and
    // leaves `rows`, and W3 ends the pass before its own row.
    batch.MarkPrintList(rows, {0}, {"W3"});
    EXPECT_THAT(StillMarked(), ElementsAre("", "W3", "W4"));
    EXPECT_THAT(rows, ElementsAre(0, 2, 3));
    // Works on the three rows that the first call left. Without a stop document the pass runs to
    // the end and clears them all.
    batch.MarkPrintList(rows, {}, {});
    EXPECT_THAT(StillMarked(), IsEmpty());
}

TEST_F(Batches, TheMoneyBarPrintsInTheOrderGivenPassesOverWhatIsGoneAndKeepsTheMarks)
{
    const MessageRecorder messages;
    // The order differs from the list's on purpose, and 999 belongs to no transaction, so it must
    // be skipped without ending the print.
    const std::vector<RecNum> numbers{m_List.rows[3].transaction, m_List.rows[0].transaction, 999};
    NewTemplate()->PrintMoneyBarTransaction(numbers, kInvoiceTitle);
    EXPECT_THAT(NumbersPrinted(), ElementsAre("W4", "W1"));
    EXPECT_THAT(StillMarked(), SizeIs(4));
}

TEST_F(Batches, ATemplateThatCannotBeReadIsComparedWithTheDefaultsOfItsKind)
{
    GiveTemplate({"W1", "W2", "W4"}, "Legal", [](CFormStyle& style) { UsePaper(style, PaperSize::kLegal); });
    GiveTemplate({"W3"}, "Cut", [](CFormStyle& style) { UsePaper(style, PaperSize::kLegal); });
    // The batch is built while the template can still be read, so the damage below is first met in
    // Execute.
    CFormStyle::CPrintBatches batch(&m_List, kNoFormsSelectedMessage, kInvoiceTitle,
                                    CFormStyle::StyleReportNumbers::None);
    // Damaged after the forms were gathered.
    const DBRecord cut{DBRecordType::Template, CCustomStyle::Named("Cut").GetStyleRecNum()};
    // Kept in a variable because the view written below points into it. Half of the record is too
    // little to read the template from.
    const Bytes whole = StoredRecord("Cut");
    ASSERT_TRUE(cut.Write(ByteView(whole).first(whole.size() / 2)));

    ScriptedUser user;
    user.OnEveryMessage("damaged");
    int windows = 0;
    user.OnWindow(10050, [&](ScriptedForm& window) {
        ++windows;
        // Both templates were given Legal paper, but the one that cannot be read counts with the
        // paper of the defaults, so W3 stands in a row of its own.
        EXPECT_EQ(window.RowCount(10051), 2);
        window.Click(FormButton::kCancel);
    });
    batch.Execute(false);
    // Expectations inside the callback would pass unnoticed if the window never opened, so the
    // count is checked as well.
    EXPECT_EQ(windows, 1);
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
}

TEST_F(Batches, TheWindowListsTheGroupsOnPlainRows)
{
    // Pixels down the table's left edge: below a header and a row of 24 pixels, in the second row, and below both.
    constexpr int kSecondRow = 64;
    // Header and first row take 48 pixels and the second row ends at 72, so 64 falls within it and
    // 100 lies below the rows.
    constexpr int kBelowTheRows = 100;
    GiveTemplate({"W3"}, "Legal", [](CFormStyle& style) { UsePaper(style, PaperSize::kLegal); });
    ScriptedUser user;
    user.OnEveryMessage("print correctly");
    int windows = 0;
    user.OnWindow(10050, [&](ScriptedForm& window) {
        ++windows;
        const RECT table = window.Rect(10051);
        ASSERT_EQ(window.RowCount(10051), 2);
        // Makes sure that the lower sample is still inside the table.
        ASSERT_GT(table.bottom - table.top, kBelowTheRows);
        const auto color = [&](int y) {
            return window.Pixels({table.left + 3, table.top + y, table.left + 4, table.top + y + 1}).at(0);
        };
        // Alternating row colours would make the second row differ from the empty area.
        EXPECT_EQ(color(kSecondRow), color(kBelowTheRows));
        window.Click(FormButton::kCancel);
    });
    PrintList();
    EXPECT_EQ(windows, 1);
}

TEST_F(Batches, TwoPaperSizesArePrintedGroupByGroupFromTheWindow)
{
    constexpr int kTable = 10051;
    GiveTemplate({"W3"}, "Legal", [](CFormStyle& style) { UsePaper(style, PaperSize::kLegal); });
    ScriptedUser user;
    user.OnEveryMessage("print correctly");
    user.OnWindow(10050, [&](ScriptedForm& window) {
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());
        EXPECT_THAT(window.ColumnTitles(kTable), ElementsAre("Template", "# of forms"));
        ASSERT_EQ(window.RowCount(kTable), 2);
        EXPECT_EQ(window.Cell(kTable, 1, 0) + ' ' + window.Cell(kTable, 1, 1), "Legal 1");

        window.SelectRow(kTable, 1);
        // Registered before the click, since the dialog opens and is answered within it.
        // Cancelling must leave both groups in the window.
        user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Cancel(); });
        window.Click(FormButton::kPrint);
        EXPECT_EQ(window.RowCount(kTable), 2);

        user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
        window.Click(FormButton::kPrint);
        EXPECT_NEAR(m_Printer.TakePages().at(0).height, 14 * 72, 1);
        // Only the selected group has printed: W3 loses its mark and its row goes, leaving the row
        // with three forms.
        EXPECT_THAT(StillMarked(), ElementsAre("W1", "W2", "W4"));
        ASSERT_EQ(window.RowCount(kTable), 1);
        EXPECT_EQ(window.Cell(kTable, 0, 1), "3");

        user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
        window.Click(FormButton::kPrint);
        // The last group is printed, so the window closes by itself.
        EXPECT_FALSE(window.IsOpen());
    });
    PrintList();
    EXPECT_THAT(StillMarked(), IsEmpty());
}

} // namespace
