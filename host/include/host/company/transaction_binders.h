// The properties of an open transaction, for the controls of its form. The transaction must outlive its binders. An
// element of a list is bound as its record number, and an address as one text of several lines.
#pragma once

#include "host/windows/binder.h"

class CBuildAssembly;
class CTransaction;

/// The customer, job or vendor; choosing one brings its addresses, terms and other details. It cannot be changed once
/// something has been paid, nor to a name of another currency.
Binder NameBinder(CTransaction& transaction);
Binder ClassBinder(CTransaction& transaction);
Binder AccountBinder(CTransaction& transaction);
Binder CustomStyleBinder(CTransaction& transaction);
/// The date cannot be empty. It and the terms move the due date of an invoice.
Binder DateBinder(CTransaction& transaction);
Binder TermsBinder(CTransaction& transaction);
Binder DueDateBinder(CTransaction& transaction);
Binder DocNumBinder(CTransaction& transaction);
Binder WholeAddressBinder(CTransaction& transaction);
Binder WholeShipToAddressBinder(CTransaction& transaction);
Binder SalesRepBinder(CTransaction& transaction);
Binder ShipDateBinder(CTransaction& transaction);
Binder ShipViaBinder(CTransaction& transaction);
Binder FOBBinder(CTransaction& transaction);
/// The customer's purchase-order number; on a purchase order, the first of its two free boxes.
Binder RefDocBinder(CTransaction& transaction);
/// The free box of a sales form, which is the second of a purchase order.
Binder CustomSalesFieldBinder(CTransaction& transaction);
/// The custom field of the customer or vendor at a position; null when the company defines none there.
Binder NameCustomFieldBinder(CTransaction& transaction, int position);
Binder MemoBinder(CTransaction& transaction);
Binder SalesTaxCodeBinder(CTransaction& transaction);
Binder ToPrintBinder(CTransaction& transaction);
Binder CustomerMessageBinder(CTransaction& transaction);
Binder VendorMessageBinder(CTransaction& transaction);

// Invoices, cash sales and credit memos.
Binder SODocBinder(CTransaction& transaction);
Binder PayableOnlineBinder(CTransaction& transaction);
Binder PaymentLinkBinder(CTransaction& transaction);
Binder PaymentMethodBinder(CTransaction& transaction);
Binder IsOnlinePaymentBinder(CTransaction& transaction);

// Purchase orders.
/// The customer to whom the vendor ships; choosing one fills in the ship-to address.
Binder ShipToNameBinder(CTransaction& order);
/// The site of the order and of all its lines.
Binder InventorySiteBinder(CTransaction& order);

// Builds.
Binder AssemblyItemBinder(CBuildAssembly& build);
Binder AssemblyInventorySiteBinder(CBuildAssembly& build);
/// The bin, which must lie in the assembly's site.
Binder AssemblyRSBSiteBinder(CBuildAssembly& build);
/// The assembly's item custom field at a position; null when the company defines none there.
Binder CustFldDataAtBinder(CBuildAssembly& build, int position);
Binder SerialLotNumberBinder(CBuildAssembly& build);
Binder ExpirationDateBinder(CBuildAssembly& build);
/// A positive quantity; the components keep their proportion to it.
Binder QtyToBuildBinder(CBuildAssembly& build);
