#pragma once

#include "host/base/text.h"

class TransTag;

/// A line for each of the transaction's tax rates, with the tax's name and amount: six at most, the last of which adds
/// up those that find no room. Empty without tax, and when the lines are too long for the form.
Util::TString TaxSummary(const TransTag& transaction);
