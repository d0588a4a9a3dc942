#include "app/changed_company.h"
#include "app/commands.h"
#include "app/named_template.h"
#include "application/template_files.h"
#include "host/base/text.h"
#include "host/company/company_file.h"

#include <iostream>

void RunExport(const Arguments& arguments)
{
    const VTCompanyFile company(arguments.company);
    ExportTemplate(NamedTemplate(arguments), arguments.output);
}

void RunImport(const Arguments& arguments)
{
    const ChangedCompany company(arguments.company);
    std::cout << Util::OnOneLine(ImportTemplate(arguments.input, arguments.templateName).GetName()) << '\n';
}
