#pragma once

#include "host/company/style_fields.h"

#include <string_view>

/// The name of a field in a JSON document: that of the sales forms, whatever the kind. A few fields have none.
std::string_view ConvertStyleFieldToString(STYLE_FIELDS id);
