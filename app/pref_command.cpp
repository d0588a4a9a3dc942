#include "app/changed_company.h"
#include "app/commands.h"
#include "application/company_features.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"

#include <iostream>

void RunPref(const Arguments& arguments)
{
    if (arguments.value) {
        const ChangedCompany company(arguments.company);
        SetPreferenceAndUpdateTemplates(arguments.key, *arguments.value);
    } else {
        const VTCompanyFile company(arguments.company);
        std::cout << GetPreference(arguments.key) << '\n';
    }
}
