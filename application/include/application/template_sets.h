// The application's commands that add standard templates to the current company. Each new template is fitted to the
// company: it gets its contact details, and the fields of the features that it uses. They throw CompanyError.
#pragma once

#include "host/base/text.h"

#include <functional>
#include <vector>

class CFormStyle;

/// Adds the templates that every company has, and chooses the defaults.
void AddStandardTemplates();

/// The names of the further sets, such as "retail".
std::vector<Util::TString> ListTemplateSets();

/// Adds what the company lacks of one of those. With `makeDefaults` the set chooses the defaults of its forms.
void AddTemplateSet(std::string_view name, bool makeDefaults);

/// Runs an operation of the library, and fits the templates that it added to the company.
void AddAndFitTemplates(const std::function<void()>& add);

/// Has the template print those of phone, fax, e-mail and web site that the company has.
void PrintCompanyContacts(CFormStyle& style);
