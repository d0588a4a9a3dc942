#include "app/changed_company.h"
#include "app/commands.h"
#include "app/named_template.h"
#include "core/form_style.h"
#include "customize/customization.h"
#include "host/application/access.h"

void RunCustomize(const Arguments& arguments)
{
    const ChangedCompany company(arguments.company);
    const CCustomStyle element = NamedTemplate(arguments);

    const std::string_view entry = arguments.designer ? CustomizeEntry::kLayoutDesigner : CustomizeEntry::kBasic;
    Customization sequence(Util::TString(entry), nullptr, element, element.GetStyleView(), nullptr, nullptr);
    if (!ListPermissionAvailable(EdListType::CustomStyle, ListAction::Customize) || sequence.DoCustomization().Failed())
        throw std::runtime_error("The settings in data.ini do not allow templates to be customized.");
}
