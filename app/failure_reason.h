#pragma once

#include "host/base/messages.h"

#include <string>
#include <string_view>

/// Ends the command with `failure` and the reason, when no request can go out on the internet.
void RequireHttp(std::string_view failure);

/// The library tells the user of a failure with an error message. While this lives it keeps that text, so that a
/// command can end with it as its one sentence. With windows the message is shown as well.
class FailureReason
{
public:
    FailureReason();
    FailureReason(const FailureReason&) = delete;
    FailureReason& operator=(const FailureReason&) = delete;
    ~FailureReason();

    /// Ends the command with the last error message, or else with `otherwise`.
    [[noreturn]] void Throw(const std::string& otherwise);
    /// Ends the command with a sentence that says more than the last error message, which is dropped.
    [[noreturn]] void ThrowInstead(const std::string& sentence);

private:
    int Present(const Message& message);
    void Flush();

    std::string m_Text;
    MessagePresenter m_Before;
};
