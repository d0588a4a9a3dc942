#include "host/net/http.h"

#include "host/base/lists.h"

#include <QByteArray>
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Transfer
{
    const HttpRequest& request;
    HttpAnswer answer;
};

/// A part of the address as curl, which makes the connection, reads it.
Util::TString PartOf(const Util::TString& url, CURLUPart part)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return {};
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

bool IsLoopback(const Util::TString& url)
{
    constexpr std::string_view kHosts[] = {"localhost", "127.0.0.1", "[::1]"};
    return IsIn(PartOf(url, CURLUPART_HOST), kHosts);
}

/// Nothing when a header would run over several lines.
std::optional<HeaderList> ListHeaders(const HttpRequest& request)
{
    constexpr std::string_view kBreaks("\r\n\0", 3);

    // Without this, curl waits for a go-ahead before it sends a large body.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    for (const Util::TString& header : request.headers) {
        const Util::TString line(Util::Trim(header));
        if (line.find_first_of(kBreaks) != Util::TString::npos)
            return std::nullopt;
        if (!line.empty())
            curl_slist_append(list.get(), line.c_str());
    }
    return list;
}

std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer)
{
    if (transfer->answer.body.size() + count > transfer->request.maxAnswerSize) {
        transfer->answer.error = "The answer is too large";
        return 0;
    }
    transfer->answer.body.append(bytes, count);
    return count;
}

int CheckStop(Transfer* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return transfer->request.stop.stop_requested() ? 1 : 0;
}

HttpAnswer Perform(const HttpRequest& request, std::optional<std::string_view> body)
{
    const bool started = StartHttp();

    if (!IsWebAddress(request.url))
        return {.error = "The address is not an http or https one"};
    if (request.confidential && !IsConfidentialAddress(request.url))
        return {.error = "The address is not an https one"};
    const auto headers = ListHeaders(request);
    if (!headers)
        return {.error = "A header holds a line break"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> connection(curl_easy_init(), curl_easy_cleanup);
    if (!started || !connection)
        return {.error = "The internet client could not be started"};

    Transfer transfer{request};
    const auto set = [&connection](CURLoption option, auto value) {
        curl_easy_setopt(connection.get(), option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, request.confidential ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_HTTPHEADER, headers->get());
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, CheckStop);
    set(CURLOPT_XFERINFODATA, &transfer);
    if (IsLoopback(request.url))
        set(CURLOPT_NOPROXY, "*");
    if (body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        set(CURLOPT_POSTFIELDS, body->empty() ? "" : body->data());
    }

    const CURLcode outcome = curl_easy_perform(connection.get());
    if (outcome != CURLE_OK)
        return {.error = transfer.answer.error.empty() ? curl_easy_strerror(outcome) : transfer.answer.error};
    long status = 0;
    curl_easy_getinfo(connection.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.answer.status = static_cast<int>(status);
    return std::move(transfer.answer);
}

} // namespace

bool StartHttp()
{
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK;
}

HttpAnswer HttpGet(const HttpRequest& request)
{
    return Perform(request, std::nullopt);
}

HttpAnswer HttpPost(const HttpRequest& request, std::string_view body)
{
    return Perform(request, body);
}

bool IsWebAddress(std::string_view text)
{
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' ' || character == 0x7F; };
    if (std::ranges::any_of(text, isBlankOrControl))
        return false;
    const Util::TString scheme = PartOf(Util::TString(text), CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

bool IsConfidentialAddress(std::string_view text)
{
    const Util::TString url(text);
    return IsWebAddress(url) && (PartOf(url, CURLUPART_SCHEME) == "https" || IsLoopback(url));
}

Util::TString PercentEncode(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}
