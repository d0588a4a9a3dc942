#pragma once

#include "host/base/text.h"
#include "host/company/form_types.h"

class CCustomStyle;

/// Adds the estimate to the form kinds, to be called after StyleInitMod. Its library is opened the first time that a
/// template of the kind is made, so that a command which meets no estimate does not load it.
void RegisterEstimateOnFirstUse();

/// Why no template object of the kind can be made, as a clause to follow "as": say that the estimates' library is
/// missing. Empty when one can be made.
Util::TString WhyKindIsUnavailable(VtEnumerations::CustomFormType kind);

/// The sentence for a stored template that cannot be read: it is damaged, or its kind cannot be had, and why.
Util::TString UnreadableTemplate(const CCustomStyle& element);
