#include "app/failure_reason.h"

#include "host/net/http.h"

#include <iostream>
#include <stdexcept>
#include <utility>

FailureReason::FailureReason() : m_Before(SetMessagePresenter(std::bind_front(&FailureReason::Present, this))) {}

FailureReason::~FailureReason()
{
    Flush();
    SetMessagePresenter(m_Before);
}

void FailureReason::Throw(const std::string& otherwise)
{
    throw std::runtime_error(m_Text.empty() ? otherwise : std::exchange(m_Text, {}));
}

void FailureReason::ThrowInstead(const std::string& sentence)
{
    m_Text.clear();
    throw std::runtime_error(sentence);
}

int FailureReason::Present(const Message& message)
{
    Flush();
    if (message.kind == MessageKind::Error)
        m_Text = TerminalLine(message);
    else if (!m_Before)
        std::cerr << TerminalLine(message) << '\n';
    return m_Before ? m_Before(message) : message.safeAnswer;
}

/// An error that did not end the command is still told.
void FailureReason::Flush()
{
    if (!m_Before && !m_Text.empty())
        std::cerr << m_Text << '\n';
    m_Text.clear();
}

void RequireHttp(std::string_view failure)
{
    if (const Util::TString why = WhyHttpIsUnavailable(); !why.empty())
        throw std::runtime_error(std::string(failure) + ", as " + why + '.');
}
