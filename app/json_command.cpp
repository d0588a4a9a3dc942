#include "app/commands.h"
#include "app/named_template.h"
#include "core/form_style.h"
#include "host/company/company_file.h"

#include <iostream>

void RunJson(const Arguments& arguments)
{
    const VTCompanyFile company(arguments.company);
    const StylePtr style = ReadNamedTemplate(arguments);
    Util::TString name = style->m_GetStyleName();
    std::cout << style->ExportTemplateToJSON(name) << '\n';
}
