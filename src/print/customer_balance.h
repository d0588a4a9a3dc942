#pragma once

#include "host/base/decimal.h"

struct TEditTag;

enum class BalanceOf { Customer, Job };

/// What the customer or the job will owe once the transaction is saved as it stands; zero for an edit record without
/// a transaction object.
BalType CustomerJobBalance(BalanceOf whose, const TEditTag& edit);
