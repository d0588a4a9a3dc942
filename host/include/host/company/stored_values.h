#pragma once

#include "host/base/text.h"

// Small named texts in the company file. One that was never set is empty.

/// The values of the user who has the company open.
class CPersistentAggregateValueManager
{
public:
    /// The value of a key, and a new value for it; false when it could not be stored.
    static Util::TString GetValue(std::string_view key);
    static bool SetValue(std::string_view key, std::string_view value);
};

/// The values that all users share.
namespace DBPreferences {

/// The value of a key, and a new value for it; false when it could not be stored.
Util::TString GetCompanyDBPreference(std::string_view key);
bool SetCompanyDBPreference(std::string_view key, std::string_view value);

} // namespace DBPreferences

/// The name of the company at the hosted service, made when it is first asked for; empty when it cannot be stored.
Util::TString GetCompanyUploadId();

/// Whether this user has had the message.
bool OneTimeMessageAsked(int messageId);
void SetOneTimeMessageAsked(int messageId);

/// Shows the application's numbered message unless this user has had it.
void OneTimeMessage(int messageId);
