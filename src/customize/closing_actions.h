#pragma once

#include <string_view>

/// The name under which usage tracking knows the button that closed a customization window; empty for any other id.
std::string_view ClosingActionName(short closingId);
