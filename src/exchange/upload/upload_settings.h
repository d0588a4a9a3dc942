#pragma once

#include "host/base/settings.h"

/// The keys of the upload's settings, which are in one section of the debug INI file. None has a built-in value.
namespace UploadSetting {

constexpr std::string_view kSection = "debugging";
constexpr std::string_view kSignInAddress = "TemplateExportTabulonServerURL";
constexpr std::string_view kUploadAddress = "TemplateExportUVSServerURL";
constexpr std::string_view kAppToken = "TemplateExportAppToken";

/// The setting's value; empty when it has none.
inline Util::TString Get(std::string_view key)
{
    return GetPrivateProfileString(IniFile::Debug, kSection, key);
}

} // namespace UploadSetting
