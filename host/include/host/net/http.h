#pragma once

#include "host/base/text.h"

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <vector>

/// One request over http or https; no other scheme is spoken, not even after a redirect.
struct HttpRequest
{
    Util::TString url;
    /// "Name: value" lines, each with or without a line ending.
    std::vector<Util::TString> headers;
    /// Whether the request carries something private: it then needs https, unless it goes to this machine, and no
    /// redirect is followed.
    bool confidential = false;
    std::uintmax_t maxAnswerSize = 16 << 20;
    /// Zero is no limit.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(60);
    /// Gives the request up from another thread.
    std::stop_token stop;
};

/// What came back from a request.
struct HttpAnswer
{
    /// Why no whole answer came; empty when one did.
    Util::TString error;
    int status = 0;
    std::string body;

    /// Whether a whole answer came with a 2xx status.
    bool Succeeded() const { return error.empty() && status / 100 == 2; }
};

/// Starts the HTTP library for the process, once; false when it cannot be started. Each request starts it too.
bool StartHttp();

/// Why no request can be made, as a clause to follow "as": say that the HTTP library is missing. Empty when the HTTP
/// library starts.
Util::TString WhyHttpIsUnavailable();

/// Fetches an address and waits for the answer.
HttpAnswer HttpGet(const HttpRequest& request);

/// Posts a body and waits for the answer.
HttpAnswer HttpPost(const HttpRequest& request, std::string_view body);

/// Whether the text is an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view text);

/// Whether it is an address that a confidential request may go to.
bool IsConfidentialAddress(std::string_view text);

/// The text as a value in an address: all but letters, digits and -._~ as %XX.
Util::TString PercentEncode(std::string_view text);
