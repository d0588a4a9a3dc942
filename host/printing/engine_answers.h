#pragma once

#include "host/printing/print_generic.h"

#include <functional>
#include <optional>

/// Answers that the engine gives in place of its own while they are set; nothing outside the tests sets them. The
/// engine still lays out, draws and writes the pages as it would have.
struct EngineAnswers
{
    /// Asked once a job has been approved; a number that names no running job is answered without starting one.
    std::function<std::optional<PrintJobNumber>(const DOC_INFO& document, bool preview)> start;
    /// Asked once a form has been laid out and has fitted; an error refuses it.
    std::function<std::optional<PR_REG_ERR_TYPE>(const TEditTag* edit)> registration;
    /// Asked as the registered form is to print, which it does with the document as this leaves it; false fails the
    /// print before anything of it is drawn.
    std::function<bool(DOC_INFO& document)> print;
    /// Asked as a job ends, with the engine's own answer; it may change the report too.
    std::function<JOB_END_TYPE(JOB_END_TYPE own, JOB_REPORT& report)> end;
    /// Asked as a table row is handed over, before the engine takes it; false refuses the row, which is then not drawn.
    std::function<std::optional<bool>(const CUSTOM_FORM_INFO& info)> row;
    /// The borders that the printer of a printer type cannot reach; the setting's when none.
    std::function<std::optional<PR_MARGINS>(VTPrinterType printer)> minimumMargins;
};

/// Those in force.
EngineAnswers& ScriptedAnswers();
