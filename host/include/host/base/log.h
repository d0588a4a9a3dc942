#pragma once

#include "host/base/text.h"

#include <functional>

/// Where in the source a report comes from; as a default argument it names the caller.
struct SourceContext
{
    constexpr SourceContext(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                            const char* function = __builtin_FUNCTION())
        : file(file), line(line), function(function)
    {}

    const char* file;
    int line;
    const char* function;
};

/// How much a line of the operations log matters, from a note to a fatal failure.
enum class LogLevel { Note = 0, Trace = 1, Timing = 2, Warning = 3, Failure = 4, HardFailure = 5, Fatal = 6 };

/// One line of the operations log, as a listener hears it.
struct LogEntry
{
    LogLevel level;
    Util::TString text;
    SourceContext source;
};

/// Writes a line to the operations log: the file that $VTFORMS_LOG names, when it is set.
void Log(LogLevel level, std::string_view text, SourceContext source = {});

/// Hears every log line while it lives.
class LogListener
{
public:
    explicit LogListener(std::function<void(const LogEntry&)> hear);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    std::function<void(const LogEntry&)> m_Hear;
};

namespace Util::Ops {

/// Logs that a check failed.
void LogFailedCheck(std::string_view expression, SourceContext source);

/// Answers `holds`, and logs the check when it failed. It never stops the program.
inline bool Verify(bool holds, std::string_view expression, SourceContext source = {})
{
    if (!holds)
        LogFailedCheck(expression, source);
    return holds;
}

} // namespace Util::Ops

enum class AbortType { Process = 0, Operation = 1 };

/// Logs a severe failure and shows its message; returns unless the abort type is Process.
void ErrorHandler(int errorCode, int messageId, AbortType abort, SourceContext source = {});
