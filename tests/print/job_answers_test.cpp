// What the print entries and batches do with each answer of the print engine.
#include "core/form_style.h"
#include "host/company/ledger.h"
#include "host/printing/forms_list.h"
#include "host/printing/pdf_support.h"
#include "print/pdf_output.h"
#include "print/print_batch.h"
#include "support/invoice_fixture.h"
#include "support/print_engine_script.h"
#include "support/scripted_user.h"

using namespace testing;

namespace {

using Start = PrintEngineScript::Start;
using enum JOB_END_TYPE;

constexpr int kInvoiceTitle = 35;

class WindowPrintAnswers : public InvoiceFixture
{
protected:
    WindowPrintAnswers()
    {
        UseInvoices(InvoiceData("1"));
        m_Style = ReadDefaultTemplate();
        m_Invoice = Invoice();
    }

    bool Print(bool preview) { return m_Style->PrintForm(nullptr, m_Invoice->GetTEditHandle(), preview); }

    StylePtr m_Style;
    std::unique_ptr<CTransaction> m_Invoice;
    TestPrinter m_Printer;
    PrintEngineScript m_Engine;
    const LogRecorder m_Log;
};

TEST_F(WindowPrintAnswers, RunAgainAfterPrintInThePreviewAndAfterItsCloseUnlessItWasOne)
{
    struct Case : PrintRunsCase
    {
        int recorded;
    };
    const Case cases[] = {
        {{false, {PrintFromPreview, Printed}, {{false, false}, {false, true}}, true}, 1},
        {{true, {Printed}, {{true, false}}, true}, 0},
        {{true, {PreviewClosed}, {{true, false}}, false}, 0},
        {{false, {PreviewClosed, Printed}, {{false, false}, {false, false}}, true}, 1},
        {{true, {PrintFromPreview, PreviewClosed, Printed}, {{true, false}, {false, true}, {false, false}}, true}, 1},
        {{true, {PrintFromPreview, Cancelled}, {{true, false}, {false, true}}, false}, 0},
        {{false, {Failed}, {{false, false}}, false}, 0},
        {{false, {Cancelled}, {{false, false}}, false}, 0},
        {{false, {Interrupted}, {{false, false}}, false}, 0},
        {{false, {Held}, {{false, false}}, false}, 0},
    };
    int recorded = 0;
    for (const Case& test : cases) {
        m_Engine.EndJobs(test.ends);
        EXPECT_EQ(Print(test.preview), test.printed);
        recorded += test.recorded;
        EXPECT_EQ(Invoice()->GetPrintCount(), recorded);
        EXPECT_THAT(m_Engine.TakeStarts(), ElementsAreArray(test.runs))
            << "the runs after " << static_cast<int>(test.ends.front());
    }
}

TEST_F(WindowPrintAnswers, AJobThatIsRefusedOrNotRegisteredPrintsNothingAndOnlyAStartedOneIsEnded)
{
    for (const PrintJobNumber refused : {kJobCancelled, kJobFailed, kNoJob}) {
        const std::size_t ended = m_Engine.Ends().size();
        m_Engine.StartJobs({refused});
        EXPECT_FALSE(Print(false));
        EXPECT_EQ(m_Engine.Ends().size() - ended, refused == kNoJob ? 0u : 1u) << refused;
    }
    // The second run, after Print in the preview, is refused.
    m_Engine.EndJobs({PrintFromPreview});
    m_Engine.StartJobs({PrintEngineScript::kStarts, kJobCancelled});
    EXPECT_FALSE(Print(true));

    m_Engine.RefuseForm("1", PR_REG_ERR_TYPE::Failed);
    EXPECT_FALSE(Print(false));
    EXPECT_EQ(Invoice()->GetPrintCount(), 0);
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
}

TEST_F(WindowPrintAnswers, APdfOfOneTransactionLogsAJobThatDidNotStartOrAFormThatDidNotFit)
{
    const std::filesystem::path file = TheCompany().Folder() / "1.pdf";
    const auto save = [&] {
        const PresetPdfFile answer(file);
        return SaveAsPDF(m_Invoice.get(), nullptr, DOC_TYPE::Sales, GFX_JOBEND_DIALOG_TYPE::SingleForm);
    };
    const MessageRecorder messages;
    m_Engine.StartJobs({kNoJob});
    EXPECT_FALSE(save());
    EXPECT_THAT(m_Log.lines, Contains(HasSubstr("GFX: Print Job initialization failure")));

    // A job refused as it starts still has the form offered, which it does not take, and is ended.
    for (const PrintJobNumber refused : {kJobCancelled, kJobFailed}) {
        const std::size_t ended = m_Engine.Ends().size();
        const LogRecorder log;
        m_Engine.StartJobs({refused});
        EXPECT_FALSE(save());
        EXPECT_THAT(log.lines, Contains(HasSubstr("GFX: register failed... form does not fit"))) << refused;
        EXPECT_EQ(m_Engine.Ends().size() - ended, 1u) << refused;
    }

    m_Engine.RefuseForm("1", PR_REG_ERR_TYPE::DoesNotFit);
    EXPECT_FALSE(save());
    EXPECT_THAT(m_Log.lines, Contains(HasSubstr("GFX: register failed... form does not fit")));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Invoice()->GetPrintCount(), 0);
}

