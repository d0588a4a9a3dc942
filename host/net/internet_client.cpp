#include "host/net/internet_client.h"

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/net/http.h"
#include "net/internet_client_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

namespace {

bool WriteForOwnerOnly(const std::filesystem::path& path, std::string_view content)
{
    FileWriter writer(path, WrittenFile::Private);
    writer.Write(content);
    return writer.CommitAsNew().Succeeded();
}

ICError StartClient()
{
    return StartHttp() ? ICError::None : ICError::NotReady;
}

ICScript& Script()
{
    static ICScript script;
    return script;
}

std::optional<ICError> Scripted(ICStep step)
{
    return Script() ? Script()(step) : std::nullopt;
}

/// The error that the script chose for the step, if any.
std::optional<ICError> ScriptedError(ICStep step)
{
    const std::optional<ICError> answer = Scripted(step);
    return answer == ICError::None ? std::nullopt : answer;
}

} // namespace

ICScript SetICScript(ICScript script)
{
    return std::exchange(Script(), std::move(script));
}

class ICSession
{
public:
    ICCompletion Post(const std::stop_token& stop)
    {
        request.stop = stop;
        const HttpAnswer answer = HttpPost(request, body);
        if (!answer.Succeeded()) {
            Log(LogLevel::Failure, Util::Format("The request failed with status %d. ", answer.status) + answer.error);
            return {answer.error.empty() ? ICError::Refused : ICError::NoAnswer};
        }
        const std::filesystem::path file = answerFolder / ("answer-" + Util::CreateUuid());
        return WriteForOwnerOnly(file, answer.body) ? ICCompletion{ICError::None, file}
                                                    : ICCompletion{ICError::UnreadableAnswer};
    }

    // The caller decides how long it waits.
    HttpRequest request{.confidential = true, .timeLimit = {}};
    std::string_view body;
    std::filesystem::path answerFolder;
    ICCallback callback;
    // Last, so that it is stopped and joined before the other members go.
    std::jthread thread;
};

ICError ICInitialize(int)
{
    if (const auto error = ScriptedError(ICStep::Initialize))
        return *error;
    return StartClient();
}

bool ICNeedsInternetSetup()
{
    return Scripted(ICStep::NeedsInternetSetup).has_value();
}

ICError ICRunInternetSetupEx(ICInternetSetup&, std::size_t size)
{
    if (const auto error = ScriptedError(ICStep::RunInternetSetupEx))
        return *error;
    return size == sizeof(ICInternetSetup) ? ICError::None : ICError::BadArgument;
}

ICError ICConnect(int)
{
    if (const auto error = ScriptedError(ICStep::Connect))
        return *error;
    return StartClient();
}

ICHandle ICOpenInet(ICError& code)
{
    if (const auto error = ScriptedError(ICStep::OpenInet)) {
        code = *error;
        return nullptr;
    }
    ICHandle session(new (std::nothrow) ICSession);
    code = session ? ICError::None : ICError::NotReady;
    return session;
}

ICError ICCloseInet(ICSession* session)
{
    if (!session)
        return ICError::BadArgument;
    const auto error = ScriptedError(ICStep::CloseInet);
    delete session;
    return error.value_or(ICError::None);
}

ICError ICSendDataRequest(ICSession& session, std::string_view url, std::string_view body,
                          const std::filesystem::path& answerFolder, ICCallback callback)
{
    if (!IsConfidentialAddress(url))
        return ICError::BadAddress;
    if (answerFolder.empty())
        return ICError::NoFolder;
    session.request.url = url;
    session.body = body;
    session.answerFolder = answerFolder;
    session.callback = std::move(callback);
    return ICError::None;
}

ICError ICSetHTTPInfo(ICSession& session, std::string_view contentType, std::string_view headerLines)
{
    if (const auto error = ScriptedError(ICStep::SetHTTPInfo))
        return *error;
    if (!session.callback)
        return ICError::NotReady;
    session.request.headers = {"Content-Type: " + Util::TString(contentType)};
    std::istringstream lines{Util::TString(headerLines)};
    for (Util::TString line; std::getline(lines, line);)
        session.request.headers.push_back(line);
    return ICError::None;
}

ICError ICInitiate(ICSession& session)
{
    if (const auto error = ScriptedError(ICStep::Initiate))
        return *error;
    if (!session.callback)
        return ICError::NotReady;
    if (session.thread.joinable())
        return ICError::NotStarted;
    try {
        session.thread = std::jthread([&session, end = Scripted(ICStep::Callback)](const std::stop_token& stop) {
            if (end)
                return session.callback(*end == ICError::None ? ICStatus::NoRecord : ICStatus::Ended,
                                        ICCompletion{*end});
            session.callback(ICStatus::Ended, session.Post(stop));
        });
    } catch (const std::system_error&) {
        return ICError::NotStarted;
    }
    return ICError::None;
}

Util::TString ICGetErrorString(ICError error)
{
    switch (error) {
    case ICError::None:
        return {};
    case ICError::BadAddress:
        return "The service's address is not set, or is not an https address.";
    case ICError::NoFolder:
        return "There is no private folder for temporary files.";
    case ICError::NoAnswer:
        return "The service could not be reached.";
    case ICError::Refused:
        return "The service refused the request.";
    case ICError::TimedOut:
        return "The service did not answer in time.";
    case ICError::NotReady:
        return "The internet client could not be started.";
    case ICError::BadArgument:
        return "The internet client was given a request that it cannot make.";
    case ICError::NotStarted:
        return "The request could not be started.";
    case ICError::UnreadableAnswer:
        break;
    }
    return "The service's answer could not be read.";
}
