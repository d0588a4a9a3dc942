#pragma once

// Between the host and its HTTP library, libvthttp, which it opens when a request or a web address first needs it: only
// the commands that go on the internet load the HTTP library and the many that it brings along.

#include "host/net/http.h"

#include <optional>
#include <string_view>
#include <vector>

/// A part of a web address.
enum class AddressPart { Scheme, Host };

/// A request that the host has checked.
struct CheckedRequest
{
    const HttpRequest& request;
    /// The request's headers, trimmed, none of them empty or broken over lines.
    std::vector<Util::TString> headers;
    /// Whether it goes to this machine, and so past any proxy.
    bool loopback = false;
    /// Nothing for a GET.
    std::optional<std::string_view> body;
};

/// What the HTTP library does.
struct HttpTransfer
{
    /// Starts it for the process, once; false when it cannot be started.
    bool (*start)();
    /// A part of the address as the library, which makes the connection, reads it; empty when it reads none.
    Util::TString (*partOf)(const Util::TString& url, AddressPart part);
    /// Makes the request, once started, and waits for the answer.
    HttpAnswer (*perform)(const CheckedRequest& checked);
};

/// Why a request failed when the HTTP library could not be opened or started.
inline constexpr const char* kHttpNotStarted = "The internet client could not be started";

/// The HTTP library's file, beside the host's.
inline constexpr const char* kHttpLibrary = "libvthttp.so";

/// The HTTP library's one exported function, and its name.
extern "C" const HttpTransfer* VTHttpTransfer();
inline constexpr const char* kHttpTransferEntry = "VTHttpTransfer";
