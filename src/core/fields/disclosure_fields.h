#pragma once

#include "host/company/style_fields.h"

/// Whether the field is one of those that a receipt adds to its template for the payment disclosure page. They are
/// never stored, since a new template object has no field to read them into.
constexpr bool IsDisclosureField(STYLE_FIELDS id)
{
    return id >= MTLLEGL && id <= MTLDISC;
}
