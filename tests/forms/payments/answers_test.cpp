// What the payment prints do with each answer of the print engine.
#include "application/payment_printing.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/payments/payment_receipt_style.h"
#include "host/base/settings.h"
#include "payment_fixture.h"
#include "support/print_engine_script.h"

using namespace testing;

namespace {

using Start = PrintEngineScript::Start;
using enum JOB_END_TYPE;

// The id that the message recorder has to hold after a payment failed or was interrupted. A
// cancelled dialog or a closed preview has to leave the recorded ids empty.
constexpr int kPaymentNotPrinted = 16300;

// One print of one payment, which can take several runs of the engine. The starts script what the
// engine answers to each request for a job, the ends how the jobs then finish; with starts left
// empty the engine accepts the job.
struct SingleCase
{
    std::vector<JOB_END_TYPE> ends;
    std::vector<PrintJobNumber> starts;
    // What a refused second run does to this depends on the refusal: after PrintFromPreview,
    // kJobFailed and kNoJob keep Printed, but kJobCancelled turns it into JobNotStarted. On a
    // first run kJobFailed and kNoJob give NothingPrinted.
    PaymentPrintResult result;
    // For a single payment the first flag is set in the run of a requested preview and the second
    // in the run right after PrintFromPreview. So the ends PrintFromPreview, PreviewClosed,
    // Printed expect {false, false}, then {false, true}, then {false, false}.
    std::vector<Start> runs;
};

/// How a payment's own print ends. A preview may not be asked of it, so Print in a preview and its close are what an
/// engine would answer to a job that it previewed of its own accord.
const SingleCase kSingleCases[] = {
    {{Printed}, {}, PaymentPrintResult::Printed, {{false, false}}},
    {{Held}, {}, PaymentPrintResult::Printed, {{false, false}}},
    {{Failed}, {}, PaymentPrintResult::NothingPrinted, {{false, false}}},
    {{Cancelled}, {}, PaymentPrintResult::NothingPrinted, {{false, false}}},
    {{Interrupted}, {}, PaymentPrintResult::NothingPrinted, {{false, false}}},
    {{PrintFromPreview, PreviewClosed, Printed},
     {},
     PaymentPrintResult::Printed,
     {{false, false}, {false, true}, {false, false}}},
    {{PrintFromPreview, Failed}, {}, PaymentPrintResult::NothingPrinted, {{false, false}, {false, true}}},
    {{}, {kJobCancelled}, PaymentPrintResult::JobNotStarted, {{false, false}}},
    {{}, {kJobFailed}, PaymentPrintResult::NothingPrinted, {{false, false}}},
    {{}, {kNoJob}, PaymentPrintResult::NothingPrinted, {{false, false}}},
    {{PreviewClosed},
     {PrintEngineScript::kStarts, kJobCancelled},
     PaymentPrintResult::JobNotStarted,
     {{false, false}, {false, false}}},
    // A later run that the engine refuses leaves what the run before it printed.
    {{PrintFromPreview},
     {PrintEngineScript::kStarts, kJobFailed},
     PaymentPrintResult::Printed,
     {{false, false}, {false, true}}},
    {{PrintFromPreview},
     {PrintEngineScript::kStarts, kNoJob},
     PaymentPrintResult::Printed,
     {{false, false}, {false, true}}},
    {{PrintFromPreview},
     {PrintEngineScript::kStarts, kJobCancelled},
     PaymentPrintResult::JobNotStarted,
     {{false, false}, {false, true}}},
};

// Runs the same table of cases against the receipt and the stub, so both forms are held to the
// same answers. The base class depends on the template parameters, which is why its members are
// reached through a using declaration or this->.
template <class Style, TViewType view>
class Answers : public PaymentFixture<Style, view>
{
protected:
    using PaymentFixture<Style, view>::TheStyle;

    PaymentPrintResult Print(std::string_view number)
    {
        // Held in a local so that the payment stays open during the print and is let go on return;
        // the test of IsFree after a print relies on that.
        const auto payment = this->Payment(number);
        if constexpr (view == TViewType::Payment)
            return TheStyle().PrintPaymentReceiptAsPerTemplate(payment->GetTEditHandle(), &payment->GetTrans());
        else
            return TheStyle().PrintBillPaymentAsPerTemplate(payment->GetTEditHandle(), &payment->GetTrans());
    }

    // Prints the same payment once per case, fourteen times in a row, so no case may leave behind
    // anything that stops the next one. The calling tests count log lines over the whole table, so
    // a new case can change their totals.
    void ExpectSingleCases(std::string_view number)
    {
        for (const SingleCase& test : kSingleCases) {
            // The matcher below wants exactly the runs of this case, so runs recorded earlier have
            // to be dropped first.
            m_Engine.TakeStarts();
            m_Engine.EndJobs(test.ends);
            m_Engine.StartJobs(test.starts);
            // The number after the result only labels a failure. Cases with a refused first start
            // have no ends, and front() on an empty vector is undefined, hence the fallback to
            // Failed.
            EXPECT_EQ(Print(number), test.result) << static_cast<int>(test.ends.empty() ? Failed : test.ends.front());
            EXPECT_THAT(m_Engine.TakeStarts(), ElementsAreArray(test.runs));
        }
    }

