#pragma once

#include "app/commands.h"
#include "host/company/custom_style.h"

/// The template that --template names, or no element without that option. Throws when the current company has no such
/// template of this kind.
CCustomStyle ChosenTemplate(const Arguments& arguments, CustomFormType kind);

/// The transaction of the arguments' kind and number, or of this number. Throws when the current company has none.
RecNum NumberedTransaction(const Arguments& arguments);
RecNum NumberedTransaction(const Arguments& arguments, const std::string& number);
