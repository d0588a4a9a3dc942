// Choosing what the real print engine answers next.
#pragma once

#include "host/printing/print_generic.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

/// While it lives, the print engine gives these answers in place of its own, each list in order; once a list has run
/// out, the engine answers for itself again. The engine still lays out, draws and writes the pages.
class PrintEngineScript
{
public:
    /// As the answer of a job start: the engine starts the job itself.
    static constexpr PrintJobNumber kStarts = 0;

    PrintEngineScript();
    PrintEngineScript(const PrintEngineScript&) = delete;
    PrintEngineScript& operator=(const PrintEngineScript&) = delete;
    ~PrintEngineScript();

    /// The next job starts answer these numbers: kJobCancelled, kJobFailed, kNoJob or kStarts.
    void StartJobs(const std::vector<PrintJobNumber>& answers);
    /// The next jobs end with these answers.
    void EndJobs(const std::vector<JOB_END_TYPE>& answers);
    /// The next job ends so, reporting that it stopped at the form with this document number.
    void EndJobStoppingAt(JOB_END_TYPE answer, std::string document);
    /// The form of the transaction with this number is refused whenever it is registered; with an empty number,
    /// every form is.
    void RefuseForm(std::string number, PR_REG_ERR_TYPE error);
    /// The form of the transaction with this number registers, but fails whenever it is printed.
    void FailPrint(std::string number);
    /// As each form prints, the user's wish to shade every second row becomes this.
    void ShadeWhilePrinting(bool shading);
    /// The next table rows are answered so: false refuses a row; true has it taken, as far as the engine can, and
    /// accepted even where the engine would refuse it.
    void AnswerTableRows(const std::vector<bool>& answers);
    /// What the printers cannot reach.
    void SetMinimumMargins(const PR_MARGINS& margins);

    /// What a job was started with.
    struct Start
    {
        bool preview;
        bool printFromPreview;
        bool operator==(const Start&) const = default;
    };

    /// Every job that has been started, or refused as it started, in order.
    const std::vector<Start>& Starts() const { return m_Started; }
    /// Those since the last call.
    std::vector<Start> TakeStarts();
    /// Every job that has been ended, in order, with its answer.
    const std::vector<JOB_END_TYPE>& Ends() const { return m_Ends; }
    /// How many forms have been registered, refused or not.
    int Registrations() const { return m_Registrations; }

private:
    struct End
    {
        JOB_END_TYPE answer;
        std::string stopDocument;
    };

    std::deque<PrintJobNumber> m_Starts;
    std::deque<End> m_EndAnswers;
    std::deque<bool> m_RowAnswers;
    std::map<std::string, PR_REG_ERR_TYPE> m_Refused;
    std::set<std::string> m_Failing;
    std::optional<bool> m_Shading;
    /// The number of the transaction whose form registered last.
    std::string m_Registered;
    std::vector<Start> m_Started;
    std::size_t m_StartsTaken = 0;
    std::vector<JOB_END_TYPE> m_Ends;
    int m_Registrations = 0;
};

/// A case of a print that the engine may have run again: how it begins, how its runs end, and what it gives.
struct PrintRunsCase
{
    bool preview;
    std::vector<JOB_END_TYPE> ends;
    std::vector<PrintEngineScript::Start> runs;
    bool printed;
};
