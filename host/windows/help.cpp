/*
 * Packs the anchor into the arguments of a command and executes it.
 */
#include "windows/help.h"

#include "host/base/command_map.h"

void ShowHelp(std::string_view anchor)
{
    CArguments arguments;
    arguments.SetString("anchor", anchor);
    ExecuteCommand(CCommandAndArgs("vtw:help", std::move(arguments)));
}
