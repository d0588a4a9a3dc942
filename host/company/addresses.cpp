/*
 * Looks up a name's delivery address and puts together the company's own.
 */
#include "company/addresses.h"

#include "company/company.h"
#include "host/company/preferences.h"

#include <algorithm>

const Address& ShipToAddressOf(const CName& name)
{
    return CurrentLists().names[name].shipTo;
}

Address CompanyAddress()
{
    const CompanyInfo& company = PrefGetPrefHandle()->Values().company;
    Address address{company.name};
    // The name holds index 0, so the address lines start at 1.
    std::copy(company.address.begin(), company.address.end(), address.begin() + 1);
    return address;
}
