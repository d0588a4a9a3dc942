#include "host/base/settings.h"

#include "host/base/lists.h"

#include <QStandardPaths>

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

/// Values by section and key, both in upper case.
using Settings = std::map<std::pair<Util::TString, Util::TString>, Util::TString>;

Settings::key_type KeyOf(std::string_view section, std::string_view key)
{
    return {Util::MakeUppercase(Util::Trim(section)), Util::MakeUppercase(Util::Trim(key))};
}

std::filesystem::path PathOf(IniFile file)
{
    constexpr const char* kNames[] = {"data.ini", "debug.ini", "remote.ini"};
    const char* chosen = std::getenv("VTFORMS_SETTINGS");
    const std::filesystem::path folder =
        chosen ? chosen
               : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() + "/vtforms";
    return folder / kNames[static_cast<int>(file)];
}

Settings Read(IniFile file)
{
    Settings settings;
    Util::TString section;
    std::ifstream stream(PathOf(file));
    for (Util::TString text; std::getline(stream, text);) {
        const std::string_view line = Util::Trim(text);
        const std::size_t equals = line.find('=');
        if (line.starts_with('['))
            section = line.substr(1, line.find(']') - 1);
        else if (equals != std::string_view::npos && !line.starts_with(';') && !line.starts_with('#'))
            settings[KeyOf(section, line.substr(0, equals))] = Util::Trim(line.substr(equals + 1));
    }
    return settings;
}

std::map<IniFile, Settings>& LoadedFiles()
{
    static std::map<IniFile, Settings> files;
    return files;
}

Settings& SettingsOf(IniFile file)
{
    if (!LoadedFiles().contains(file))
        LoadedFiles()[file] = Read(file);
    return LoadedFiles()[file];
}

bool IsOn(std::string_view value)
{
    constexpr std::string_view kOnWords[] = {"ON", "TRUE", "YES", "Y", "1"};
    return IsIn(Util::MakeUppercase(value), kOnWords);
}

} // namespace

std::optional<Util::TString> FindSetting(IniFile file, std::string_view section, std::string_view key)
{
    const Settings& settings = SettingsOf(file);
    if (settings.empty())
        return std::nullopt;
    const auto found = settings.find(KeyOf(section, key));
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

Util::TString GetPrivateProfileString(IniFile file, std::string_view section, std::string_view key,
                                      std::string_view absent)
{
    return FindSetting(file, section, key).value_or(Util::TString(absent));
}

void OverrideSetting(IniFile file, std::string_view section, std::string_view key, std::string_view value)
{
    SettingsOf(file)[KeyOf(section, key)] = value;
}

void ReloadSettings()
{
    LoadedFiles().clear();
}

std::optional<bool> KillSwitchHelper::Find(std::string_view feature, std::string_view key)
{
    const auto value = FindSetting(IniFile::Remote, feature, key);
    return value ? std::optional(IsOn(*value)) : std::nullopt;
}

bool KillSwitchHelper::IsFeatureKeyExistAndEnabled(std::string_view feature, std::string_view key)
{
    return Find(feature, key).value_or(false);
}

Util::TString RCFAccess::GetURLAddress(std::string_view key)
{
    return GetPrivateProfileString(IniFile::Remote, "urls", key);
}

std::optional<Util::TString> RCFAccess::LookupValue(std::string_view key)
{
    return FindSetting(IniFile::Remote, "values", key);
}

bool RCFAccess::GetFeatureParamAsBool(std::string_view feature, std::string_view parameter)
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled(feature, parameter);
}

bool IsServerMode()
{
    return IsOn(GetPrivateProfileString(IniFile::Data, "Misc", "ServerMode"));
}
