#include "app/commands.h"
#include "host/application/company_features.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"

#include <iostream>

void RunPref(const Arguments& arguments)
{
    const VTCompanyFile company(arguments.company);
    if (arguments.value)
        SetPreferenceAndUpdateTemplates(arguments.key, *arguments.value);
    else
        std::cout << GetPreference(arguments.key) << '\n';
}
