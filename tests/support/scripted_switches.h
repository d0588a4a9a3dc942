#pragma once

#include "base/switch_script.h"

#include <map>
#include <string>
#include <utility>

/// Chooses how remote switches read while it lives; a switch that it was not told of reads as remote.ini says.
class ScriptedSwitches
{
public:
    ScriptedSwitches();
    ScriptedSwitches(const ScriptedSwitches&) = delete;
    ScriptedSwitches& operator=(const ScriptedSwitches&) = delete;
    ~ScriptedSwitches();

    /// The switch reads so from now on.
    void Set(std::string_view feature, std::string_view key, SwitchReading reading);
    /// How often the switch was read since this began.
    int ReadsOf(std::string_view feature, std::string_view key) const;

private:
    using Key = std::pair<std::string, std::string>;

    std::optional<SwitchReading> Answer(std::string_view feature, std::string_view key);

    std::map<Key, SwitchReading> m_Readings;
    std::map<Key, int> m_Reads;
    SwitchScript m_Before;
};
