#pragma once

#include "app/commands.h"
#include "core/style_registry.h"
#include "host/company/custom_style.h"

/// The current company's template that the arguments name. Throws when there is none.
CCustomStyle NamedTemplate(const Arguments& arguments);

/// The same, read into a template object. Throws also when it cannot be read.
StylePtr ReadNamedTemplate(const Arguments& arguments);
