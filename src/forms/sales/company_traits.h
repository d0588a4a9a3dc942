// The traits of fields that depend on the company. A field asks them once, when it is built.
#pragma once

#include "host/base/text.h"

namespace SalesField {

/// Whether the company charges sales tax, and whether it uses the extended tax model.
bool UsesSalesTax();
bool UsesExtendedTax();
/// Whether forms show each line's tax code and a summary by rate.
bool PrintsTaxDetail();
bool UsesUnitsOfMeasure();
bool UsesSites();
/// Whether the company has sites and divides them into bins.
bool UsesBins();
bool TracksSerialOrLotNumbers();
bool TracksSerialOrLotNumbersOnSales();
/// Whether invoices carry the link to pay online unless the user says otherwise.
bool OffersPaymentLink();
/// Whether this installation lets users put the details of card payments on forms.
bool ShowsCardFields();

/// The default titles that are not simply an entry of the host's list of field titles.
Util::TString SerialLotNumberTitle();
Util::TString BaseRateTitle();
Util::TString CostPriceTitle();

} // namespace SalesField
