// The invoice templates that show what was ordered, what was invoiced before and what is still to come.
#pragma once

class CCustomStyle;

/// Makes `record` the template for invoicing one sales order, and answers it. The first call finds that template by
/// its standard name or else builds it, and records it in the preferences. `record` is not valid when that failed.
CCustomStyle& CreateSOInvoiceStyle(CCustomStyle* record);

/// The same for invoicing several sales orders at once: each line names its order.
CCustomStyle& CreateSOsInvoiceStyle(CCustomStyle* record);
