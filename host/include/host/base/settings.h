#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

// Settings are INI files in the settings folder: $VTFORMS_SETTINGS, or else vtforms in the user's configuration folder.
// Each file is read once; sections and keys are compared without regard to case.

/// The settings files.
enum class IniFile {
    /// data.ini
    Data,
    /// debug.ini
    Debug,
    /// remote.ini: the switches, parameters and addresses of the remote configuration.
    Remote
};

/// The setting's value, or nothing.
std::optional<Util::TString> FindSetting(IniFile file, std::string_view section, std::string_view key);

/// The setting's value, or `absent`.
Util::TString GetPrivateProfileString(IniFile file, std::string_view section, std::string_view key,
                                      std::string_view absent = {});

/// Whether the setting is there and says off (also false, no, n or 0).
bool IsSettingOff(IniFile file, std::string_view section, std::string_view key);

/// Gives a setting a value and writes it into its file, keeping the file's other lines; false, with the value kept for
/// this process only, when the file cannot be written or the value is not one line.
bool WritePrivateProfileString(IniFile file, std::string_view section, std::string_view key, std::string_view value);

/// Gives a setting a value for this process, without writing it.
void OverrideSetting(IniFile file, std::string_view section, std::string_view key, std::string_view value);

/// Forgets the overrides and reads the files again.
void ReloadSettings();

/// Whether the application runs unattended, as ServerMode in the section [Misc] of data.ini says.
bool IsServerMode();

/// A remote switch that cannot be read: remote.ini is there but cannot be read or is damaged, or the switch holds
/// neither on nor off.
class RemoteSwitchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Remote switches: [feature] key = on or off (also true, yes, y, 1; false, no, n, 0).
class KillSwitchHelper
{
public:
    /// Whether the switch is on; nothing when there is none. Throws RemoteSwitchError when it cannot be read.
    static std::optional<bool> Read(std::string_view feature, std::string_view key);
    /// Whether the switch is on; off when there is none. Throws RemoteSwitchError when it cannot be read.
    static bool IsFeatureEnabled(std::string_view feature, std::string_view key);
    /// Whether the switch is on; nothing when there is none or it cannot be read.
    static std::optional<bool> Find(std::string_view feature, std::string_view key);
    /// Whether the switch exists, can be read and is on.
    static bool IsFeatureKeyExistAndEnabled(std::string_view feature, std::string_view key);
};

/// The remote configuration.
namespace RCFAccess {

/// The address under this key of the section [urls]; empty when there is none.
Util::TString GetURLAddress(std::string_view key);
/// The text under this key of the section [values].
std::optional<Util::TString> LookupValue(std::string_view key);
/// Whether the feature's parameter is on.
bool GetFeatureParamAsBool(std::string_view feature, std::string_view parameter);

} // namespace RCFAccess
