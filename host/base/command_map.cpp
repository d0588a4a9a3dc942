/*
 * Splits a command text into a name and its arguments, and runs it through one program-wide table.
 * A text such as "open?id=7" becomes a CCommandAndArgs, whose name ExecuteCommand looks up in
 * VTCommands(). Commands must have been added by then, as an unknown name gives kNotImplemented.
 */
#include "host/base/command_map.h"

#include "host/base/log.h"

#include <QUrlQuery>

Util::TString CArguments::GetString(std::string_view name) const
{
    // A missing argument and an empty one look the same to the caller.
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? Util::TString() : found->second;
}

void CArguments::SetString(std::string_view name, std::string_view value)
{
    m_Values[Util::TString(name)] = value;
}

CCommandAndArgs::CCommandAndArgs(std::string_view text) : m_Name(text.substr(0, text.find('?')))
{
    // Equal sizes mean that there was no "?". Going on would ask substr for a start beyond the
    // end, which throws.
    if (m_Name.size() == text.size())
        return;
    const QUrlQuery query(QString::fromStdString(Util::TString(text.substr(m_Name.size() + 1))));
    // Values arrive decoded, "%20" as a space. When a name comes twice, the last value wins.
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        m_Arguments.SetString(name.toStdString(), value.toStdString());
}

CCommandAndArgs::CCommandAndArgs(Util::TString name, CArguments arguments)
    : m_Name(std::move(name)), m_Arguments(std::move(arguments))
{}

VTCommand::VTCommand(Util::TString name, Util::TString description, Util::TString parameters)
    : m_Name(std::move(name)), m_Description(std::move(description)), m_Parameters(std::move(parameters))
{}

bool VTCommandMap::Add(std::unique_ptr<VTCommand> command)
{
    const Util::TString name = command->GetName();
    // The first command with a name stays. A duplicate gives false and is destroyed on return.
    return m_Commands.try_emplace(name, std::move(command)).second;
}

const VTCommand* VTCommandMap::Command(std::string_view name) const
{
    const auto found = m_Commands.find(name);
    return found == m_Commands.end() ? nullptr : found->second.get();
}

VTCommandMap& VTCommands()
{
    // Built on the first call, so commands can be added while other static objects are still being
    // set up.
    static VTCommandMap commands;
    return commands;
}

Result ExecuteCommand(const CCommandAndArgs& command)
{
    // The arguments stay out of the log: one of them may be a token.
    Log(LogLevel::Note, "Command " + command.GetName());
    const VTCommand* found = VTCommands().Command(command.GetName());
    return found ? found->Execute(command.GetArguments(), &VTCommands()) : kNotImplemented;
}

Result ExecuteCommandInCurrentContext(const CCommandAndArgs& command)
{
    return ExecuteCommand(command);
}
