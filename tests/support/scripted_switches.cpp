/*
 * Installs a hook that sends switch reads through Answer, which counts the read and looks for a
 * scripted reading; the destructor puts the previous hook back.
 */
#include "support/scripted_switches.h"

ScriptedSwitches::ScriptedSwitches()
    : m_Before(SetSwitchScript([this](std::string_view feature, std::string_view key) { return Answer(feature, key); }))
{}

ScriptedSwitches::~ScriptedSwitches()
{
    SetSwitchScript(m_Before);
}

void ScriptedSwitches::Set(std::string_view feature, std::string_view key, SwitchReading reading)
{
    m_Readings[{std::string(feature), std::string(key)}] = reading;
}

int ScriptedSwitches::ReadsOf(std::string_view feature, std::string_view key) const
{
    const auto found = m_Reads.find({std::string(feature), std::string(key)});
    return found == m_Reads.end() ? 0 : found->second;
}

std::optional<SwitchReading> ScriptedSwitches::Answer(std::string_view feature, std::string_view key)
{
    const Key asked{std::string(feature), std::string(key)};
    // Counted before the lookup, so reads of a switch without a scripted reading count too; a new
    // key starts at 0.
    ++m_Reads[asked];
    const auto found = m_Readings.find(asked);
    return found == m_Readings.end() ? std::nullopt : std::optional(found->second);
}
