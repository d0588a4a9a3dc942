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

void DownloadCallback(HTTPPostContext& context, ICStatus status, const ICCompletion& completion)
{
    // Without a record the request counts as answered, with what the response holds.
    ICError result = status == ICStatus::NoRecord ? ICError::None : completion.result;
    try {
        if (status != ICStatus::NoRecord && result == ICError::None) {
            const ScopeExit removal([&completion] { Util::VTDeleteFile(completion.file); });
            // An answer that cannot be read is no answer: taken as an empty one, it would pass for a refusal.
            if (!ReadResponseFile(context.response, completion.file))
                result = ICError::UnreadableAnswer;
        }
    } catch (const std::exception&) {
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
    response.clear();

    if (const ICError code = ICInitialize(0); code != ICError::None)
        return fail("ICInitialize", code);
    // The session closes before the context goes, and that waits for the callback: a late answer still finds it. A
    // post that fails leaves no session, with its request and thread, behind.
    HTTPPostContext context;
    std::future<ICError> ended = context.ended.get_future();
    ICError code = ICError::None;
    ICHandle session = ICOpenInet(code);
    if (code != ICError::None)
        return fail("ICOpenInet", code);
    if (ICNeedsInternetSetup()) {
        ICInternetSetup setup;
        if (const ICError setUp = ICRunInternetSetupEx(setup, sizeof(setup)); setUp != ICError::None)
            return fail("ICOpenInet", setUp);
    }
    if (const ICError connected = ICConnect(0); connected != ICError::None)
        return fail("ICConnect", connected);

    if (const ICError prepared = ICSendDataRequest(*session, url, body, GetTempPathA(),
                                                   std::bind_front(DownloadCallback, std::ref(context)));
        prepared != ICError::None)
        return fail("ICSendDataRequest", prepared);
    if (const ICError posted = ICSetHTTPInfo(*session, contentType, headerLines); posted != ICError::None)
        return fail("ICSetHTTPInfo", posted);
    if (const ICError started = ICInitiate(*session); started != ICError::None)
        return fail("ICInitiate", started);

    const bool answered = ended.wait_for(HTTPPostTimeLimit()) == std::future_status::ready;
    if (const ICError result = answered ? ended.get() : ICError::TimedOut; result != ICError::None)
        return fail("IC DownloadCallback", result);
    response = std::move(context.response);
    if (const ICError closed = ICCloseInet(session.release()); closed != ICError::None)
        return fail("ICCloseInet", closed);
    return ICError::None;
}