    PrintEngineScript m_Engine;
};

using ReceiptAnswers = Answers<CPaymentReceiptStyle, TViewType::Payment>;
using StubAnswers = Answers<CBillPaymentStyle, TViewType::BillPayment>;

TEST_F(ReceiptAnswers, OnlyAPrintedOrHeldJobPrintsTheReceiptAndOnlyAPrintedOneIsASuccess)
{
    ExpectSingleCases("77");
    // These totals come from kSingleCases: two cases have a job that ends with Printed, five
    // contain PrintFromPreview and two PreviewClosed. Held counts as printed in the result but
    // adds no success line.
    EXPECT_THAT(LogLinesWith("UserAction=PrintSuccessful"), SizeIs(2));
    EXPECT_THAT(LogLinesWith("UserAction=TriggerPrint,AccessPoint=PrintPreview"), SizeIs(5));
    EXPECT_THAT(LogLinesWith("UserAction=ClosePreview,AccessPoint=PrintPreview"), SizeIs(2));

    m_Engine.RefuseForm("77", PR_REG_ERR_TYPE::DoesNotFit);
    const MessageRecorder messages;
    EXPECT_EQ(Print("77"), PaymentPrintResult::NothingPrinted);
    EXPECT_THAT(LogLinesWith("PrintPaymentReceiptAsPerTemplate failed with printing error"), SizeIs(1));
    EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("does not fit")));
    // A refused form must not leave the payment locked.
    EXPECT_TRUE(IsFree("77"));
}

TEST_F(ReceiptAnswers, AReceiptThatWasRefusedIsToldOfBeforeItsDisclosurePage)
{
    OverrideSetting(IniFile::Remote, "VTDT_PAYMENTS_MTL", "MTLReceipts", "on");
    m_Engine.RefuseForm("78", PR_REG_ERR_TYPE::DoesNotFit);
    const MessageRecorder messages;
    EXPECT_EQ(Print("78"), PaymentPrintResult::NothingPrinted);
    // ElementsAre also checks the order: the line on the receipt itself has to come before the one
    // on the disclosure page.
    EXPECT_THAT(LogLinesWith("PrintPaymentReceiptAsPerTemplate failed"),
                ElementsAre(HasSubstr("with printing error"), HasSubstr("while printing MTL receipt")));
}

TEST_F(ReceiptAnswers, ThePreviewPrintsAgainUntilItIsClosedInItsFirstPass)
{
    const auto payment = Payment("78");
    const auto preview = [&] { return TheStyle().PrintForm(nullptr, payment->GetTEditHandle(), true); };
    // The requested preview is answered with Print, the run that follows with PreviewClosed, and a
    // third run then prints. Of the three runs only the last leaves a page with 1008.
    m_Engine.EndJobs({PrintFromPreview, PreviewClosed, Printed});
    EXPECT_TRUE(preview());
    EXPECT_THAT(m_Engine.Starts(), ElementsAre(Start{true, false}, Start{false, true}, Start{false, false}));
    EXPECT_THAT(PagesContaining(m_Printer.TakePages(), "1008"), ElementsAre(1));
    EXPECT_THAT(LogLinesWith("UserAction=TriggerPrint,AccessPoint=AdditionalCustomization"), SizeIs(1));
    EXPECT_THAT(LogLinesWith("UserAction=ClosePreview,AccessPoint=AdditionalCustomization"), SizeIs(1));

    // When the first run of a requested preview ends in one of these ways, no second run may
    // follow. PreviewClosed differs here from the table above, where a print without a requested
    // preview starts once more after it.
    for (const JOB_END_TYPE end : {PreviewClosed, Failed, Held}) {
        // Starts() keeps growing over the loop, so each pass compares with the count before it.
        const std::size_t before = m_Engine.Starts().size();
        m_Engine.EndJobs({end});
        preview();
        EXPECT_EQ(m_Engine.Starts().size() - before, 1u) << static_cast<int>(end);
    }
}

TEST_F(StubAnswers, OnlyAPrintedOrHeldJobPrintsTheStub)
{
    ExpectSingleCases("2041");
    // None of the ends and refusals in the table writes this line; it takes a form that the engine
    // refuses, as below.
    EXPECT_THAT(LogLinesWith("PrintBillPaymentAsPerTemplate : Failed with printing error"), IsEmpty());
    const MessageRecorder messages;
    m_Engine.RefuseForm("2041", PR_REG_ERR_TYPE::DoesNotFit);
    EXPECT_EQ(Print("2041"), PaymentPrintResult::NothingPrinted);
    EXPECT_THAT(LogLinesWith("PrintBillPaymentAsPerTemplate : Failed with printing error"), SizeIs(1));
}

