#pragma once

#include "host/base/text.h"

#include <cstddef>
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
    NotReady = 6,
    BadArgument = 7,
    NotStarted = 8,
    UnreadableAnswer = 0xFFFFFFFF
};

/// What the client is told when it sets up the machine's internet access: nothing that this host needs, so every value
/// is zero or empty.
struct ICInternetSetup
{
    std::uint64_t reserved1 = 0;
    std::uint64_t reserved2 = 0;
    char text1[256] = {};
    char text2[256] = {};
    std::uint32_t flags = 0;
};
static_assert(offsetof(ICInternetSetup, reserved2) == 8 && offsetof(ICInternetSetup, text1) == 16 &&
              offsetof(ICInternetSetup, text2) == 272 && offsetof(ICInternetSetup, flags) == 528 &&
              sizeof(ICInternetSetup) == 536);

/// The end of a request.
struct ICCompletion
{
    ICError result = ICError::None;
    /// After a success, the file that holds the answer's body. It is for the callback to delete.
    std::filesystem::path file;
};

/// What the callback's status says: the request has ended with no record of how, or the record tells.
enum class ICStatus : int { NoRecord = 0, Ended = 1 };

/// Is called once for each request that was started, on a thread of the client. This client always hands a record.
using ICCallback = std::function<void(ICStatus status, const ICCompletion&)>;

class ICSession;

/// Makes the client ready for requests; `reserved` is 0. NotReady when the HTTP library cannot be started.
ICError ICInitialize(int reserved);

/// Whether the machine's internet access must be set up before a request; never on this host, whose access is the
/// operating system's, unless a test says so.
bool ICNeedsInternetSetup();

/// Sets up the machine's internet access; `size` is that of the record. Nothing needs doing on this host.
ICError ICRunInternetSetupEx(ICInternetSetup& setup, std::size_t size);

/// Connects to the internet; `reserved` is 0. Each request connects on its own here, so this only checks that the
/// client is ready.
ICError ICConnect(int reserved);

/// Gives up the request, if it is still under way, and waits until its callback has returned. The session is gone
/// afterwards, whatever the answer.
ICError ICCloseInet(ICSession* session);

/// Closes a request when its owner lets go of it.
struct ICSessionCloser
{
    void operator()(ICSession* session) const { ICCloseInet(session); }
};

using ICHandle = std::unique_ptr<ICSession, ICSessionCloser>;

/// Opens a session for one request; `code` tells whether that worked.
ICHandle ICOpenInet(ICError& code);

/// Prepares a POST of the body, which must outlive the session. The answer will be written into `answerFolder`.
ICError ICSendDataRequest(ICSession& session, std::string_view url, std::string_view body,
                          const std::filesystem::path& answerFolder, ICCallback callback);

/// Makes the prepared request a POST with this content type and further header lines, which may end in LF, CRLF or
/// nothing. NotReady when no request was prepared.
ICError ICSetHTTPInfo(ICSession& session, std::string_view contentType, std::string_view headerLines);

/// Starts the request, whose callback then comes once. NotReady when no request was prepared, NotStarted when it has
/// been started before or no thread could be started for it.
ICError ICInitiate(ICSession& session);

/// What went wrong, for the user.
Util::TString ICGetErrorString(ICError error);
