#pragma once

#include "host/base/text.h"
#include "host/net/internet_client.h"

#include <chrono>

/// How long HTTPPost waits for an answer.
std::chrono::milliseconds& HTTPPostTimeLimit();

/// Posts to the hosted service and waits. `response` becomes the answer's body, or the client's text for the error.
ICError HTTPPost(std::string_view url, std::string_view body, std::string_view headerLines, Util::TString& response,
                 std::string_view contentType);
