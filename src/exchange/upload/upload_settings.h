#pragma once

#include "host/base/settings.h"

/// The keys of the upload's settings, which are in one section of the debug INI file. The two addresses have built-in
/// values; the application token has none.
namespace UploadSetting {

constexpr std::string_view kSection = "debugging";
constexpr std::string_view kSignInAddress = "TemplateExportTabulonServerURL";
constexpr std::string_view kUploadAddress = "TemplateExportUVSServerURL";
constexpr std::string_view kAppToken = "TemplateExportAppToken";

/// The main entry point of the hosted database service, where users sign in.
constexpr std::string_view kDefaultSignInAddress = "https://services.norvane.example/db/main";
/// The template upload service, before the upload identifier.
constexpr std::string_view kDefaultUploadAddress = "https://templates.norvane.example/sb/templateUpload/v2/";

/// The setting's value; `absent` when it has none.
inline Util::TString Get(std::string_view key, std::string_view absent = {})
{
    return GetPrivateProfileString(IniFile::Debug, kSection, key, absent);
}

/// The sign-in address and the upload address, each with its built-in value.
inline Util::TString SignInAddress()
{
    return Get(kSignInAddress, kDefaultSignInAddress);
}
inline Util::TString UploadAddress()
{
    return Get(kUploadAddress, kDefaultUploadAddress);
}

} // namespace UploadSetting
