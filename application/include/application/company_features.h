#pragma once

#include <string_view>

/// Changes a preference as SetPreference does and, when it switches a feature, every template that the feature
/// concerns: all of that or nothing. Throws CompanyError, also while another user works on a template.
void SetPreferenceAndUpdateTemplates(std::string_view key, std::string_view value);
