#include "app/commands.h"
#include "app/form_kinds.h"
#include "app/print_arguments.h"
#include "application/pdf_export.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"

#include <algorithm>

namespace {

std::vector<RecNum> FindForms(const Arguments& arguments, TViewType view)
{
    if (arguments.numbers.empty()) {
        std::vector<RecNum> all = ListTransactions(view);
        if (all.empty())
            throw std::runtime_error("The company has no " + arguments.kind + " to print.");
        return all;
    }
    std::vector<RecNum> forms;
    for (const std::string& number : arguments.numbers) {
        const RecNum form = NumberedTransaction(arguments, number);
        if (std::ranges::find(forms, form) != forms.end())
            throw UsageError("The " + arguments.kind + " " + number + " is named twice.");
        forms.push_back(form);
    }
    return forms;
}

} // namespace

void RunPdf(const Arguments& arguments)
{
    const CustomFormType kind = TransactionKindOf(arguments.kind);
    const VTCompanyFile company(arguments.company);
    const std::vector<RecNum> forms = FindForms(arguments, ConvertCFTypeToTViewType(kind));
    ExportPdf({kind, forms, ChosenTemplate(arguments, kind), arguments.output});
}
