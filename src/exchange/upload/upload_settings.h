#pragma once

#include "host/base/settings.h"

/// The keys of the upload's settings, which are in one section of the debug INI file. The servers of the two addresses
/// are the installation's to name: none is built in, so an address that is not set is empty.
namespace UploadSetting {

constexpr std::string_view kSection = "debugging";
constexpr std::string_view kSignInAddress = "TemplateExportTabulonServerURL";
constexpr std::string_view kUploadAddress = "TemplateExportUVSServerURL";
constexpr std::string_view kAppToken = "TemplateExportAppToken";

/// The main entry point of the hosted database service, where users sign in, on the server that a setting names.
constexpr std::string_view kDefaultSignInAddress;
/// The template upload service, before the upload identifier, on the server that a setting names.
constexpr std::string_view kDefaultUploadAddress;

/// The setting's value; `absent` when it has none.
inline Util::TString Get(std::string_view key, std::string_view absent = {})
{
    return GetPrivateProfileString(IniFile::Debug, kSection, key, absent);
}

/// The sign-in address and the upload address.
inline Util::TString SignInAddress()
{
    return Get(kSignInAddress, kDefaultSignInAddress);
}
inline Util::TString UploadAddress()
{
    return Get(kUploadAddress, kDefaultUploadAddress);
}

} // namespace UploadSetting
