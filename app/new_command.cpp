#include "app/commands.h"
#include "app/default_templates.h"
#include "app/sample_company.h"
#include "host/company/company_file.h"
#include "host/company/data_file.h"

void RunNew(const Arguments& arguments)
{
    VTCompanyFile::Create(arguments.company, [&] {
        LoadDataFile(arguments.input.empty() ? SampleDataFile() : arguments.input);
        CreateDefaultTemplates();
        AssignOrderInvoiceTemplates();
    });
}
