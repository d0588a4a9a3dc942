#pragma once

#include <string_view>

/// Asks the application for the help topic of an anchor.
void ShowHelp(std::string_view anchor);
