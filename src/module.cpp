#include "core/style_create_proc.h"
#include "forms/sales/invoice_style.h"

namespace {

// The loader maps a shared object once however often it is opened, so the module is one constant.
constexpr Module kModule{"VTSTYL32"};

} // namespace

HINSTANCE GetStyleInstance()
{
    return &kModule;
}

void VTStyleInitMod() {}

void StyleInitMod()
{
    StyleTermMod();
    StyleProcRegister(CreateStyleProc<InvoiceStyle>, CustomFormType::Invoice);
}