/// Invoices W1 to W4, all marked to be printed, with one template.
class BatchAnswers : public InvoiceFixture
{
protected:
    BatchAnswers()
    {
        std::vector<std::string> invoices;
        for (const char* number : {"W1", "W2", "W3", "W4"})
            invoices.push_back(InvoiceData(number, R"("toBePrinted": true, )" + NumberedLines(1)));
        UseInvoices(CatStrings(invoices, ','));
        m_List = ListFormsToBePrinted(TViewType::Invoice);
    }

    void PrintList(bool repeat = false)
    {
        CFormStyle::CPrintBatches batch(&m_List, kNoFormsSelectedMessage, kInvoiceTitle,
                                        CFormStyle::StyleReportNumbers::None);
        batch.Execute(repeat);
    }

    /// All four to be printed again, and checked in the list.
    void MarkAll()
    {
        for (const char* number : {"W1", "W2", "W3", "W4"})
            ASSERT_TRUE(SetTransactionToBePrinted(Invoice(number)->GetRecNum(), true));
        m_List = ListFormsToBePrinted(TViewType::Invoice);
    }

    std::vector<std::string> NumbersPrinted() const { return WordsStartingWith(m_Printer.TakePages(), "W"); }

    static std::vector<std::string> StillMarked()
    {
        std::vector<std::string> numbers;
        for (const FOTxlTag::Row& row : ListFormsToBePrinted(TViewType::Invoice).rows)
            numbers.push_back(CTransaction::Create(row.transaction)->GetDocNumber());
        return numbers;
    }

    static std::vector<int> PrintCounts()
    {
        std::vector<int> counts;
        for (const char* number : {"W1", "W2", "W3", "W4"})
            counts.push_back(Invoice(number)->GetPrintCount());
        return counts;
    }

    TestPrinter m_Printer;
    FOTxlTag m_List;
    PrintEngineScript m_Engine;
    MessageRecorder m_Messages;
};

TEST_F(BatchAnswers, OnlyPrintedAndCancelledJobsOrOnesThatNameWhereTheyStoppedClearTheMarks)
{
    struct Case
    {
        JOB_END_TYPE end;
        std::string stop;
        std::vector<std::string> stillMarked;
    };
    const Case cases[] = {
        {Printed, "", {}},
        {Cancelled, "", {}},
        {Failed, "W3", {"W3", "W4"}},
        {Printed, "W2", {"W2", "W3", "W4"}},
        {Failed, "", {"W1", "W2", "W3", "W4"}},
        {Interrupted, "", {"W1", "W2", "W3", "W4"}},
        {Held, "", {"W1", "W2", "W3", "W4"}},
    };
    for (const Case& test : cases) {
        MarkAll();
        m_Engine.EndJobStoppingAt(test.end, test.stop);
        const std::size_t runs = m_Engine.Ends().size();
        PrintList();
        EXPECT_EQ(m_Engine.Ends().size() - runs, 1u);
        EXPECT_THAT(StillMarked(), ElementsAreArray(test.stillMarked))
            << static_cast<int>(test.end) << " stopping at " << test.stop;
    }
}

TEST_F(BatchAnswers, AFormThatAnotherUserHoldsKeepsItsMarkAndDoesNotStopTheMarking)
{
    OtherUser pat;
    pat.LockTransaction(Invoice("W3")->GetRecNum());
    m_Engine.EndJobStoppingAt(Printed, "W3");
    PrintList();
    EXPECT_THAT(StillMarked(), ElementsAre("W3"));
}

TEST_F(BatchAnswers, PrintInThePreviewRunsAgainWithoutTheFormsThatWereRefusedAndItsCloseWithThem)
{
    m_Engine.RefuseForm("W2", PR_REG_ERR_TYPE::DoesNotFit);
    m_Engine.EndJobs({PrintFromPreview, Printed});
    PrintList();
    EXPECT_THAT(m_Engine.Starts(), ElementsAre(Start{false, false}, Start{false, true}));
    EXPECT_EQ(m_Engine.Registrations(), 4 + 3);
    EXPECT_THAT(NumbersPrinted(), ElementsAre("W1", "W3", "W4"));
    EXPECT_THAT(StillMarked(), ElementsAre("W2"));
    EXPECT_THAT(PrintCounts(), ElementsAre(1, 0, 1, 1));

    m_List = ListFormsToBePrinted(TViewType::Invoice);
    m_Engine.EndJobs({PreviewClosed, Printed});
    PrintList();
    EXPECT_EQ(m_Engine.Registrations(), 7 + 1 + 1);
    EXPECT_THAT(m_Engine.Starts(), SizeIs(4));
    EXPECT_THAT(m_Engine.Starts().back(), (Start{false, false}));
}

