#include "app/commands.h"
#include "app/form_kinds.h"
#include "host/base/text.h"
#include "host/company/company_file.h"
#include "host/company/custom_style.h"

#include <algorithm>
#include <iostream>

namespace {

Util::TString FlagsOf(const CCustomStyle& style)
{
    const bool isDefault = ELStyleGetDefaultForView(ConvertCFTypeToTViewType(style.GetStyleView())) == style;
    const Util::TString flags[] = {isDefault ? "default" : "", style.GetIsPredefined() ? "predefined" : "",
                                   style.GetIsHidden() ? "inactive" : ""};
    return CatStrings(flags, ',');
}

} // namespace

void RunTemplates(const Arguments& arguments)
{
    const VTCompanyFile company(arguments.company);
    std::vector<CCustomStyle> styles = ListCustomStyles();
    std::ranges::stable_sort(styles, {}, &CCustomStyle::GetStyleView);
    for (const CCustomStyle& style : styles)
        std::cout << KindWord(style.GetStyleView()) << '\t' << Util::OnOneLine(style.GetName()) << '\t'
                  << FlagsOf(style) << '\n';
}
