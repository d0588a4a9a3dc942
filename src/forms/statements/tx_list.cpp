/*
 * Holds the single instantiation of CTxList that the header declares extern.
 */
#include "forms/statements/tx_list.h"

template class CTxList<ItemInTxListTag>;
