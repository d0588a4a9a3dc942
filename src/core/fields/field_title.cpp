/*
 * Turns a title's enum value into host text, with None giving an empty string.
 */
#include "core/fields/field_title.h"

#include "host/base/resources.h"

Util::TString LoadFieldTitle(FieldTitle title)
{
    constexpr int kFieldTitles = 9950;
    if (title == FieldTitle::None)
        return {};
    return HostString(kFieldTitles, static_cast<int>(title));
}
