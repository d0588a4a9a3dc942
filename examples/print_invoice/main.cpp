// print_invoice COMPANY NUMBER FILE.pdf
#include "host/application/pdf_export.h"
#include "host/application/runtime.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const Runtime runtime(Runtime::Display::None);
    const VTCompanyFile company(argv[1]);
    const RecNum invoices[] = {FindTransaction(TViewType::Invoice, argv[2])};
    ExportPdf({.kind = CustomFormType::Invoice, .transactions = invoices, .file = argv[3]});
}
