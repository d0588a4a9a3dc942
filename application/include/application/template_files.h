// The application's commands that move templates between the current company and files. They throw CompanyError.
#pragma once

#include "host/base/files.h"
#include "host/company/custom_style.h"

/// Writes a stored template, with its pictures, to a template file.
void ExportTemplate(const CCustomStyle& element, const GlueFSSpecTag& file);

/// Adds the template of a template file under `name`, which must be free, or else under its own name or a copy's.
CCustomStyle ImportTemplate(const GlueFSSpecTag& file, std::string_view name = {});
