#include "host/base/handles.h"

namespace {
constexpr Module kApplication{"VANTREL"};
}

HINSTANCE GetVTWinInstance()
{
    return &kApplication;
}

HINSTANCE GetTxnFormInstance()
{
    return &kApplication;
}
