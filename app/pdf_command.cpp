#include "app/commands.h"
#include "app/form_kinds.h"
#include "app/print_arguments.h"
#include "host/application/pdf_export.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"

namespace {

std::vector<RecNum> FindForms(const Arguments& arguments, TViewType view)
{
    if (!arguments.number) {
        std::vector<RecNum> all = ListTransactions(view);
        if (all.empty())
            throw std::runtime_error("The company has no " + arguments.kind + " to print.");
        return all;
    }
    return {NumberedTransaction(arguments)};
}

} // namespace

void RunPdf(const Arguments& arguments)
{
    const CustomFormType kind = TransactionKindOf(arguments.kind);
    const VTCompanyFile company(arguments.company);
    RefuseToOverwriteCompany(arguments);
    const std::vector<RecNum> forms = FindForms(arguments, ConvertCFTypeToTViewType(kind));
    ExportPdf({kind, forms, ChosenTemplate(arguments, kind), arguments.output});
}