TEST_F(StubAnswers, AListAnswersHowItsJobEndedAndCancelledForARefusedDialog)
{
    const FOTxlTag list = List({"2041", "2042"});
    // A list hands back the end of its job unchanged, where a single payment folds Failed,
    // Cancelled and Interrupted into NothingPrinted.
    for (const JOB_END_TYPE end : {Printed, Failed, PreviewClosed, Cancelled, Interrupted, Held}) {
        m_Engine.EndJobs({end});
        EXPECT_EQ(TheStyle().PrintAllBillPaymentAsPerTemplate(&list, false), end);
    }
    const struct
    {
        PrintJobNumber start;
        JOB_END_TYPE end;
    } refusals[] = {{kJobCancelled, Cancelled}, {kJobFailed, Failed}, {kNoJob, Failed}};
    for (const auto& [start, end] : refusals) {
        const std::size_t ended = m_Engine.Ends().size();
        m_Engine.StartJobs({start});
        EXPECT_EQ(TheStyle().PrintAllBillPaymentAsPerTemplate(&list, false), end) << start;
        // With kNoJob there is no job to finish, so no end is recorded. The other two refusals are
        // each followed by exactly one.
        EXPECT_EQ(m_Engine.Ends().size() - ended, start == kNoJob ? 0u : 1u);
    }

    // A form that is refused fails its row, and the job goes on with the next.
    const MessageRecorder messages;
    m_Engine.RefuseForm("2041", PR_REG_ERR_TYPE::DoesNotFit);
    EXPECT_EQ(TheStyle().PrintAllBillPaymentAsPerTemplate(&list, false), Printed);
    EXPECT_THAT(WordsStartingWith(m_Printer.TakePages(), "204"), ElementsAre("2042"));
    EXPECT_THAT(LogLinesWith("PrintAllBillPaymentAsPerTemplate - Failed with printing error"), SizeIs(1));
}

TEST_F(StubAnswers, TheApplicationRecordsAPrintedOrHeldListAndTellsOfOneThatFailed)
{
    const FOTxlTag list = List({"2041", "2042"});
    struct Case
    {
        JOB_END_TYPE end;
        PrintJobNumber start;
        bool printed;
        bool told;
    };
    // In the last row the job is refused at its start, so the Failed end has no say: the list is
    // not printed and, as the user cancelled, no message appears.
    const Case cases[] = {{Printed, PrintEngineScript::kStarts, true, false},
                          {Held, PrintEngineScript::kStarts, true, false},
                          {Failed, PrintEngineScript::kStarts, false, true},
                          {Interrupted, PrintEngineScript::kStarts, false, true},
                          {PreviewClosed, PrintEngineScript::kStarts, false, false},
                          {Failed, kJobCancelled, false, false}};
    // The cases share one payment, so its print count adds up: 1 after Printed, 2 after Held, and
    // still 2 after the four cases that print nothing.
    int recorded = 0;
    for (const Case& test : cases) {
        const MessageRecorder messages;
        m_Engine.StartJobs({test.start});
        m_Engine.EndJobs({test.end});
        EXPECT_EQ(PrintPaymentForms(list, {}, false), test.printed) << static_cast<int>(test.end);
        recorded += test.printed;
        EXPECT_EQ(Payment("2042")->GetPrintCount(), recorded);
        EXPECT_EQ(messages.ids, test.told ? std::vector{kPaymentNotPrinted} : std::vector<int>{});
    }

    // Print in the preview prints the list again, on paper.
    m_Engine.EndJobs({PrintFromPreview});
    EXPECT_TRUE(PrintPaymentForms(list, {}, true));
    // The inner parentheses are needed because the preprocessor would split the macro's arguments
    // at the comma between the braces.
    EXPECT_THAT(m_Engine.Starts().back(), (Start{false, false}));
    EXPECT_THAT(WordsStartingWith(m_Printer.TakePages(), "204"), ElementsAre("2041", "2042"));
    // Preview and print together count as one printing, which takes the count from 2 to 3.
    EXPECT_EQ(Payment("2042")->GetPrintCount(), recorded + 1);

    // One recorder spans the three prints below, so its single id shows that only the interrupted
    // one was reported, not the held or the cancelled one.
    const MessageRecorder messages;
    m_Engine.EndJobs({Held});
    EXPECT_TRUE(PrintPaymentForm(Payment("2043")->GetRecNum(), {}));
    EXPECT_EQ(Payment("2043")->GetPrintCount(), 1);
    m_Engine.EndJobs({Interrupted});
    EXPECT_FALSE(PrintPaymentForm(Payment("2043")->GetRecNum(), {}));
    m_Engine.StartJobs({kJobCancelled});
    EXPECT_FALSE(PrintPaymentForm(Payment("2043")->GetRecNum(), {}));
    EXPECT_THAT(messages.ids, ElementsAre(kPaymentNotPrinted));
    EXPECT_EQ(Payment("2043")->GetPrintCount(), 1);
}

} // namespace
