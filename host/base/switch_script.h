#pragma once

#include <functional>
#include <optional>
#include <string_view>

/// How a remote switch reads.
enum class SwitchReading { On, Off, Absent, Unreadable };

/// Chooses how a switch reads before remote.ini is asked; nothing leaves it to the file.
using SwitchScript = std::function<std::optional<SwitchReading>(std::string_view feature, std::string_view key)>;

/// Installs a script, or none, and answers the one it replaces. Only tests script the switches.
SwitchScript SetSwitchScript(SwitchScript script);
