#pragma once

#include "host/base/status.h"
#include "host/base/text.h"

#include <map>
#include <memory>

/// The named arguments of a host command.
class CArguments
{
public:
    /// The argument's value; empty when there is none.
    Util::TString GetString(std::string_view name) const;
    /// Gives an argument its value.
    void SetString(std::string_view name, std::string_view value);

private:
    std::map<Util::TString, Util::TString, std::less<>> m_Values;
};

/// A command's name with its arguments.
class CCommandAndArgs
{
public:
    /// Reads a text such as "vtw:browser?modal=y&url=a%20b".
    explicit CCommandAndArgs(std::string_view text);
    CCommandAndArgs(Util::TString name, CArguments arguments);

    /// The command's name and the arguments that go with it.
    const Util::TString& GetName() const { return m_Name; }
    const CArguments& GetArguments() const { return m_Arguments; }

private:
    Util::TString m_Name;
    CArguments m_Arguments;
};

class VTCommandMap;

/// Something that the application can be told to do, by name.
class VTCommand
{
public:
    VTCommand(Util::TString name, Util::TString description, Util::TString parameters);
    virtual ~VTCommand() = default;

    /// The name that calls it, a sentence on what it does, and the parameters it takes, as its maker gave them.
    const Util::TString& GetName() const { return m_Name; }
    const Util::TString& GetDescription() const { return m_Description; }
    const Util::TString& GetParameters() const { return m_Parameters; }

    /// Does what the command stands for.
    virtual Result Execute(const CArguments& arguments, const VTCommandMap* commands) const = 0;

private:
    Util::TString m_Name;
    Util::TString m_Description;
    Util::TString m_Parameters;
};

/// Commands by name.
class VTCommandMap
{
public:
    /// Takes the command over; false when there is one of that name already.
    bool Add(std::unique_ptr<VTCommand> command);
    /// The command of that name, or null.
    const VTCommand* Command(std::string_view name) const;

private:
    std::map<Util::TString, std::unique_ptr<VTCommand>, std::less<>> m_Commands;
};

/// The application's commands.
VTCommandMap& VTCommands();

/// Logs the call as "Command <name>" and runs the application's command; kNotImplemented when it has none such.
Result ExecuteCommand(const CCommandAndArgs& command);

/// The same, on behalf of the window in front.
Result ExecuteCommandInCurrentContext(const CCommandAndArgs& command);
