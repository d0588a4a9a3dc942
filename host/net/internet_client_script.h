#pragma once

#include "host/net/internet_client.h"

#include <functional>
#include <optional>

/// The client's steps whose answers a script may choose.
enum class ICStep {
    Initialize,
    OpenInet,
    NeedsInternetSetup,
    RunInternetSetupEx,
    Connect,
    SetHTTPInfo,
    Initiate,
    CloseInet,
    /// The end of the request, asked as it is started.
    Callback
};

/// Is asked as a step begins, and chooses its answer before the client gives its own; nothing leaves it to the client.
/// A step answered with an error does none of its work, except that ICCloseInet still closes the session. Any answer to
/// ICNeedsInternetSetup means that the set-up is needed. An answer to Callback ends the request unsent: None hands the
/// callback no record, another code a record of that code.
using ICScript = std::function<std::optional<ICError>(ICStep step)>;

/// Installs a script, or none, and answers the one it replaces. Only tests script the client.
ICScript SetICScript(ICScript script);
