#include "exchange/upload/http_post.h"

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/scope.h"

#include <future>

namespace {

constexpr std::uintmax_t kMaxResponseSize = 1 << 20;

/// What the client's thread hands to the waiting one.
struct HTTPPostContext
{
    std::promise<ICError> ended;
    Util::TString response;
};

bool ReadResponseFile(Util::TString& response, const std::filesystem::path& path)
{
    auto content = ReadWholeFile(path, kMaxResponseSize);
    if (content)
        response = std::move(*content);
    return content.has_value();
}

void DownloadCallback(HTTPPostContext& context, const ICCompletion& completion)
{
    ICError result = completion.result;
    if (result == ICError::None) {
        const ScopeExit removal([&completion] { Util::VTDeleteFile(completion.file); });
        if (!ReadResponseFile(context.response, completion.file))
            result = ICError::UnreadableAnswer;
    }
    context.ended.set_value(result);
}

Util::TString HandleIClientError(const char* step, ICError code)
{
    Util::TString text = ICGetErrorString(code);
    Log(LogLevel::Failure, Util::Format("%s ERROR %d: %s", step, static_cast<int>(code), text.c_str()));
    return text;
}

} // namespace

std::chrono::milliseconds& HTTPPostTimeLimit()
{
    static std::chrono::milliseconds limit = std::chrono::minutes(10);
    return limit;
}

ICError HTTPPost(std::string_view url, std::string_view body, std::string_view headerLines, Util::TString& response,
                 std::string_view contentType)
{
    const auto fail = [&response](const char* step, ICError code) {
        response = HandleIClientError(step, code);
        Log(LogLevel::Failure, "Error IC version of HTTPPost()");
        return code;
    };

    // The session closes first, and that waits for the callback: a late answer still finds its context.
    HTTPPostContext context;
    std::future<ICError> ended = context.ended.get_future();
    const ICHandle session = ICOpenInet();

    const ICError prepared =
        ICSendDataRequest(*session, url, body, GetTempPathA(), std::bind_front(DownloadCallback, std::ref(context)));
    if (prepared != ICError::None)
        return fail("ICSendDataRequest", prepared);
    ICSetHTTPInfo(*session, contentType, headerLines);
    ICInitiate(*session);

    const bool answered = ended.wait_for(HTTPPostTimeLimit()) == std::future_status::ready;
    const ICError result = answered ? ended.get() : ICError::TimedOut;
    if (result != ICError::None)
        return fail("IC DownloadCallback", result);
    response = std::move(context.response);
    return ICError::None;
}
