// print_invoice COMPANY NUMBER FILE.pdf
#include "application/pdf_export.h"
#include "application/runtime.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"

#include <iostream>
#include <memory>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// Counts the program's own name too.
constexpr int kArguments = 4;

} // namespace

// Returns 0 once the export is done, 2 for a wrong number of arguments and 1 when anything below
// throws an exception, by value or by pointer.
int main(int argc, char** argv)
{
    if (argc != kArguments) {
        std::cerr << "Usage: print_invoice COMPANY NUMBER FILE.pdf\n";
        return kExitUsage;
    }
    try {
        const Runtime runtime(Runtime::Display::None);
        const VTCompanyFile company(argv[1]);
        const RecNum invoices[] = {FindTransaction(TViewType::Invoice, argv[2])};
        // Checked before the export, so an unknown number ends in the first handler and ExportPdf
        // is not called.
        if (invoices[0] == kNoRecord)
            throw std::runtime_error(std::string("There is no invoice with the number ") + argv[2] + '.');
        ExportPdf({.kind = CustomFormType::Invoice, .transactions = invoices, .file = argv[3]});
    } catch (const std::exception& error) {
        std::cerr << "print_invoice: " << error.what() << '\n';
        return kExitFailure;
    } catch (std::exception* error) {
        // This is how the library says that a service of the host is missing.
        std::cerr << "print_invoice: " << std::unique_ptr<std::exception>(error)->what() << '\n';
        // The temporary unique_ptr above has deleted the exception by now, after its text was
        // printed.
        return kExitFailure;
    }
}
