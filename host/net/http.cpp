#include "host/net/http.h"

#include "base/host_library.h"
#include "host/base/lists.h"
#include "net/http_transfer.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

/// The HTTP library, opened on first use and kept; nothing when it cannot be opened.
const HttpTransfer* Transfer()
{
    static const HttpTransfer* const transfer = [] {
        const auto entry =
            reinterpret_cast<decltype(&VTHttpTransfer)>(FindInLibraryBesideHost(kHttpLibrary, kHttpTransferEntry));
        return entry ? entry() : nullptr;
    }();
    return transfer;
}

/// Whether the text could be an http or https address at all; the HTTP library is asked only then.
bool HasWebScheme(std::string_view text)
{
    const auto startsWith = [text](std::string_view scheme) {
        return text.size() >= scheme.size() &&
               std::ranges::equal(text.substr(0, scheme.size()), scheme, [](char character, char lower) {
                   return std::tolower(static_cast<unsigned char>(character)) == lower;
               });
    };
    return startsWith("http:") || startsWith("https:");
}

Util::TString PartOf(const Util::TString& url, AddressPart part)
{
    const HttpTransfer* transfer = Transfer();
    return transfer ? transfer->partOf(url, part) : Util::TString();
}

bool IsLoopback(const Util::TString& url)
{
    constexpr std::string_view kHosts[] = {"localhost", "127.0.0.1", "[::1]"};
    return IsIn(PartOf(url, AddressPart::Host), kHosts);
}

/// Nothing when a header would run over several lines.
std::optional<std::vector<Util::TString>> CheckHeaders(const HttpRequest& request)
{
    constexpr std::string_view kBreaks("\r\n\0", 3);

    std::vector<Util::TString> lines;
    for (const Util::TString& header : request.headers) {
        const Util::TString line(Util::Trim(header));
        if (line.find_first_of(kBreaks) != Util::TString::npos)
            return std::nullopt;
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

HttpAnswer Perform(const HttpRequest& request, std::optional<std::string_view> body)
{
    const HttpTransfer* transfer = Transfer();
    if (!transfer)
        return {.error = Util::TString(kHttpNotStarted) + ", as " + WhyLibraryIsUnusable(kHttpLibrary)};
    if (!IsWebAddress(request.url))
        return {.error = "The address is not an http or https one"};
    if (request.confidential && !IsConfidentialAddress(request.url))
        return {.error = "The address is not an https one"};
    std::optional<std::vector<Util::TString>> headers = CheckHeaders(request);
    if (!headers)
        return {.error = "A header holds a line break"};
    return transfer->perform(
        {.request = request, .headers = *std::move(headers), .loopback = IsLoopback(request.url), .body = body});
}

} // namespace

bool StartHttp()
{
    const HttpTransfer* transfer = Transfer();
    return transfer && transfer->start();
}

Util::TString WhyHttpIsUnavailable()
{
    if (!Transfer())
        return WhyLibraryIsUnusable(kHttpLibrary);
    return StartHttp() ? Util::TString() : "the internet client could not be started";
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
    if (!HasWebScheme(text) || std::ranges::any_of(text, isBlankOrControl))
        return false;
    const Util::TString scheme = PartOf(Util::TString(text), AddressPart::Scheme);
    return scheme == "http" || scheme == "https";
}

bool IsConfidentialAddress(std::string_view text)
{
    const Util::TString url(text);
    return IsWebAddress(url) && (PartOf(url, AddressPart::Scheme) == "https" || IsLoopback(url));
}

Util::TString PercentEncode(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}
