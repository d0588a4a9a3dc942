#include "app/commands.h"
#include "app/failure_reason.h"
#include "exchange/upload/upload_settings.h"
#include "exchange/upload/upload_templates.h"
#include "host/company/company_file.h"
#include "host/net/http.h"

#include <cstdlib>

namespace {

constexpr const char* kAuthorizationVariable = "VTFORMS_UPLOAD_AUTH";

void GetAuthorization(Util::TString& authorization)
{
    const char* value = std::getenv(kAuthorizationVariable);
    authorization = value ? value : "";
}

void UseServiceAt(std::string base)
{
    if (base.ends_with('/'))
        base.pop_back();
    OverrideSetting(IniFile::Debug, UploadSetting::kSection, UploadSetting::kSignInAddress, base + "/db/main");
    OverrideSetting(IniFile::Debug, UploadSetting::kSection, UploadSetting::kUploadAddress,
                    base + "/sb/templateUpload/v2/");
}

void RequireAddress(std::string_view key)
{
    const std::string address =
        key == UploadSetting::kSignInAddress ? UploadSetting::SignInAddress() : UploadSetting::UploadAddress();
    if (address.empty())
        throw std::runtime_error("The service's address is not set: give --url, or " + std::string(key) +
                                 " under [debugging] in debug.ini.");
    if (!IsConfidentialAddress(address))
        throw std::runtime_error("The service's address must be an https one.");
}

void RequireCredentials(const Arguments& arguments)
{
    if (arguments.uploadId) {
        Util::TString authorization;
        GetAuthorization(authorization);
        if (arguments.uploadId->empty())
            throw UsageError("--id needs an identifier.");
        if (authorization.empty())
            throw std::runtime_error("An unattended upload needs its authorization in $" +
                                     std::string(kAuthorizationVariable) + ".");
        return;
    }
    RequireAddress(UploadSetting::kSignInAddress);
    if (UploadSetting::Get(UploadSetting::kAppToken).empty())
        throw std::runtime_error("The application token is not set: give " + std::string(UploadSetting::kAppToken) +
                                 " under [debugging] in debug.ini.");
}

} // namespace

void RunUpload(const Arguments& arguments)
{
    RequireHttp("The templates cannot be uploaded");
    if (!arguments.url.empty())
        UseServiceAt(arguments.url);
    RequireAddress(UploadSetting::kUploadAddress);
    RequireCredentials(arguments);

    const VTCompanyFile company(arguments.company);
    Util::TString error;
    if (!UploadTemplates(GetAuthorization, arguments.uploadId.value_or(""), error))
        throw std::runtime_error(error.empty() ? "No template was uploaded." : error);
}