TEST_F(BatchAnswers, TheMoneyBarOffersARefusedFormAgainToTheNextRun)
{
    std::vector<RecNum> transactions;
    for (const char* number : {"W1", "W2", "W3", "W4"})
        transactions.push_back(Invoice(number)->GetRecNum());
    m_Engine.RefuseForm("W2", PR_REG_ERR_TYPE::DoesNotFit);
    m_Engine.EndJobs({PrintFromPreview, Printed});
    NewTemplate()->PrintMoneyBarTransaction(transactions, kInvoiceTitle);
    EXPECT_THAT(m_Engine.Starts(), SizeIs(2));
    EXPECT_EQ(m_Engine.Registrations(), 4 + 4);
    EXPECT_THAT(NumbersPrinted(), ElementsAre("W1", "W3", "W4"));
    EXPECT_THAT(StillMarked(), SizeIs(4));
}

TEST_F(BatchAnswers, AFormThatFailsToPrintAndThoseAfterItKeepTheirMarks)
{
    m_Engine.FailPrint("W2");
    m_Engine.EndJobs({Printed});
    PrintList();
    EXPECT_EQ(m_Engine.Registrations(), 2);
    EXPECT_THAT(PrintCounts(), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(StillMarked(), ElementsAre("W2", "W3", "W4"));
}

TEST_F(BatchAnswers, TheConfirmationOffersEveryFormThatRegisteredThoughItDidNotPrint)
{
    std::vector<RecNum> transactions;
    for (const char* number : {"W1", "W2", "W3", "W4"}) {
        transactions.push_back(Invoice(number)->GetRecNum());
        ASSERT_TRUE(SetTransactionToBePrinted(transactions.back(), false));
    }
    m_Engine.FailPrint("W3");
    m_Engine.EndJobs({Printed});
    // Asked whether the forms came out well, the user wants them printed again.
    constexpr int kPrintAgain = 1;
    m_Messages.answers = {kPrintAgain};
    NewTemplate()->PrintMoneyBarTransaction(transactions, kInvoiceTitle);
    EXPECT_THAT(PrintCounts(), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(StillMarked(), ElementsAre("W1", "W2", "W3"));
}

TEST_F(BatchAnswers, AFormThatCannotBeRegisteredAtAllStopsTheJobAndNothingIsMarked)
{
    m_Engine.RefuseForm("W2", PR_REG_ERR_TYPE::Failed);
    PrintList();
    EXPECT_EQ(m_Engine.Registrations(), 2);
    EXPECT_THAT(m_Engine.Ends(), ElementsAre(Failed));
    EXPECT_THAT(NumbersPrinted(), IsEmpty());
    EXPECT_THAT(StillMarked(), SizeIs(4));
}

TEST_F(BatchAnswers, ARepeatingBatchGoesOnFromWhereACancelledJobStopped)
{
    m_Engine.EndJobStoppingAt(Cancelled, "W3");
    PrintList(true);
    EXPECT_THAT(m_Engine.Ends(), ElementsAre(Cancelled, Printed));
    EXPECT_THAT(NumbersPrinted(), ElementsAre("W3", "W4"));
    EXPECT_THAT(StillMarked(), IsEmpty());

    // Without the repeat, a cancelled job is the end.
    MarkAll();
    m_Engine.EndJobStoppingAt(Cancelled, "W2");
    PrintList(false);
    EXPECT_THAT(m_Engine.Ends(), SizeIs(3));
    EXPECT_THAT(StillMarked(), ElementsAre("W2", "W3", "W4"));
}

TEST_F(BatchAnswers, AJobThatIsRefusedAsItStartsPrintsNoFormAndIsEndedUnlessThereIsNone)
{
    for (const PrintJobNumber refused : {kJobCancelled, kJobFailed, kNoJob}) {
        const std::size_t ended = m_Engine.Ends().size();
        m_Engine.StartJobs({refused});
        PrintList();
        EXPECT_EQ(m_Engine.Ends().size() - ended, refused == kNoJob ? 0u : 1u) << refused;
        EXPECT_EQ(m_Engine.Registrations(), 0);
        EXPECT_THAT(StillMarked(), SizeIs(4));
    }
    EXPECT_THAT(PrintCounts(), Each(0));

    // Such a job ends as the engine says: stopped, a repeating batch prints it all again.
    m_Engine.StartJobs({kJobCancelled});
    m_Engine.EndJobs({Cancelled});
    PrintList(true);
    EXPECT_THAT(m_Engine.Ends(), ElementsAre(Failed, Failed, Cancelled, Printed));
    EXPECT_THAT(NumbersPrinted(), ElementsAre("W1", "W2", "W3", "W4"));
    EXPECT_THAT(StillMarked(), IsEmpty());
}

} // namespace
