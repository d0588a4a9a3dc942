// What the scripted user reads off widgets.
#pragma once

#include <QString>

#include <string>
#include <vector>

struct FormMgrTag;

/// A title as it is seen: without its mnemonic mark, its shortcut, or the arrow of a menu button.
std::string SeenText(QString title);

/// A line for each flaw in the layout of a form and its pages.
std::vector<std::string> FindLayoutProblems(const FormMgrTag& form);
