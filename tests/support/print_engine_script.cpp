/*
 * Puts callbacks into the shared ScriptedAnswers() and feeds them from queues and sets that the
 * test fills. Each callback also records what the engine asked, for Starts(), Ends() and
 * Registrations(). The callbacks hold a pointer to the script, so the destructor has to clear
 * them.
 */
#include "support/print_engine_script.h"

#include "host/company/transaction.h"
#include "printing/engine_answers.h"

#include <utility>

PrintEngineScript::PrintEngineScript()
{
    EngineAnswers& answers = ScriptedAnswers();
    answers.start = [this](const DOC_INFO& document, bool preview) -> std::optional<PrintJobNumber> {
        m_Started.push_back({preview, document.printFromPreview});
        if (m_Starts.empty())
            return std::nullopt;
        const PrintJobNumber answer = m_Starts.front();
        m_Starts.pop_front();
        // kStarts uses up its place in the queue: after StartJobs({kStarts, kJobFailed}) the first
        // job starts normally and the second fails.
        return answer == kStarts ? std::nullopt : std::optional(answer);
    };
    answers.registration = [this](const TEditTag* edit) -> std::optional<PR_REG_ERR_TYPE> {
        ++m_Registrations;
        // Noted before any refusal, because the print callback gets no transaction and looks up
        // m_Failing by this number.
        m_Registered = edit && edit->transaction ? edit->transaction->GetDocNumber() : std::string();
        // An entry under the empty number wins over one for the form's own number.
        auto refused = m_Refused.find({});
        if (refused == m_Refused.end())
            refused = m_Refused.find(m_Registered);
        return refused != m_Refused.end() ? std::optional(refused->second) : std::nullopt;
    };
    answers.print = [this](DOC_INFO& document) {
        document.shadingDesired = m_Shading.value_or(document.shadingDesired);
        return !m_Failing.contains(m_Registered);
    };
    answers.row = [this](const CUSTOM_FORM_INFO&) -> std::optional<bool> {
        if (m_RowAnswers.empty())
            return std::nullopt;
        const bool answer = m_RowAnswers.front();
        m_RowAnswers.pop_front();
        return answer;
    };
    answers.end = [this](JOB_END_TYPE own, JOB_REPORT& report) {
        JOB_END_TYPE answer = own;
        if (!m_EndAnswers.empty()) {
            // An answer from EndJobs carries an empty document, which overwrites the report's
            // stopDocument too.
            answer = m_EndAnswers.front().answer;
            report.stopDocument = m_EndAnswers.front().stopDocument;
            m_EndAnswers.pop_front();
        }
        // The engine's own answer is recorded as well when the script has none left.
        m_Ends.push_back(answer);
        return answer;
    };
}

PrintEngineScript::~PrintEngineScript()
{
    ScriptedAnswers() = {};
}

std::vector<PrintEngineScript::Start> PrintEngineScript::TakeStarts()
{
    // The exchange marks all starts as taken and yields the old mark: with 3 starts and 2 taken
    // before, only the third is returned.
    const auto taken = static_cast<std::ptrdiff_t>(std::exchange(m_StartsTaken, m_Started.size()));
    return {m_Started.begin() + taken, m_Started.end()};
}

void PrintEngineScript::StartJobs(const std::vector<PrintJobNumber>& answers)
{
    m_Starts.insert(m_Starts.end(), answers.begin(), answers.end());
}

void PrintEngineScript::EndJobs(const std::vector<JOB_END_TYPE>& answers)
{
    for (const JOB_END_TYPE answer : answers)
        m_EndAnswers.push_back({answer, {}});
}

void PrintEngineScript::EndJobStoppingAt(JOB_END_TYPE answer, std::string document)
{
    m_EndAnswers.push_back({answer, std::move(document)});
}

void PrintEngineScript::RefuseForm(std::string number, PR_REG_ERR_TYPE error)
{
    m_Refused[std::move(number)] = error;
}

void PrintEngineScript::FailPrint(std::string number)
{
    m_Failing.insert(std::move(number));
}

void PrintEngineScript::AnswerTableRows(const std::vector<bool>& answers)
{
    m_RowAnswers.insert(m_RowAnswers.end(), answers.begin(), answers.end());
}

void PrintEngineScript::ShadeWhilePrinting(bool shading)
{
    m_Shading = shading;
}

void PrintEngineScript::SetMinimumMargins(const PR_MARGINS& margins)
{
    // The margins are captured by value, so the caller's object may go; all printer types get the
    // same ones.
    ScriptedAnswers().minimumMargins = [margins](VTPrinterType) { return std::optional(margins); };
}
