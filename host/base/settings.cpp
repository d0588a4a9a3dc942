#include "host/base/settings.h"

#include "base/switch_script.h"
#include "host/base/file_reading.h"
#include "host/base/files.h"
#include "host/base/lists.h"
#include "host/base/log.h"

#include <QStandardPaths>

#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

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

/// What one settings file holds, and whether it could be read whole.
struct SettingsFile
{
    Settings values;
    bool damaged = false;
};

bool IsComment(std::string_view line)
{
    return line.empty() || line.starts_with(';') || line.starts_with('#');
}

/// No settings file is longer than this; a longer one is not read.
constexpr std::uintmax_t kMaxSettingsFileSize = 1 << 20;

/// The lines of a settings file: none when there is no file, nothing when it is there but cannot be read. Nothing but
/// a regular file is read, as reading a pipe would wait for ever.
std::optional<std::vector<Util::TString>> ReadLines(const std::filesystem::path& path)
{
    const FileContent read = ReadRegularFile(path, kMaxSettingsFileSize);
    if (!read.content) {
        if (read.fault == ReadFault::Missing)
            return std::vector<Util::TString>();
        Log(LogLevel::Warning,
            "The settings file " + Util::QuotedPath(path) + ' ' + ReadFaultClause(read.fault, read.error) + '.');
        return std::nullopt;
    }
    std::vector<Util::TString> lines;
    std::istringstream stream(*read.content);
    for (Util::TString line; std::getline(stream, line);)
        lines.push_back(std::move(line));
    return lines;
}

/// A file that is there but cannot be read, or has a line that is no section, setting or comment, is damaged;
/// what could be read of it still counts.
SettingsFile Read(IniFile file)
{
    SettingsFile read;
    const std::optional<std::vector<Util::TString>> lines = ReadLines(PathOf(file));
    read.damaged = !lines;
    Util::TString section;
    bool first = true;
    for (Util::TString text : lines.value_or(std::vector<Util::TString>())) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (std::exchange(first, false) && text.starts_with(kByteOrderMark))
            text.erase(0, kByteOrderMark.size());
        const std::string_view line = Util::Trim(text);
        const std::size_t equals = line.find('=');
        if (IsComment(line))
            continue;
        if (line.starts_with('[')) {
            read.damaged |= !line.ends_with(']');
            section = line.substr(1, line.find(']') - 1);
        } else if (equals != std::string_view::npos) {
            read.values[KeyOf(section, line.substr(0, equals))] = Util::Trim(line.substr(equals + 1));
        } else {
            read.damaged = true;
        }
    }
    return read;
}

std::map<IniFile, SettingsFile>& LoadedFiles()
{
    static std::map<IniFile, SettingsFile> files;
    return files;
}

SettingsFile& FileOf(IniFile file)
{
    if (!LoadedFiles().contains(file))
        LoadedFiles()[file] = Read(file);
    return LoadedFiles()[file];
}

Settings& SettingsOf(IniFile file)
{
    return FileOf(file).values;
}

bool IsOn(std::string_view value)
{
    constexpr std::string_view kOnWords[] = {"ON", "TRUE", "YES", "Y", "1"};
    return IsIn(Util::MakeUppercase(value), kOnWords);
}

bool IsOff(std::string_view value)
{
    constexpr std::string_view kOffWords[] = {"OFF", "FALSE", "NO", "N", "0"};
    return IsIn(Util::MakeUppercase(value), kOffWords);
}

SwitchScript& TheSwitchScript()
{
    static SwitchScript script;
    return script;
}

/// How the switch reads in the remote settings.
SwitchReading ReadingOf(std::string_view feature, std::string_view key)
{
    if (FileOf(IniFile::Remote).damaged)
        return SwitchReading::Unreadable;
    const std::optional<Util::TString> value = FindSetting(IniFile::Remote, feature, key);
    if (!value)
        return SwitchReading::Absent;
    if (IsOn(*value))
        return SwitchReading::On;
    return IsOff(*value) ? SwitchReading::Off : SwitchReading::Unreadable;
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

bool IsSettingOff(IniFile file, std::string_view section, std::string_view key)
{
    return IsOff(GetPrivateProfileString(file, section, key, "on"));
}

void OverrideSetting(IniFile file, std::string_view section, std::string_view key, std::string_view value)
{
    SettingsOf(file)[KeyOf(section, key)] = value;
}

bool WritePrivateProfileString(IniFile file, std::string_view section, std::string_view key, std::string_view value)
{
    OverrideSetting(file, section, key, value);
    if (value.find_first_of("\r\n") != std::string_view::npos || Util::Trim(value) != value || FileOf(file).damaged)
        return false;

    // The setting's line is replaced where it stands, or added at the end of its section, or with a new section.
    const std::filesystem::path path = PathOf(file);
    std::optional<std::vector<Util::TString>> read = ReadLines(path);
    if (!read)
        return false;
    std::vector<Util::TString> lines = std::move(*read);
    const Util::TString setting = Util::TString(key) + " = " + Util::TString(value);
    std::optional<std::size_t> sectionEnd;
    bool inSection = false;
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size() && !replaced; ++i) {
        const std::string_view line = Util::Trim(lines[i]);
        if (line.starts_with('['))
            inSection = KeyOf(line.substr(1, line.find(']') - 1), {}) == KeyOf(section, {});
        if (IsComment(line) || !inSection)
            continue;
        sectionEnd = i + 1;
        if (const std::size_t equals = line.find('=');
            equals != std::string_view::npos && KeyOf(section, line.substr(0, equals)) == KeyOf(section, key)) {
            lines[i] = setting;
            replaced = true;
        }
    }
    if (!replaced && sectionEnd)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), setting);
    else if (!replaced)
        lines.insert(lines.end(), {"[" + Util::TString(section) + "]", setting});

    Util::TString content;
    for (const Util::TString& line : lines)
        content += line + '\n';
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return WriteWholeFile(path, content).Succeeded();
}

void ReloadSettings()
{
    LoadedFiles().clear();
}

SwitchScript SetSwitchScript(SwitchScript script)
{
    return std::exchange(TheSwitchScript(), std::move(script));
}

std::optional<bool> KillSwitchHelper::Read(std::string_view feature, std::string_view key)
{
    const std::optional<SwitchReading> scripted = TheSwitchScript() ? TheSwitchScript()(feature, key) : std::nullopt;
    switch (scripted.value_or(ReadingOf(feature, key))) {
    case SwitchReading::On:
        return true;
    case SwitchReading::Off:
        return false;
    case SwitchReading::Absent:
        return std::nullopt;
    case SwitchReading::Unreadable:
        break;
    }
    throw RemoteSwitchError(Util::Substitute("The remote switch %s of [%s] cannot be read.", {key, feature}));
}

bool KillSwitchHelper::IsFeatureEnabled(std::string_view feature, std::string_view key)
{
    return Read(feature, key).value_or(false);
}

std::optional<bool> KillSwitchHelper::Find(std::string_view feature, std::string_view key)
{
    try {
        return Read(feature, key);
    } catch (const RemoteSwitchError&) {
        return std::nullopt;
    }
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
