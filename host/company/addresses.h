#pragma once

#include "host/company/names.h"

/// Where a name has its goods delivered; empty when it has not said.
const Address& ShipToAddressOf(const CName& name);

/// The company's own name and address.
Address CompanyAddress();
