// Changing one value of a line together with those that depend on it. Values are in base units, with the line's sign.
#pragma once

#include "host/company/target.h"

/// Makes the line one of this item, with the item's description, unit, tax code and price; no item empties it.
void SetLineItem(TargetData& line, const CItem& item);

/// These two work the amount out afresh.
void SetLineQuantity(TargetData& line, const BalType& quantity);
void SetLineRate(TargetData& line, const BalType& rate);
/// This one, the rate.
void SetLineAmount(TargetData& line, const BalType& amount);

/// Moves the line to a site; a bin that does not lie in it is dropped.
void SetLineSite(TargetData& line, const CInventorySite& site);
/// Whether the line has no bin, or one of its own site.
bool IsBinInSite(const TargetData& line);

void SetCustomFieldValue(CustomFieldValues& values, int dictIndex, std::string_view text);
