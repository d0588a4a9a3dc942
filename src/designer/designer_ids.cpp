/*
 * Fetches a designer text from string list 1000, with the enum's value as index.
 */
#include "designer/designer_ids.h"

#include "core/style_registry.h"
#include "host/base/resources.h"

const Util::TString& LoadDesignerText(DesignerText text)
{
    constexpr int kDesignerTexts = 1000;
    return GetIndStringC(GetStyleInstance(), kDesignerTexts, static_cast<int>(text));
}
