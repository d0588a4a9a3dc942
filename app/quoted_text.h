#pragma once

#include <string>
#include <string_view>

/// `text` between double quotes, with its quotes, backslashes and control characters written as escapes, so that a
/// name or number given on the command line is seen whole, even when it is empty, and stays on one line.
std::string Quoted(std::string_view text);

/// `sentence` with its control characters written as escapes, so that it prints as one line.
std::string OnOneLine(std::string_view sentence);
