/*
 * Creates the company's upload ID when it is first asked for, and afterwards returns the stored
 * one.
 */
#include "host/company/stored_values.h"

Util::TString GetCompanyUploadId()
{
    constexpr std::string_view kKey = "UPLOAD_ID";
    if (DBPreferences::GetCompanyDBPreference(kKey).empty())
        DBPreferences::SetCompanyDBPreference(kKey, Util::CreateUuid());
    return DBPreferences::GetCompanyDBPreference(kKey);
}
