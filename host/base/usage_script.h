#pragma once

#include <functional>
#include <optional>

/// Chooses whether the usage-tracking service answers with its tracker: true, or false for none; nothing leaves it
/// to data.ini.
using TrackerScript = std::function<std::optional<bool>()>;

/// Installs a script, or none, and answers the one it replaces. Only tests script the service.
TrackerScript SetTrackerScript(TrackerScript script);
