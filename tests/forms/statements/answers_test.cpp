// What a statement run does with each answer of the print engine.
#include "statement_fixture.h"
#include "support/print_engine_script.h"

using namespace testing;

namespace {

using Start = PrintEngineScript::Start;
using enum JOB_END_TYPE;

// Prints for Ash and Beech, who have one undated charge each, while a scripted engine decides how
// each print job starts and ends. Whether a run dated the charges is read from the last statement
// date.
class StatementAnswers : public StatementFixture
{
protected:
    StatementAnswers()
    {
        UseLedger(Sale("statement-charge", "A", "2026-03-05", "Ash", "10.00") +
                  Sale("statement-charge", "B", "2026-03-05", "Beech", "20.00"));
    }

    // Reads the template anew on each call, so no style is carried from one run to the next.
    // Preparing is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    bool Run()
    {
        const StylePtr style = ReadTemplate(kTemplate);
        EXPECT_TRUE(Statement(style).PreparePrintStatements(m_Run));
        return Statement(style).PrintAllStatements(m_Run, m_Outcome);
    }

    static bool Dated() { return !CDynamicPrefs::GetLastStmtDate().IsZero(); }

    PrintEngineScript m_Engine;
};

TEST_F(StatementAnswers, OnlyAJobThatEndsPrintedDatesTheChargesAndAPreviewRunsAgainOnRequest)
{
    // In braces stand the preview setting, the answers in order, the starts they should lead to,
    // and whether the run succeeds and leaves a date. In the last case the preview starts as
    // {true, false}, Print in it starts {false, true}, and as that job ends with PreviewClosed a
    // plain {false, false} follows, which prints.
    struct Case : PrintRunsCase
    {
        Outcome outcome;
    };
    // The result tells that the statements went into the job; the answer, whether the job printed them.
    const Case cases[] = {
        {{false, {Failed}, {{false, false}}, false}, Outcome::Printed},
        {{false, {Cancelled}, {{false, false}}, false}, Outcome::Printed},
        {{false, {Interrupted}, {{false, false}}, false}, Outcome::Printed},
        {{false, {Held}, {{false, false}}, false}, Outcome::Printed},
        // The statements went into the preview.
        {{true, {PreviewClosed}, {{true, false}}, false}, Outcome::Printed},
        {{true, {Printed}, {{true, false}}, false}, Outcome::Printed},
        {{true, {PrintFromPreview, Failed}, {{true, false}, {false, true}}, false}, Outcome::Printed},
        {{false, {PreviewClosed, Printed}, {{false, false}, {false, false}}, true}, Outcome::Printed},
        {{true, {PrintFromPreview, PreviewClosed, Printed}, {{true, false}, {false, true}, {false, false}}, true},
         Outcome::Printed},
    };
    for (const Case& test : cases) {
        // The date outlives a run, so one left by an earlier case would make Dated() true here.
        CDynamicPrefs::SetLastStmtDate({});
        m_Run.preview = test.preview;
        m_Engine.EndJobs(test.ends);
        EXPECT_EQ(Run(), test.printed) << static_cast<int>(test.ends.back());
        EXPECT_EQ(Dated(), test.printed);
        EXPECT_EQ(m_Outcome, test.outcome);
        EXPECT_THAT(m_Engine.TakeStarts(), ElementsAreArray(test.runs));
    }
    EXPECT_THAT(m_Printer.TakePages(), SizeIs(2));
}

TEST_F(StatementAnswers, AJobThatIsRefusedOrWithoutItsFormPrintsNoStatement)
{
    const MessageRecorder messages;
    // A job that does not start leaves the result at its first value.
    for (const PrintJobNumber refused : {kJobCancelled, kJobFailed, kNoJob}) {
        m_Engine.StartJobs({refused});
        EXPECT_FALSE(Run()) << refused;
        EXPECT_EQ(m_Outcome, Outcome::Printed);
    }
    // The second run, after Print in the preview, is refused.
    m_Run.preview = true;
    m_Engine.EndJobs({PrintFromPreview});
    // The first job starts and ends with the scripted answer; the refusal meets the job after it.
    m_Engine.StartJobs({PrintEngineScript::kStarts, kJobCancelled});
    EXPECT_FALSE(Run());

    m_Run.preview = false;
    // Unlike a refused job, a refused form does change the result.
    m_Engine.RefuseForm({}, PR_REG_ERR_TYPE::DoesNotFit);
    EXPECT_FALSE(Run());
    EXPECT_EQ(m_Outcome, Outcome::NotPrinted);
    EXPECT_FALSE(Dated());
    // Covers all five runs of the test, as the pages are taken here for the first time.
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
}

TEST_F(StatementAnswers, KeepsTheShadingWishThatAStatementsPrintChanged)
{
    const StylePtr style = ReadTemplate(kTemplate);
    style->SetShadingDesired(false);
    m_Engine.ShadeWhilePrinting(true);
    // Run() would read another template, so both steps are done by hand on the style whose wish is
    // compared. The engine changes false to true during the print, and the run must not put the
    // old value back.
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    EXPECT_TRUE(Statement(style).PrintAllStatements(m_Run, m_Outcome));
    EXPECT_TRUE(style->GetShadingDesired());
}

} // namespace
