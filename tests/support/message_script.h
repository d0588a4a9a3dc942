// What the user is told, and what they answer, as a test sees it.
//
//     ScriptedUser user;            // when the test shows windows: made first, so that the script sits on top
//     MessageScript messages;
//     messages.AnswerNext(Answer::No);
//     window.Click(FormButton::kDefault);
//     EXPECT_THAT(messages.Entries(), ElementsAre(StringEntry{54, 84}));
//
// The script sits on top of whoever shows messages and leaves the showing to them: with windows a box comes up as it
// would for a person, without them the message goes to standard error. It records each message, and gives an answer
// chosen beforehand to the next question, a message with more than one button: it presses that button of the box, or,
// when no box comes up, gives it in place of the safe answer.
#pragma once

#include "host/base/messages.h"

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

/// An entry of a string list.
struct StringEntry
{
    int list = 0;
    int index = 0;

    template <typename Index>
    constexpr StringEntry(int list, Index index) : list(list), index(static_cast<int>(index))
    {}
    constexpr StringEntry() = default;

    bool operator==(const StringEntry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StringEntry& entry);

/// A message as it was shown, and its answer.
struct ShownMessage
{
    MessageKind kind = MessageKind::Information;
    /// The number of a numbered message, or 0.
    int id = 0;
    HINSTANCE module = nullptr;
    /// The list entry that gave the text, or {0, 0}.
    StringEntry entry;
    std::string title;
    std::string text;
    int answer = 0;
};

class MessageScript
{
public:
    MessageScript();
    /// Fails the test when a chosen answer was never asked for.
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    /// The next question gets this answer; several go to the questions in turn. It must be one of its buttons'.
    void AnswerNext(int answer);
    void AnswerNext(Answer answer);

    const std::vector<ShownMessage>& Shown() const { return m_Shown; }
    /// The list entries of the messages shown, in order.
    std::vector<StringEntry> Entries() const;
    std::vector<int> Ids() const;
    std::vector<std::string> Texts() const;

private:
    int Present(const Message& message);

    MessagePresenter m_Below;
    std::deque<int> m_Answers;
    std::vector<ShownMessage> m_Shown;
};
