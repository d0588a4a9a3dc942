#pragma once

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/windows/form_events.h"

#include <optional>

/// The sign-in window. It keeps what was typed from one showing to the next, and wipes the password when it goes.
class TemplateUploadLoginUI
{
public:
    TemplateUploadLoginUI() = default;
    TemplateUploadLoginUI(const TemplateUploadLoginUI&) = delete;
    TemplateUploadLoginUI& operator=(const TemplateUploadLoginUI&) = delete;
    virtual ~TemplateUploadLoginUI();

    /// Runs the window: FormButton::kOk when both texts were given, or FormButton::kCancel.
    short ShowWindow();

    /// The user id and the password that were given.
    const Util::TString& GetUserId() const { return m_UserId; }
    const Util::TString& GetPassword() const { return m_Password; }

private:
    static long long FormProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2);
    void OnCreate(FormWinTag* window);
    ClickResult OnObjClick(short id);

    Util::TString m_UserId;
    Util::TString m_Password;
    FormWinTag* m_Window = nullptr;
};

/// Reads the service's answer to a sign-in. A refusal fails with the service's number in `errorCode`; an answer that is
/// not XML fails with 0 there. An answer without a ticket signs in with none.
Result ParseLoginResponse(const Util::TString& answer, Util::TString& ticket, Util::TString& userId, int& errorCode);

/// Has the user sign in, again and again while the service refuses the credentials, and gives the ticket. Nothing when
/// the user gives up or the sign-in fails; `errorText` then tells what the user was told, if anything.
std::optional<Util::TString> SignIn(Util::TString& errorText);
