#pragma once

class CTransaction;
struct FormMgrTag;

/// Fills the amounts of a table's footer, and hides those that the transaction does not have.
void ShowTotals(FormMgrTag* footer, CTransaction& transaction);
