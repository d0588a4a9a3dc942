#pragma once

#include "host/base/text.h"

#include <string_view>
#include <vector>

/// The runs of the text that hold none of the delimiters, in order; none of them is empty.
std::vector<Util::TString> TokenizeString(std::string_view text, std::string_view delimiters);
