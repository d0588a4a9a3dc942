#include "core/style_registry.h"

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
}
