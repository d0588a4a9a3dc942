#include "app/commands.h"
#include "app/default_templates.h"
#include "app/sample_company.h"
#include "application/template_sets.h"
#include "host/base/lists.h"
#include "host/base/text.h"
#include "host/company/company_file.h"
#include "host/company/data_file.h"

void RunNew(const Arguments& arguments)
{
    const std::vector<std::string> known = ListTemplateSets();
    const bool all = IsIn("all", arguments.sets);
    for (const std::string& set : arguments.sets)
        if (set != "all" && !IsIn(set, known))
            throw UsageError("There is no set " + Util::Quoted(set) + "; the sets are all," + CatStrings(known, ',') +
                             ".");

    VTCompanyFile::Create(arguments.company, [&] {
        LoadDataFile(arguments.input.empty() ? SampleDataFile() : arguments.input);
        CreateDefaultTemplates();
        AddStandardTemplates();
        // All the sets together are a catalogue rather than a trade, so they leave the defaults alone.
        for (const std::string& set : all ? known : arguments.sets)
            AddTemplateSet(set, !all);
        AssignOrderInvoiceTemplates();
    });
}
