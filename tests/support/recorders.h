#pragma once

#include "host/base/log.h"
#include "host/base/messages.h"

#include <deque>
#include <string>
#include <vector>

/// Keeps the lines of the operations log, usage events among them, while it lives.
class LogRecorder
{
public:
    std::vector<std::string> lines;

private:
    LogListener m_Listener{[this](const LogEntry& entry) { lines.push_back(entry.text); }};
};

/// Keeps the messages that are shown while it lives, and answers them.
class MessageRecorder
{
public:
    MessageRecorder() : m_Before(SetMessagePresenter([this](const Message& message) { return Hear(message); })) {}
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    ~MessageRecorder() { SetMessagePresenter(m_Before); }

    /// The answers to give, in turn; after them, each message's safe one.
    std::deque<int> answers;
    std::vector<int> ids;
    std::vector<std::string> texts;

private:
    int Hear(const Message& message)
    {
        ids.push_back(message.id);
        texts.push_back(message.text);
        if (answers.empty())
            return message.safeAnswer;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    MessagePresenter m_Before;
};
