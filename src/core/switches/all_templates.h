// What the host calls after a company preference has changed. Each changes every stored template that the feature
// concerns; one that cannot be read or is in use is left as it is. Units of measure need no call: the library hears of
// them by itself.
#pragma once

#include "core/style_types.h"

/// Renames the fields that still call a bin a location.
void ChangeLocationToBinForAllTemplates();

/// With enhanced pricing on, puts the base rate before the rate.
void ResetBaseRateColumnDefaultsForAllTemplates(bool on);

/// Shows the site for 1, and hides it for any other value.
void SetInventorySiteForAllTemplates(unsigned char on, StyleFormSaveType save);

/// Shows the bin for 1, and hides it for any other value.
void SetRSBForAllTemplates(unsigned char on, StyleFormSaveType save);

/// Shows or hides the linked purchase order on sales orders.
void SetItemPONumberForAllTemplates(unsigned char on);

/// Shows the picking columns of sales orders for 1, and hides them for any other value.
void SetPickedStatusAndPickedQuantityForSOTemplates(unsigned char on, StyleFormSaveType save);

/// Shows or hides prepayments and balance on sales orders.
void SetPrePaymentForAllTemplates(unsigned char on);

/// Shows or hides serial or lot numbers on sales forms and on builds; with `adjust`, other columns take their room.
void SetSerialLotNumberForAllTemplates(StyleFormSaveType save, bool salesOn, bool buildOn, bool adjust);

/// Hides the barcode on purchase orders.
void TurnOffBarcodeForAllTemplates();

/// Shows the class column, on the user's own templates too, when the company uses classes.
void TurnOnClassFieldOnPredefinedTemplates();

/// Shows or hides subtotal and sales tax.
void SetSalesTaxForAllTemplates(bool on);

/// Makes the product invoice, with or without advanced inventory, the default invoice.
void SetDefaultTemplateForAdvancedInventory(bool on);
