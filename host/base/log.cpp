#include "host/base/log.h"

#include "host/base/messages.h"

#include <QDateTime>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

struct OperationsLog
{
    OperationsLog()
    {
        if (const char* path = std::getenv("VTFORMS_LOG"))
            file.open(path, std::ios::app);
    }

    std::recursive_mutex mutex;
    std::ofstream file;
    std::vector<const std::function<void(const LogEntry&)>*> listeners;
};

OperationsLog& TheLog()
{
    static OperationsLog log;
    return log;
}

} // namespace

void Log(LogLevel level, std::string_view text, SourceContext source)
{
    OperationsLog& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (log.file.is_open()) {
        log.file << QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString() << " ["
                 << static_cast<int>(level) << "] " << std::filesystem::path(source.file).filename().string() << ':'
                 << source.line << ' ' << source.function << ": " << text << std::endl;
    }
    for (const auto* hear : log.listeners)
        (*hear)({level, Util::TString(text), source});
}

LogListener::LogListener(std::function<void(const LogEntry&)> hear) : m_Hear(std::move(hear))
{
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listeners.push_back(&m_Hear);
}

LogListener::~LogListener()
{
    const std::lock_guard lock(TheLog().mutex);
    std::erase(TheLog().listeners, &m_Hear);
}

void Util::Ops::LogFailedCheck(std::string_view expression, SourceContext source)
{
    Log(LogLevel::HardFailure, "Check failed: " + TString(expression), source);
}

void ErrorHandler(int errorCode, int messageId, AbortType abort, SourceContext source)
{
    Log(LogLevel::HardFailure, Util::Format("Error %d, message %d", errorCode, messageId), source);
    VTErrorMsgO(messageId);
    if (abort == AbortType::Process)
        std::_Exit(EXIT_FAILURE);
}
