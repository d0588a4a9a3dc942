#pragma once

#include "host/base/text.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

// The client for requests to the hosted services. They carry passwords and tickets, so each needs https, unless it goes
// to this machine, and none follows a redirect.

/// Why a request failed.
enum class ICError : std::uint32_t {
    None = 0,
    BadAddress = 1,
    NoFolder = 2,
    NoAnswer = 3,
    Refused = 4,
    TimedOut = 5,
    UnreadableAnswer = 0xFFFFFFFF
};

/// The end of a request.
struct ICCompletion
{
    ICError result = ICError::None;
    /// After a success, the file that holds the answer's body. It is for the callback to delete.
    std::filesystem::path file;
};

/// Is called once for each request that was started, on a thread of the client.
using ICCallback = std::function<void(const ICCompletion&)>;

class ICSession;

/// Gives up the request, if it is still under way, and waits until its callback has returned.
void ICCloseInet(ICSession* session);

/// Closes a request when its owner lets go of it.
struct ICSessionCloser
{
    void operator()(ICSession* session) const { ICCloseInet(session); }
};

using ICHandle = std::unique_ptr<ICSession, ICSessionCloser>;

/// Opens a session for one request.
ICHandle ICOpenInet();

/// Prepares a POST of the body, which must outlive the session. The answer will be written into `answerFolder`.
ICError ICSendDataRequest(ICSession& session, std::string_view url, std::string_view body,
                          const std::filesystem::path& answerFolder, ICCallback callback);

/// Gives the request its content type and further header lines, which may end in LF, CRLF or nothing.
void ICSetHTTPInfo(ICSession& session, std::string_view contentType, std::string_view headerLines);

/// Starts the request.
void ICInitiate(ICSession& session);

/// What went wrong, for the user.
Util::TString ICGetErrorString(ICError error);
