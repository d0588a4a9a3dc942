#include "host/application/access.h"

#include "host/base/settings.h"

namespace {

bool IsSetTo(std::string_view section, std::string_view key, std::string_view value)
{
    return Util::CompareStrings(GetPrivateProfileString(IniFile::Data, section, key), value) == 0;
}

} // namespace

Util::Status ApproveLaunchFeature::ApproveAll() const
{
    const bool refused = m_Feature == ProgramFeature::CustomizeForms && IsSetTo("Launch", "CustomizeForms", "off");
    return Util::Status(refused ? kFailure : kOk);
}

bool ListPermissionAvailable(EdListType list, ListAction action)
{
    return list != EdListType::CustomStyle || action != ListAction::Customize ||
           !IsSetTo("Permissions", "CustomizeTemplates", "off");
}

bool CompanyUsesHostedTemplates()
{
    return IsSetTo("Upload", "HostedTemplates", "on");
}
