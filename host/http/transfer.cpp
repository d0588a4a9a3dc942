// The host's HTTP library: requests over libcurl.
#include "net/http_transfer.h"

#include <curl/curl.h>

#include <memory>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Transfer
{
    const HttpRequest& request;
    HttpAnswer answer;
};

bool Start()
{
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK;
}

Util::TString PartOf(const Util::TString& url, AddressPart part)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part == AddressPart::Scheme ? CURLUPART_SCHEME : CURLUPART_HOST, &text, 0) !=
            CURLUE_OK)
        return {};
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

HeaderList ListHeaders(const std::vector<Util::TString>& headers)
{
    // Without this, curl waits for a go-ahead before it sends a large body.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    for (const Util::TString& line : headers)
        curl_slist_append(list.get(), line.c_str());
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

HttpAnswer Perform(const CheckedRequest& checked)
{
    const HttpRequest& request = checked.request;
    const HeaderList headers = ListHeaders(checked.headers);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> connection(curl_easy_init(), curl_easy_cleanup);
    if (!Start() || !connection)
        return {.error = kHttpNotStarted};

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
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, CheckStop);
    set(CURLOPT_XFERINFODATA, &transfer);
    if (checked.loopback)
        set(CURLOPT_NOPROXY, "*");
    if (checked.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(checked.body->size()));
        set(CURLOPT_POSTFIELDS, checked.body->empty() ? "" : checked.body->data());
    }

    const CURLcode outcome = curl_easy_perform(connection.get());
    if (outcome != CURLE_OK)
        return {.error = transfer.answer.error.empty() ? curl_easy_strerror(outcome) : transfer.answer.error};
    long status = 0;
    curl_easy_getinfo(connection.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.answer.status = static_cast<int>(status);
    return std::move(transfer.answer);
}

constexpr HttpTransfer kTransfer{.start = Start, .partOf = PartOf, .perform = Perform};

} // namespace

extern "C" __attribute__((visibility("default"))) const HttpTransfer* VTHttpTransfer()
{
    return &kTransfer;
}
