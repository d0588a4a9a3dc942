#pragma once

class TransTag;

/// Whether any line of the transaction was made from an estimate.
bool IsProgressBilling(const TransTag& transaction);

/// Whether any line of the transaction was made from a sales order.
bool IsSalesOrderTransfer(const TransTag& transaction);
