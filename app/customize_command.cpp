#include "app/commands.h"
#include "app/named_template.h"
#include "core/form_style.h"
#include "customize/customization.h"
#include "host/application/access.h"
#include "host/company/company_file.h"

void RunCustomize(const Arguments& arguments)
{
    const VTCompanyFile company(arguments.company);
    const CCustomStyle element = NamedTemplate(arguments);

    const std::string_view entry = arguments.designer ? CustomizeEntry::kLayoutDesigner : CustomizeEntry::kBasic;
    Customization sequence(Util::TString(entry), nullptr, element, element.GetStyleView(), nullptr, nullptr);
    if (!ListPermissionAvailable(EdListType::CustomStyle, ListAction::Customize) || sequence.DoCustomization().Failed())
        throw std::runtime_error("The settings in data.ini do not allow templates to be customized.");
}
