#pragma once

#include "host/company/form_types.h"

#include <string_view>

/// The word for a form kind on the command line, such as "credit-memo".
std::string_view KindWord(CustomFormType kind);

/// The kind of transaction that the word names. Throws UsageError, listing the words, for any other.
CustomFormType TransactionKindOf(std::string_view word);
