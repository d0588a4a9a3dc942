/*
 * Keeps small texts in one table under an owner and a key, where the owner is either the current
 * user or the whole company. Per-user values, company preferences and the marks of messages
 * already shown all pass through the same Read and Write.
 */
#include "host/company/stored_values.h"

#include "company/company.h"
#include "host/base/messages.h"

namespace {

constexpr std::string_view kAllUsers = "company";

Util::TString ThisUser()
{
    // The prefix keeps a user who is named "company" apart from the company-wide owner: that
    // user's rows belong to "user company".
    return "user " + GetCurrentUserName();
}

Util::TString Read(std::string_view owner, std::string_view key)
{
    // The text stays empty when the read fails, so callers can't tell a failure from a value
    // stored as empty.
    Util::TString value;
    TryReading([&](Company& company) {
        value = company.database.Value<Util::TString>("SELECT value FROM stored_values WHERE owner = ? AND key = ?",
                                                      owner, key);
    });
    return value;
}

bool Write(std::string_view owner, std::string_view key, std::string_view value)
{
    return TryRunning("REPLACE INTO stored_values VALUES (?, ?, ?)", owner, key, value);
}

Util::TString MessageKey(int messageId)
{
    // Number 12 gives the key "message 12". These marks share the user's keys with
    // CPersistentAggregateValueManager, so values stored there must not use keys of this form.
    return Util::Format("message %d", messageId);
}

} // namespace

Util::TString CPersistentAggregateValueManager::GetValue(std::string_view key)
{
    return Read(ThisUser(), key);
}

bool CPersistentAggregateValueManager::SetValue(std::string_view key, std::string_view value)
{
    return Write(ThisUser(), key, value);
}

Util::TString DBPreferences::GetCompanyDBPreference(std::string_view key)
{
    return Read(kAllUsers, key);
}

bool DBPreferences::SetCompanyDBPreference(std::string_view key, std::string_view value)
{
    return Write(kAllUsers, key, value);
}

bool OneTimeMessageAsked(int messageId)
{
    return !Read(ThisUser(), MessageKey(messageId)).empty();
}

void SetOneTimeMessageAsked(int messageId)
{
    Write(ThisUser(), MessageKey(messageId), "asked");
}

void OneTimeMessage(int messageId)
{
    if (OneTimeMessageAsked(messageId))
        return;
    // The mark is written before the message is shown, so a call that comes in while the message
    // is still open finds it and does not show a second one.
    SetOneTimeMessageAsked(messageId);
    VTInfoMsgO(messageId);
}
